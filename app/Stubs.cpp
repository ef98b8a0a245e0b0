// Commands whose modules have not landed yet. Each moves to its own file when it does.
#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunWindow(const Options& o) {
  std::fprintf(stderr, "buildsite: the window is not built yet; running headless instead\n");
  return RunHeadless(o);
}
int RunScreenshot(const Options&) {
  std::fprintf(stderr, "buildsite: screenshots are not built yet\n");
  return 1;
}
int RunSaveInfo(const Options&) {
  std::fprintf(stderr, "buildsite: --save-info is not built yet\n");
  return 1;
}
void ApplyDataDir(const Options&) {}

}  // namespace app
