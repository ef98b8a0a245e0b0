#include "game/frontend/off.h"

#include <string>

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneLoads.h"
#include "game/frontend/ScreenHelpers.h"

namespace game {

namespace {

// Where the title leads, best first: the menu, else the site choice, from which every level
// can still be played.
const char* const kNextScenes[] = {"MainMenu", "LevelSelection"};

}  // namespace

void off::Start() {
  EnterSceneRunning();
  SetShown(FailedPanel, false);
  StartCoroutine(OpenMenu());
}

void off::Retry() {
  if (opening_) return;
  bs::Log::Info("Trying the menu again");
  StartCoroutine(OpenFirstThatLoads());
}

bs::Routine off::OpenMenu() {
  co_await bs::WaitForSecondsRealtime(6.0f);
  co_await OpenFirstThatLoads();
}

bs::Routine off::OpenFirstThatLoads() {
  opening_ = true;
  SetShown(FailedPanel, false);
  SetShown(LoadingPanel, true);
  for (const char* name : kNextScenes) {
    SceneRequest load = SceneRequest::Named(name);
    // The load happens at the end of the frame it was asked in; a scene that loaded has
    // replaced this one by the next, and this routine ends with it.
    co_await bs::NextFrame();
    if (!load.Failed()) co_return;
    bs::Log::Error(std::string("The title screen could not open \"") + name + "\"");
  }
  bs::Log::Error("No menu would open; the title screen offers to try again");
  SetShown(LoadingPanel, false);
  SetShown(FailedPanel, true);
  opening_ = false;
}

BS_REGISTER_COMPONENT(off) {
  r.Base<bs::Behaviour>();
  r.Field("LoadingPanel", &off::LoadingPanel).Field("FailedPanel", &off::FailedPanel);
  r.Op("Retry", &off::Retry);
}

}  // namespace game
