// Links on the Linux desktop: xdg-open started with posix_spawnp and the address as its one
// argument. No shell ever sees the address. A small thread waits for the opener to end, so no
// zombie is left behind.
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/services/RealServices.h"

extern char** environ;

namespace bs {

namespace {

class XdgLinkOpener : public LinkOpener {
 protected:
  bool OpenChecked(const std::string& url) override {
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    std::thread([pid] {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    return true;
  }
};

}  // namespace

std::unique_ptr<LinkOpener> MakeXdgLinkOpener() {
  return std::make_unique<XdgLinkOpener>();
}

}  // namespace bs
