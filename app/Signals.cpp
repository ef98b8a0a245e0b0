// The signals that end a desktop game (a closed terminal or a logout: SIGHUP; kill: SIGTERM;
// Ctrl+C: SIGINT) close it the way the window's close button does, so the preferences are
// saved. Installed before the window starts, so the window library leaves them to us.
#include <signal.h>

#include "app/Commands.h"
#include "engine/scene/Engine.h"

namespace app {

namespace {

void OnQuitSignal(int) {
  bs::Engine::QuitFromSignal();
}

}  // namespace

void InstallQuitSignals() {
  struct sigaction sa = {};
  sa.sa_handler = &OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) sigaction(sig, &sa, nullptr);
}

}  // namespace app
