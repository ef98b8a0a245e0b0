// Commands whose modules have not landed yet. Each moves to its own file when it does.
#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunSaveInfo(const Options&) {
  std::fprintf(stderr, "buildsite: --save-info is not built yet\n");
  return 1;
}
void ApplyDataDir(const Options&) {}

}  // namespace app
