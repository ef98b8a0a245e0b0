/*
 * Runs one scene for a fixed stretch of virtual time without a window and returns an exit code: 1
 * when the scene is unknown or fails to load, 2 when the input script is refused, 0 once the run
 * has finished.
 */
#include <cstdio>

#include "app/Commands.h"
#include "app/InputScript.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/services/RecordingServices.h"

namespace app {

int RunHeadless(const Options& o) {
  bs::EngineOptions eo;
  eo.headless = true;
  eo.windowWidth = o.width;
  eo.windowHeight = o.height;
  bs::Engine engine(eo);
  // A headless run opens no browser and puts no reminders on the desktop: links and
  // notifications are recorded (links still show in the log).
  bs::Services::SetLinks(std::make_unique<bs::RecordingLinks>());
  // Both recorders are in place before the scene loads, so what it asks of these services while
  // loading reaches them too.
  bs::Services::SetNotifications(std::make_unique<bs::RecordingNotifications>());
  int index = o.scene.empty() ? 0 : bs::SceneManager::BuildIndexOf(o.scene);
  if (index < 0) {
    bs::Log::Error("No scene named \"" + o.scene + "\" in the build list");
    return 1;
  }
  if (!engine.LoadSceneNow(index)) return 1;
  if (!o.inputScript.empty()) {
    std::string error;
    // Needs the engine built above, since the script is handed to one of its systems.
    if (!LoadInputScript(o.inputScript, error)) {
      bs::Log::Error("Input script: " + error);
      return 2;
    }
  }
  bs::Log::Info("Headless run of \"" + bs::SceneManager::buildList()[index].name + "\" for " +
                std::to_string(o.seconds) + " s at " + std::to_string(o.fps) + " frames a second");
  engine.RunSeconds(o.seconds, o.fps);
  bs::Log::Info("Headless run ended at frame " + std::to_string(bs::Time::frameCount()) +
                " in scene \"" + engine.activeScene().name() + "\"");
  return 0;
}

}  // namespace app
