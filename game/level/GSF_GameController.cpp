/*
 * Gives the rest of the game access to the scene's level controller and its level records, and
 * binds the controller to the scene file. Awake claims the scene's single place, and instance
 * looks that place up. For records, the selected site picks one of nine tables and Current,
 * counted from 1, picks the entry. The lookups return references and pointers into the
 * controller's own vectors, so an edit through them changes the table itself. Such a pointer must
 * not be kept across a resize or reload of its table. The last block ties the names used in scene
 * files to the fields and operations in C++.
 */
#include "game/level/GSF_GameController.h"

#include "engine/data/Registry.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSingleton.h"

namespace game {

// --- The scene's instance ------------------------------------------------------------------

GSF_GameController* GSF_GameController::instance() {
  // The result can be null when the scene holds no controller, so callers have to test it before
  // use.
  return SceneSingleton<GSF_GameController>::Find();
}

// Claiming in Awake rather than Start makes the controller available to other objects before the
// level's start-up work runs.
void GSF_GameController::Awake() {
  // The first controller created stays the scene's one until it goes with its scene.
  SceneSingleton<GSF_GameController>::Claim(this);
}

// --- Level records -------------------------------------------------------------------------

std::vector<Level_Data>& GSF_GameController::LevelArray(Site site) {
  // Each site has its own vector, returned by reference so that a caller can fill or change it in
  // place. A new site needs a case here, a vector in the class and a field line in the
  // registration below. Without the case its levels would be taken from the house table.
  switch (site) {
    case Site::House:
      return Levels;
    case Site::Hospital:
      return Levels_Hospital;
    case Site::PoliceStation:
      return Levels_Police;
    case Site::AnimalFarm:
      return Levels_AnimalFarm;
    case Site::FootballStadium:
      return Levels_FootballStadium;
    case Site::SpaceStation:
      return Levels_SpaceStation;
    case Site::ShipPort:
      return Levels_Shipport;
    case Site::Airport:
      return Levels_Airport;
    case Site::Castle:
      return Levels_Castle;
  }
  // A value matched by no case falls back to the house table, so this overload has a table to
  // return for whatever it is given. The overload taking a number reports an unknown site as null
  // instead.
  return Levels;
}

// Turns a stored number into a site first, so a number that names no site never reaches the switch
// and its house fallback.
std::vector<Level_Data>* GSF_GameController::LevelArray(int mode) {
  std::optional<Site> site = SiteFromNumber(mode);
  return site ? &LevelArray(*site) : nullptr;
}

// Current counts from 1 while the vector counts from 0, so level 1 is entry 0, and in a table of
// 10 levels level 10 is entry 9. Levels 0 and 11 give null there, as does every level of an empty
// table. The size is cast to int so that the comparison stays signed.
Level_Data* GSF_GameController::CurrentLevelData() {
  std::optional<Site> site = SelectedSite();
  if (!site) return nullptr;
  std::vector<Level_Data>& arr = LevelArray(*site);
  if (Current < 1 || Current > static_cast<int>(arr.size())) return nullptr;
  return &arr[Current - 1];
}

// Applies the same 1-based range check, but never asks which site is selected. With another site
// selected it still returns the house record of that level number.
Level_Data* GSF_GameController::HouseLevelData() {
  if (Current < 1 || Current > static_cast<int>(Levels.size())) return nullptr;
  return &Levels[Current - 1];
}

// --- Scene file ----------------------------------------------------------------------------

BS_REGISTER_COMPONENT(GSF_GameController) {
  using C = GSF_GameController;
  // The quoted names are the contract with the scene files and the member pointers are the C++
  // side of it. A member can be renamed freely if its quoted name stays, odd spellings such as
  // "instrctions" and "cranControls" included. A changed quoted name no longer matches the scenes
  // that use the old one.
  r.Field("PreviousScene", &C::PreviousScene)
      .Field("NextScene", &C::NextScene)
      .Field("Players", &C::Players)
      .Field("Game_Elements", &C::Game_Elements)
      .Field("SFX_Elements", &C::SFX_Elements)
      .Field("PlayableLevels", &C::PlayableLevels)
      .Field("lockedmode", &C::lockedmode)
      .Field("Levels", &C::Levels)
      .Field("Levels_Hospital", &C::Levels_Hospital)
      .Field("Levels_Police", &C::Levels_Police)
      .Field("Levels_AnimalFarm", &C::Levels_AnimalFarm)
      .Field("Levels_FootballStadium", &C::Levels_FootballStadium)
      .Field("Levels_SpaceStation", &C::Levels_SpaceStation)
      .Field("Levels_Shipport", &C::Levels_Shipport)
      .Field("Levels_Airport", &C::Levels_Airport)
      .Field("Levels_Castle", &C::Levels_Castle)
      .Field("targetValue", &C::targetValue)
      .Field("DelayTime", &C::DelayTime)
      .Field("SequenceID", &C::SequenceID)
      .Field("PlayerMain", &C::PlayerMain)
      .Field("levelCompletionStars", &C::levelCompletionStars)
      .Field("AudioSource_Parent", &C::AudioSource_Parent)
      .Field("LoadingScreen", &C::LoadingScreen)
      .Field("FX_AudioSource", &C::FX_AudioSource)
      .Field("Current", &C::Current)
      .Field("FinishCount", &C::FinishCount)
      .Field("isTimerEnabled", &C::isTimerEnabled)
      .Field("Rewardamount", &C::Rewardamount)
      .Field("Skyboxes", &C::Skyboxes)
      .Field("TimerPaused", &C::TimerPaused)
      .Field("simpleControls", &C::simpleControls)
      .Field("cranControls", &C::cranControls)
      .Field("excavatorController", &C::excavatorController)
      .Field("grinderControls", &C::grinderControls)
      .Field("painterControls", &C::painterControls)
      .Field("helpBox", &C::helpBox)
      .Field("levelText", &C::levelText)
      .Field("mainCam", &C::mainCam)
      .Field("excavatorCam", &C::excavatorCam)
      .Field("car_Cam", &C::car_Cam)
      .Field("sideCamera", &C::sideCamera)
      .Field("steelRods", &C::steelRods)
      .Field("steelBlocks", &C::steelBlocks)
      .Field("steelBlocks_1", &C::steelBlocks_1)
      .Field("fence", &C::fence)
      .Field("houseBase", &C::houseBase)
      .Field("steelPipes", &C::steelPipes)
      .Field("hospitalBuild", &C::hospitalBuild)
      .Field("policeBuild", &C::policeBuild)
      .Field("hospitalEquipment", &C::hospitalEquipment)
      .Field("policeWindows", &C::policeWindows)
      .Field("policeEquipment", &C::policeEquipment)
      .Field("farmBuildingParts", &C::farmBuildingParts)
      .Field("footballFieldParts", &C::footballFieldParts)
      .Field("footballSeatParts", &C::footballSeatParts)
      .Field("realFootballSeats", &C::realFootballSeats)
      .Field("floodLights", &C::floodLights)
      .Field("sittingShades", &C::sittingShades)
      .Field("scoreBoard", &C::scoreBoard)
      .Field("DockParts", &C::DockParts)
      .Field("shipPortBase", &C::shipPortBase)
      .Field("farmFence", &C::farmFence)
      .Field("grassObj", &C::grassObj)
      .Field("farmAnimals", &C::farmAnimals)
      .Field("interiorObjectText", &C::interiorObjectText)
      .Field("storyImg_1", &C::storyImg_1)
      .Field("storyImg_2", &C::storyImg_2)
      .Field("storyText1", &C::storyText1)
      .Field("storyText2", &C::storyText2)
      .Field("handImg", &C::handImg)
      .Field("swipeImg", &C::swipeImg)
      .Field("storyDialog", &C::storyDialog)
      .Field("instrctions", &C::instrctions)
      .Field("instruction_Box", &C::instruction_Box)
      .Field("cancelInsBtn", &C::cancelInsBtn)
      .Field("currentObj", &C::currentObj)
      .Field("CounterFiller", &C::CounterFiller)
      .Field("counterText", &C::counterText)
      .Field("StartLevel", &C::StartLevel)
      .Field("ObjectivesLeft", &C::ObjectivesLeft)
      .Field("LevelTime", &C::LevelTime)
      .Field("reward", &C::reward)
      .Field("TimePerct", &C::TimePerct);
  // These are the operations that scene objects such as buttons can call by name. The loading
  // routines, the record lookups and OnBackKey are not in the list, so they can be reached from
  // C++ only.
  r.Op("OnLevelCheck", &C::OnLevelCheck)
      .Op("SetTimerPaused", &C::SetTimerPaused)
      .Op("GameTimer", &C::GameTimer)
      .Op("ResetPosition", &C::ResetPosition)
      .Op("ChangePlayer", &C::ChangePlayer)
      .Op("InstructionShow", &C::InstructionShow)
      .Op("CancelInstructionBtn", &C::CancelInstructionBtn)
      .Op("CancelInstruction", &C::CancelInstruction)
      .Op("SwipeImgOff", &C::SwipeImgOff)
      .Op("HelpBoxAct", &C::HelpBoxAct)
      .Op("CancelHelpBox", &C::CancelHelpBox)
      .Op("CancelImg", &C::CancelImg)
      .Op("ShowInstruction", &C::ShowInstruction)
      .Op("PauseGame", &C::PauseGame)
      .Op("ResumeGame", &C::ResumeGame)
      .Op("RetryLevel", &C::RetryLevel)
      .Op("NextLevel", &C::NextLevel)
      .Op("MainMenu", &C::MainMenu)
      .Op("Click_Sky", &C::Click_Sky);
}

}  // namespace game
