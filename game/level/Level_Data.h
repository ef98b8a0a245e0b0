// The level tables of the game-play scene: one record per level of every site, plus the groups
// of panels and sound objects that the level controller drives. Plain configuration: the scene
// file fills them and nothing changes them while a level runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace bs {
class Text;
class AudioClip;
}  // namespace bs

namespace game {

// A value's name is also the name of the scene it stands for.
enum class Scenes : int32_t {
  None = 0,
  MainMenu = 1,
  LevelSelection = 2,
  PlayerSelection = 3,
  GamePlay = 4
};
// Scene name of a value; empty for None and for values outside the list.
std::string SceneName(Scenes s);

enum class RewardTypes : int32_t { Coins = 0, Other = 1 };
std::string RewardTypeName(RewardTypes t);

struct Objectives_Info {
  bs::Handle<bs::GameObject> FinishPoint;
  std::string Instruction;
};

struct Reward_Info {
  RewardTypes RewardType = RewardTypes::Coins;
  int RewardAmount = 0;
};

struct Reward_Data {
  int MinTime = 0;
  int MaxTime = 0;
  std::vector<Reward_Info> RewardInfo;
};

struct Level_Data {
  bs::Handle<bs::GameObject> LevelObject;
  bs::Handle<bs::GameObject> levelPlayer;
  bs::Handle<bs::Transform> SpawnPoint;
  bs::Handle<bs::Transform> resetPosition;
  bool t_steelRods = false;
  bool t_SteelBlocks = false;
  bool t_Fence = false;
  bool h_Base = false;
  bool t_Pipes = false;
  bool t_HospitalBuilding = false;
  bool t_PoliceBuilding = false;
  bool t_HospitalEquipment = false;
  bool t_windows = false;
  bool t_policeEquipment = false;
  bool grass = false;
  bool animals = false;
  bool farmBuildings = false;
  bool footballfield = false;
  bool footballfieldSeatings = false;
  bool footballSeats = false;
  std::vector<Objectives_Info> Objectives;
  bool isTimeBased = false;
  int Minutes = 0;
  int Seconds = 0;
  bool GiveReward = false;
  std::vector<Reward_Data> RewardLevels;
  bs::Handle<bs::GameObject> truckLoadObject;
};

struct Game_Dialogues {
  bs::Handle<bs::GameObject> LevelComplete;
  bs::Handle<bs::GameObject> FinalComplete;
  bs::Handle<bs::GameObject> LevelFailed;
  bs::Handle<bs::GameObject> GameExit;
  bs::Handle<bs::GameObject> PauseMenu;
  bs::Handle<bs::GameObject> HelpScreen;
  bs::Handle<bs::GameObject> LoadingScreen;
  bs::Handle<bs::GameObject> Timer;
  bs::Handle<bs::Text> Timer_txt;
  bs::Handle<bs::Text> InstructionText;
};

struct SFX_Objects {
  std::vector<bs::Handle<bs::GameObject>> BGMusicLoops;
  std::shared_ptr<bs::AudioClip> LevelCompleteSFX;
  std::shared_ptr<bs::AudioClip> LevelFailedSFX;
  bs::Handle<bs::GameObject> CountDown;
};

}  // namespace game
