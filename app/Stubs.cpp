// Commands whose modules have not landed yet. Each moves to its own file when it does.
#include <cstdio>

#include "app/Commands.h"

namespace app {


}  // namespace app
