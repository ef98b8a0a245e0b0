// The level controller of the game-play scene: holds every site's level table, starts the
// chosen level, places its vehicle, walks its objectives, runs the countdown, shows the
// outcome and drives the in-level screens and buttons.
//
// Its fields and operations are what the scene files set and bind. The work is spread over
// files by concern, all in game/level/:
//   GSF_GameController.cpp  the scene-file contract, the scene's instance, level records
//   LevelStartup.cpp        start-up: the level's records, content, sounds and first objective
//   VehicleSpawning.cpp     placing the level's vehicle, its reset and the vehicle swap
//   VehicleSetup.h/.cpp     the table of control panel, camera and loads per vehicle and site
//   LevelOutcome.cpp        objectives, countdown, win and loss, progress and rewards
//   LevelScreens.cpp        the instruction box, help, pause and the outcome buttons
//   SiteLoader.h/.cpp       the site's own world and level records, loaded before start-up
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "game/core/LevelReports.h"
#include "game/core/Site.h"
#include "game/level/Level_Data.h"

namespace bs {
class Material;
class Slider;
class Text;
}  // namespace bs

namespace game {

class GSF_GameController : public bs::Behaviour, public LevelReports {
  BS_COMPONENT(GSF_GameController)

 public:
  GSF_GameController() = default;

  // Scene-set configuration and the state the game code reads, in the order the scene
  // designers know them.
  Scenes PreviousScene = Scenes::None;
  Scenes NextScene = Scenes::None;
  std::vector<bs::Handle<bs::GameObject>> Players;
  Game_Dialogues Game_Elements;
  SFX_Objects SFX_Elements;
  int PlayableLevels = 10;
  int lockedmode = 5;
  std::vector<Level_Data> Levels;
  std::vector<Level_Data> Levels_Hospital;
  std::vector<Level_Data> Levels_Police;
  std::vector<Level_Data> Levels_AnimalFarm;
  std::vector<Level_Data> Levels_FootballStadium;
  std::vector<Level_Data> Levels_SpaceStation;
  std::vector<Level_Data> Levels_Shipport;
  std::vector<Level_Data> Levels_Airport;
  std::vector<Level_Data> Levels_Castle;
  int targetValue = 0;
  float DelayTime = 0;
  int SequenceID = 0;
  bs::Handle<bs::GameObject> PlayerMain;
  std::vector<bs::Handle<bs::GameObject>> levelCompletionStars;
  bs::Handle<bs::GameObject> AudioSource_Parent;
  bs::Handle<bs::GameObject> LoadingScreen;
  bs::Handle<bs::GameObject> FX_AudioSource;
  int Current = 0;
  int FinishCount = 0;
  bool isTimerEnabled = false;
  int Rewardamount = 0;
  std::vector<std::shared_ptr<bs::Material>> Skyboxes;
  bool TimerPaused = false;
  bs::Handle<bs::GameObject> simpleControls;
  bs::Handle<bs::GameObject> cranControls;
  bs::Handle<bs::GameObject> excavatorController;
  bs::Handle<bs::GameObject> grinderControls;
  bs::Handle<bs::GameObject> painterControls;
  bs::Handle<bs::GameObject> helpBox;
  bs::Handle<bs::Text> levelText;
  bs::Handle<bs::GameObject> mainCam;
  bs::Handle<bs::GameObject> excavatorCam;
  bs::Handle<bs::GameObject> car_Cam;
  bs::Handle<bs::GameObject> sideCamera;
  bs::Handle<bs::GameObject> steelRods;
  bs::Handle<bs::GameObject> steelBlocks;
  bs::Handle<bs::GameObject> steelBlocks_1;
  bs::Handle<bs::GameObject> fence;
  bs::Handle<bs::GameObject> houseBase;
  bs::Handle<bs::GameObject> steelPipes;
  bs::Handle<bs::GameObject> hospitalBuild;
  bs::Handle<bs::GameObject> policeBuild;
  bs::Handle<bs::GameObject> hospitalEquipment;
  bs::Handle<bs::GameObject> policeWindows;
  bs::Handle<bs::GameObject> policeEquipment;
  bs::Handle<bs::GameObject> farmBuildingParts;
  bs::Handle<bs::GameObject> footballFieldParts;
  bs::Handle<bs::GameObject> footballSeatParts;
  bs::Handle<bs::GameObject> realFootballSeats;
  bs::Handle<bs::GameObject> floodLights;
  bs::Handle<bs::GameObject> sittingShades;
  bs::Handle<bs::GameObject> scoreBoard;
  bs::Handle<bs::GameObject> DockParts;
  bs::Handle<bs::GameObject> shipPortBase;
  bs::Handle<bs::GameObject> farmFence;
  bs::Handle<bs::GameObject> grassObj;
  bs::Handle<bs::GameObject> farmAnimals;
  bs::Handle<bs::GameObject> interiorObjectText;
  bs::Handle<bs::GameObject> storyImg_1;
  bs::Handle<bs::GameObject> storyImg_2;
  std::string storyText1;
  std::string storyText2;
  bs::Handle<bs::GameObject> handImg;
  bs::Handle<bs::GameObject> swipeImg;
  bs::Handle<bs::GameObject> storyDialog;
  bs::Handle<bs::Text> instrctions;
  bs::Handle<bs::GameObject> instruction_Box;
  bs::Handle<bs::GameObject> cancelInsBtn;
  bs::Handle<bs::GameObject> currentObj;
  bs::Handle<bs::Slider> CounterFiller;
  bs::Handle<bs::Text> counterText;
  int StartLevel = 1;
  int ObjectivesLeft = 0;
  float LevelTime = 0;
  int reward = 0;
  float TimePerct = 0;

