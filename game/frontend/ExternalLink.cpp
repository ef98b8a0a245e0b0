/*
 * Checks a web address and hands it to the desktop's opener program. OpenExternalLink refuses what
 * IsSafeLink rejects, then tries the test opener, then the headless case, and only then starts a
 * process.
 */
#include "game/frontend/ExternalLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/services/Log.h"

// Declared at global scope because it is the C library's variable; inside the namespace it would
// name another one.
extern char** environ;

namespace game {

namespace {

std::function<bool(const std::string&)>& TestOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool SpawnOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // Success means only that the opener started; its exit status is collected later and not looked
  // at.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  // Some openers wait for the browser; reap the opener aside so the game never waits and no
  // finished process is left behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

bool IsSafeLink(const std::string& url) {
  const std::string scheme = "https://";
  if (url.size() > 2048 || url.compare(0, scheme.size(), scheme) != 0) return false;
  size_t hostEnd = url.find_first_of("/?#", scheme.size());
  if (hostEnd == scheme.size() || url.size() == scheme.size()) return false;
  // Read as unsigned so that bytes from 0x80 up do not turn negative and fail the 0x20 test.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' ||
        c == '>')
      return false;
  return true;
}

bool OpenExternalLink(const std::string& url) {
  if (!IsSafeLink(url)) {
    bs::Log::Warning("Link refused, only https addresses are opened: " + url);
    return false;
  }
  // Comes before the headless return, so tests without a window still receive the links.
  if (TestOpener()) return TestOpener()(url);
  bs::Log::Info("Opening link " + url);
  if (bs::Engine::Exists() && bs::Engine::Get().options().headless) return true;
  if (!SpawnOpener(url)) {
    bs::Log::Warning("No program to open links with was found for " + url);
    return false;
  }
  return true;
}

void SetLinkOpenerForTests(std::function<bool(const std::string&)> opener) {
  TestOpener() = std::move(opener);
}

}  // namespace game
