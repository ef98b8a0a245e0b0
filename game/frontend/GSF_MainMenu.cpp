#include "game/frontend/GSF_MainMenu.h"

#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/core/SceneLoads.h"
#include "game/core/VoicePlayer.h"
#include "game/frontend/BuildSettings.h"
#include "game/frontend/ParentGate.h"
#include "game/frontend/ScreenHelpers.h"
#include "game/level/LevelSupport.h"

namespace game {

void GSF_MainMenu::Start() {
  EnterSceneRunning();
  EnsureGameInitialized();
  if (RateUsLink.empty()) RateUsLink = kRateUsLink;
  if (MoreGamesLink.empty()) MoreGamesLink = kMoreGamesLink;
  ShowBanner();
  ScreenOpened("Main Menu");
  InitializeUI();
}

void GSF_MainMenu::InitializeUI() {
  SetShown(HelpScreen, false);
  SetShown(ExitDialogue, false);
}

void GSF_MainMenu::Update() {
  if (!BackKeyPressed() || IsShown(LoadingScreen) || IsShown(wizard)) return;
  // Back closes what lies over the menu, topmost first; on the bare menu it asks whether to
  // leave, and on that question it stays. It never quits by itself.
  if (ParentGate* g = gate.Get(); g && IsShown(g->panel)) {
    g->Close();
    return;
  }
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
    if (IsShown(*it)) {
      SetShown(*it, false);
      return;
    }
  if (IsShown(HelpScreen)) {
    SetShown(HelpScreen, false);
    return;
  }
  SetShown(ExitDialogue, !IsShown(ExitDialogue));
}

void GSF_MainMenu::PlayBtn() {
  PrefKeys::HouseDirect.Set(0);
  StartCoroutine(LoadScene());
}

void GSF_MainMenu::HouseDesignDirect() {
  PrefKeys::HouseDirect.Set(1);
  StartCoroutine(LoadScene());
}

void GSF_MainMenu::OpenGarage() {
  bs::SceneManager::LoadScene(SceneName(GarageScene));
}

bs::Routine GSF_MainMenu::LoadScene() {
  SetShown(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(7.0f);
  SceneRequest load = SceneRequest::Named(SceneName(NextScene));
  co_await bs::NextFrame();
  // The level choice did not load: the menu is back.
  if (load.Failed()) SetShown(LoadingScreen, false);
}

void GSF_MainMenu::ShowRateUs() {
  if (ParentGate* g = gate.Get()) g->Ask(RateUsLink);
}

void GSF_MainMenu::MoreFunBtn() {
  if (ParentGate* g = gate.Get()) g->Ask(MoreGamesLink);
}

void GSF_MainMenu::ShowHelp() {
  SetShown(HelpScreen, true);
  VoicePlayer::Say(level::PanelLine(HelpScreen.Get()));
}

void GSF_MainMenu::Exit() {
  // Nothing the child did is lost on the way out: the save record and the preferences (which
  // the engine's quit writes) reach storage before the game closes.
  if (SaveData::Instance) GSF_SaveLoad::SaveProgress();
  bs::Engine::Get().Quit();
}

void GSF_MainMenu::ResetSaveData() {
  ResetProgress();
}

BS_REGISTER_COMPONENT(GSF_MainMenu) {
  using C = GSF_MainMenu;
  r.Base<bs::Behaviour>();
  r.Field("NextScene", &C::NextScene)
      .Field("HelpScreen", &C::HelpScreen)
      .Field("ExitDialogue", &C::ExitDialogue)
      .Field("LoadingScreen", &C::LoadingScreen)
      .Field("RateUsLink", &C::RateUsLink)
      .Field("MoreGamesLink", &C::MoreGamesLink)
      .Field("gate", &C::gate)
      .Field("overlays", &C::overlays)
      .Field("wizard", &C::wizard)
      .Field("GarageScene", &C::GarageScene);
  r.Op("PlayBtn", &C::PlayBtn)
      .Op("HouseDesignDirect", &C::HouseDesignDirect)
      .Op("ShowRateUs", &C::ShowRateUs)
      .Op("MoreFunBtn", &C::MoreFunBtn)
      .Op("Exit", &C::Exit)
      .Op("ResetSaveData", &C::ResetSaveData)
      .Op("OpenGarage", &C::OpenGarage)
      .Op("ShowHelp", &C::ShowHelp);
}

}  // namespace game