  // The scene's controller: the cached one, or the first found when the cache is empty or
  // its scene has gone. Game code reaches the level controller through this alone.
  static GSF_GameController* instance();

  // Level flow.
  void OnLevelCheck() override;
  void SetTimerPaused(bool paused) override { TimerPaused = paused; }
  void GameTimer();

  // Vehicles.
  void ResetPosition();
  void ChangePlayer(const std::string& p_Name);

  // Screens and buttons.
  void InstructionShow();
  void CancelInstructionBtn();
  void CancelInstruction();
  void SwipeImgOff();
  void HelpBoxAct();
  void CancelHelpBox();
  void CancelImg();
  void ShowInstruction();
  void PauseGame();
  void ResumeGame();
  void RetryLevel();
  void NextLevel();
  void MainMenu();
  void Click_Sky(int i);

  bs::Routine LoadScene_Retry();
  bs::Routine LoadScene();
  bs::Routine LoadScene_mainmenu();
  // The scene a loading wait asked for did not load: the loading screen goes, game time and
  // sound run again, and the panel the child came from is there to choose again.
  void BackFromFailedLoad();

  // The record of the level being played on the selected site; null for a site outside 0 to
  // 8 or a level the site's table does not hold.
  Level_Data* CurrentLevelData();
  // The same record for the house table, whatever the site.
  Level_Data* HouseLevelData();
  // The level array of a site.
  std::vector<Level_Data>& LevelArray(Site site);
  // The same by stored number; null outside 0 to 8.
  std::vector<Level_Data>* LevelArray(int mode);

  // The back key (Escape, the phone's back key): closes what lies over the level, topmost
  // first, or opens and closes the pause panel.
  void OnBackKey();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void InitializeGame();
  void InitializeLevel();
  void ActivateLevel();
  void InitializeAudio(bs::GameObject* obj, const std::string& name);
  void SpawnPlayer();
  void ActivateFinishPoint();
  void GiveRewards();
  int CalculateRewardAmount(int index);
  void UpdateLevel();
  void DisableAudio();
  void PlayEffect(const std::shared_ptr<bs::AudioClip>& clip);
  bs::Routine OnLevelStatus();
  bs::Routine EnableStar();
  bs::Routine ChangePlayerDelay(std::string player_Name);
  bs::Routine TypeInstruction(std::string text);

  void HandControlToPlayer();
  // Says the instruction of the objective that is current now.
  void SayCurrentObjective();

  RewardTypes rewardType_ = RewardTypes::Coins;
};

}  // namespace game
