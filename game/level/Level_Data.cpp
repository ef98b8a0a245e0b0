/*
 * Turns the two enums into text and describes the level records to the data registry. Each
 * registration block pairs a text name with a C++ member, so data can be read into the structs by
 * name. Records nested in others, such as Objectives_Info inside Level_Data, have blocks of their
 * own, and the switches at the top give the enum names to code that needs them as strings.
 */
#include "game/level/Level_Data.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"

namespace game {

std::string SceneName(Scenes s) {
  switch (s) {
    case Scenes::MainMenu:
      return "MainMenu";
    case Scenes::LevelSelection:
      return "LevelSelection";
    case Scenes::PlayerSelection:
      return "PlayerSelection";
    case Scenes::GamePlay:
      return "GamePlay";
    // None has no case of its own and shares this branch with numbers outside the enum. A new
    // enumerator needs a case above, or its name comes back empty.
    default:
      return "";
  }
}

std::string RewardTypeName(RewardTypes t) {
  switch (t) {
    case RewardTypes::Coins:
      return "Coins";
    case RewardTypes::Other:
      return "Other";
  }
  // Reached only by a number outside the enum. The digits stand in for a name, so a value of 7
  // gives "7" rather than an empty string.
  return std::to_string(static_cast<int>(t));
}

// None is listed here although SceneName gives it no text, so the two sets of names differ for
// that one value.
BS_REGISTER_ENUM(Scenes, {{"None", Scenes::None},
                          {"MainMenu", Scenes::MainMenu},
                          {"LevelSelection", Scenes::LevelSelection},
                          {"PlayerSelection", Scenes::PlayerSelection},
                          {"GamePlay", Scenes::GamePlay}});

BS_REGISTER_ENUM(RewardTypes, {{"Coins", RewardTypes::Coins}, {"Other", RewardTypes::Other}});

BS_REGISTER_RECORD(Objectives_Info) {
  r.Field("FinishPoint", &Objectives_Info::FinishPoint)
      .Field("Instruction", &Objectives_Info::Instruction);
}

BS_REGISTER_RECORD(Reward_Info) {
  r.Field("RewardType", &Reward_Info::RewardType).Field("RewardAmount", &Reward_Info::RewardAmount);
}

BS_REGISTER_RECORD(Reward_Data) {
  r.Field("MinTime", &Reward_Data::MinTime)
      .Field("MaxTime", &Reward_Data::MaxTime)
      .Field("RewardInfo", &Reward_Data::RewardInfo);
}

BS_REGISTER_RECORD(Level_Data) {
  using L = Level_Data;
  // The string is the name on the data side and the member pointer the C++ side. A member can be
  // renamed freely as long as its string stays the same.
  r.Field("LevelObject", &L::LevelObject)
      .Field("levelPlayer", &L::levelPlayer)
      .Field("SpawnPoint", &L::SpawnPoint)
      .Field("resetPosition", &L::resetPosition)
      .Field("t_steelRods", &L::t_steelRods)
      .Field("t_SteelBlocks", &L::t_SteelBlocks)
      .Field("t_Fence", &L::t_Fence)
      .Field("h_Base", &L::h_Base)
      .Field("t_Pipes", &L::t_Pipes)
      .Field("t_HospitalBuilding", &L::t_HospitalBuilding)
      .Field("t_PoliceBuilding", &L::t_PoliceBuilding)
      .Field("t_HospitalEquipment", &L::t_HospitalEquipment)
      .Field("t_windows", &L::t_windows)
      .Field("t_policeEquipment", &L::t_policeEquipment)
      .Field("grass", &L::grass)
      .Field("animals", &L::animals)
      .Field("farmBuildings", &L::farmBuildings)
      .Field("footballfield", &L::footballfield)
      .Field("footballfieldSeatings", &L::footballfieldSeatings)
      .Field("footballSeats", &L::footballSeats)
      .Field("Objectives", &L::Objectives)
      .Field("isTimeBased", &L::isTimeBased)
      .Field("Minutes", &L::Minutes)
      .Field("Seconds", &L::Seconds)
      .Field("GiveReward", &L::GiveReward)
      .Field("RewardLevels", &L::RewardLevels)
      .Field("truckLoadObject", &L::truckLoadObject);
}

BS_REGISTER_RECORD(Game_Dialogues) {
  using D = Game_Dialogues;
  r.Field("LevelComplete", &D::LevelComplete)
      .Field("FinalComplete", &D::FinalComplete)
      .Field("LevelFailed", &D::LevelFailed)
      .Field("GameExit", &D::GameExit)
      .Field("PauseMenu", &D::PauseMenu)
      .Field("HelpScreen", &D::HelpScreen)
      .Field("LoadingScreen", &D::LoadingScreen)
      .Field("Timer", &D::Timer)
      .Field("Timer_txt", &D::Timer_txt)
      .Field("InstructionText", &D::InstructionText);
}

BS_REGISTER_RECORD(SFX_Objects) {
  using S = SFX_Objects;
  r.Field("BGMusicLoops", &S::BGMusicLoops)
      .Field("LevelCompleteSFX", &S::LevelCompleteSFX)
      .Field("LevelFailedSFX", &S::LevelFailedSFX)
      .Field("CountDown", &S::CountDown);
}

}  // namespace game
