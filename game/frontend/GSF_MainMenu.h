// The main menu: Play (to the site panel), the house's levels at once, the garage, the
// certificates, help, the store links behind the grown-up check, a progress reset behind a
// confirmation, and the exit dialogue that the back key opens.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "game/level/Level_Data.h"

namespace game {

class ParentGate;

class GSF_MainMenu : public bs::Behaviour {
  BS_COMPONENT(GSF_MainMenu)

 public:
  Scenes NextScene = Scenes::LevelSelection;
  bs::Handle<bs::GameObject> HelpScreen;
  bs::Handle<bs::GameObject> ExitDialogue;
  bs::Handle<bs::GameObject> LoadingScreen;
  // The store links (https only) and the check a grown-up answers before one opens.
  std::string RateUsLink;
  std::string MoreGamesLink;
  bs::Handle<ParentGate> gate;
  // Panels over the menu that the back key closes, topmost last (certificates, settings...).
  std::vector<bs::Handle<bs::GameObject>> overlays;
  // The profile wizard's panel: while it is up the back key leaves it alone.
  bs::Handle<bs::GameObject> wizard;
  // The scene the garage button opens.
  Scenes GarageScene = Scenes::PlayerSelection;

  void PlayBtn();
  void HouseDesignDirect();
  void ShowRateUs();
  void MoreFunBtn();
  void Exit();
  void ResetSaveData();
  void OpenGarage();
  // Opens the help screen and reads it aloud.
  void ShowHelp();

  void Start() override;
  void Update() override;

 private:
  void InitializeUI();
  bs::Routine LoadScene();
};

}  // namespace game
