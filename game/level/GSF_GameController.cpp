#include "game/level/GSF_GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ScreenFader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/minimap/MinimapController.h"
#include "engine/minimap/MinimapMarker.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/CarCamera.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/SmoothFollow.h"
#include "game/cameras/VehicleCamera.h"
#include "game/core/GSF_SaveLoad.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/level/LevelModes.h"
#include "game/level/LevelStats.h"

namespace game {

using bs::GameObject;
using bs::Handle;
using bs::Log;
using bs::Transform;

namespace {

Handle<GSF_GameController> gInstance;

int SelectedMode() {
  return PrefKeys::SelectedMode.Get();
}

void Show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.Get()) go->SetActive(on);
}

void SetText(const Handle<bs::Text>& t, const std::string& s) {
  if (bs::Text* tx = t.Get()) tx->text = s;
}

// The ad facade and the level's parking point live in other modules and may not be in the scene
// at all; they are reached by type and operation name, so a level runs the same without them.
bool CallOnFirst(const char* type, const char* op, const bs::OpArg* arg = nullptr) {
  if (!bs::Engine::Exists()) return false;
  for (GameObject* go : bs::Engine::Get().AllGameObjects(false)) {
    bs::Component* c = go->GetComponentByName(type);
    if (c && c->isActiveAndEnabled()) return bs::Engine::CallOperation(*c, op, arg);
  }
  return false;
}

void AdsCall(const char* op) {
  CallOnFirst("AdsManager", op);
}

void Progression(const std::string& text) {
  // The game reports every progression step with the start status; the text says which.
  bs::Analytics::ProgressionEvent(bs::ProgressionStatus::Start, text);
}

LevelStats* StatsOf(const Level_Data& rec) {
  GameObject* lo = rec.LevelObject.Get();
  return lo ? lo->GetComponent<LevelStats>() : nullptr;
}

// Points the chase camera on `cam` at `target` with the level's framing.
void AimChaseCamera(GameObject* cam, Transform* target, LevelStats* stats, bool enable) {
  VehicleCamera* vc = cam ? cam->GetComponent<VehicleCamera>() : nullptr;
  if (!vc) return;
  if (enable) vc->SetEnabled(true);
  vc->target = target;
  if (stats) {
    vc->distance = stats->distance;
    vc->height = stats->height;
  }
}

void DisableChaseCamera(GameObject* cam) {
  if (auto* vc = cam ? cam->GetComponent<VehicleCamera>() : nullptr) vc->SetEnabled(false);
}

}  // namespace

// --- Registration --------------------------------------------------------------------------

GSF_GameController* GSF_GameController::instance() {
  if (GSF_GameController* c = gInstance.Get(); c && !c->destroyRequested()) return c;
  gInstance = bs::FindObjectOfType<GSF_GameController>(true);
  return gInstance.Get();
}

void GSF_GameController::Awake() {
  GSF_GameController* c = gInstance.Get();
  if (!c || c->destroyRequested()) gInstance = this;
}

// --- Level records -------------------------------------------------------------------------

std::vector<Level_Data>* GSF_GameController::LevelArray(int mode) {
  switch (mode) {
    case 0:
      return &Levels;
    case 1:
      return &Levels_Hospital;
    case 2:
      return &Levels_Police;
    case 3:
      return &Levels_AnimalFarm;
    case 4:
      return &Levels_FootballStadium;
    case 5:
      return &Levels_SpaceStation;
    case 6:
      return &Levels_Shipport;
    case 7:
      return &Levels_Airport;
    case 8:
      return &Levels_Castle;
    default:
      return nullptr;
  }
}

Level_Data* GSF_GameController::CurrentLevelData() {
  std::vector<Level_Data>* arr = LevelArray(SelectedMode());
  if (!arr || Current < 1 || Current > static_cast<int>(arr->size())) return nullptr;
  return &(*arr)[Current - 1];
}

Level_Data* GSF_GameController::HouseLevelData() {
  if (Current < 1 || Current > static_cast<int>(Levels.size())) return nullptr;
  return &Levels[Current - 1];
}

// --- Start-up ------------------------------------------------------------------------------

void GSF_GameController::Start() {
  AdsCall("ShowBanner");
  GameManager& gm = GameManager::Instance();
  gm.GameStatus.clear();
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
  bs::Screen::SetSleepTimeout(-1);  // never sleep while a level runs

  Current = gm.CurrentLevel;
  StartLevel = gm.CurrentLevel;

  InstructionShow();

  int mode = SelectedMode();
  if (FindLevelMode(mode)) {
    if (Level_Data* rec = CurrentLevelData()) {
      isTimerEnabled = rec->isTimeBased;
      Show(Game_Elements.Timer, isTimerEnabled);
    }
    PlayableLevels = FindLevelMode(mode)->playableLevels;
  }

  if (!gm.Initialized) InitializeGame();
  InitializeLevel();
  InitializeAudio(nullptr, "FX_AudioSource");
  FX_AudioSource = GameObject::Find("FX_AudioSource");
  ActivateLevel();
  SpawnPlayer();

  if (const LevelMode* m = FindLevelMode(mode))
    Progression(m->title + std::to_string(Current) + " Start");

  PrefKeys::ResetLevelCounters();

  if (Level_Data* rec = CurrentLevelData(); rec && !rec->Objectives.empty()) ActivateFinishPoint();

  SetText(levelText, "LEVEL " + std::to_string(gm.CurrentLevel));

  if (isTimerEnabled) InvokeRepeating("GameTimer", 0.0f, 1.0f);
}

void GSF_GameController::InitializeGame() {
  game::InitializeGame();
}

void GSF_GameController::InitializeLevel() {
  bs::Time::SetTimeScale(1);
  Show(Game_Elements.LevelComplete, false);
  Show(Game_Elements.FinalComplete, false);
  Show(Game_Elements.LevelFailed, false);
  Show(Game_Elements.GameExit, false);
  Show(Game_Elements.LoadingScreen, false);
  Show(Game_Elements.PauseMenu, false);
  Show(Game_Elements.HelpScreen, false);

  if (Players.empty()) {
    Log::Error("No Players have been assigned in the inspector !");
  } else {
    for (auto& p : Players) Show(p, false);
  }

  if (!FindLevelMode(SelectedMode())) return;
  Level_Data* rec = CurrentLevelData();
  if (!rec) {
    Log::Error("No level record for level " + std::to_string(Current) + " of mode " +
               std::to_string(SelectedMode()) + " in the inspector !");
    return;
  }
  if (!rec->Objectives.empty()) {
    for (size_t i = 0; i < rec->Objectives.size(); ++i) {
      Show(rec->Objectives[i].FinishPoint, false);
      if (rec->Objectives[i].Instruction.empty())
        Log::Warning("Please write insctruction for Level->" +
                     std::to_string(GameManager::Instance().CurrentLevel) + " Objective->" +
                     std::to_string(i + 1) + " in the inspector !");
    }
  } else {
    Log::Error("No Objectives have been defined in the inspector !");
  }
  if (rec->GiveReward && rec->RewardLevels.empty())
    Log::Error("No Rewards have been defined in the inspector !");
}

void GSF_GameController::ActivateLevel() {
  Level_Data* rec = CurrentLevelData();
  if (!rec) return;
  Show(rec->LevelObject, true);
  GameManager::Instance().Objectives = static_cast<int>(rec->Objectives.size());
  ObjectivesLeft = GameManager::Instance().Objectives;
  LevelTime = static_cast<float>(rec->Seconds + rec->Minutes * 60);
}

void GSF_GameController::InitializeAudio(GameObject* /*obj*/, const std::string& name) {
  AudioSource_Parent = GameObject::Find("SFXController");
  GameObject* parent = AudioSource_Parent.Get();
  if (!parent) {
    Log::Error("No SFXController object in the scene in the inspector !");
    return;
  }
  GameObject* fx = GameObject::Create(name);
  fx->transform()->SetPositionAndRotation(parent->transform()->position(),
                                          parent->transform()->rotation());
  fx->transform()->SetParent(parent->transform());
  auto* src = fx->AddComponent<bs::AudioSource>();
  src->playOnAwake = false;
  src->SetPriority(128);
}

void GSF_GameController::PlayEffect(const std::shared_ptr<bs::AudioClip>& clip) {
  GameObject* fx = FX_AudioSource.Get();
  if (!fx || !clip) return;
  if (auto* src = fx->GetComponent<bs::AudioSource>()) src->PlayOneShot(clip);
}

// --- Vehicles ------------------------------------------------------------------------------

void GSF_GameController::SpawnPlayer() {
  int mode = SelectedMode();
  if (!FindLevelMode(mode)) return;
  Level_Data* rec = CurrentLevelData();
  if (!rec) return;
  GameManager& gm = GameManager::Instance();
  if (Players.empty()) return;
  if (static_cast<int>(Players.size()) < gm.CurrentPlayer + 1) {
    Log::Error("Player->" + std::to_string(gm.CurrentPlayer + 1) +
               " has not been assigned in the inspector !");
    return;
  }

  GameObject* player = nullptr;
  if (mode == 0) {
    int i = gm.CurrentLevel - 1;
    if (i >= 0 && i < static_cast<int>(Players.size())) player = Players[i].Get();
  } else {
    player = rec->levelPlayer.Get();
  }
  if (!player) {
    Log::Error("No vehicle for level " + std::to_string(Current) + " in the inspector !");
    return;
  }
  player->SetActive(true);
  PlayerMain = player;
  if (Transform* sp = rec->SpawnPoint.Get()) {
    player->transform()->SetPosition(sp->position());
    player->transform()->SetRotation(sp->rotation());
  }
  if (mode <= 4 && rec->h_Base) Show(houseBase, true);

  ApplyVehicleSetup(*rec, mode);
  HandControlToPlayer();
}

void GSF_GameController::HandControlToPlayer() {
  GameObject* player = PlayerMain.Get();
  if (!player) return;
  if (auto* map = bs::MinimapController::Instance()) map->SetPlayer(player->transform());
  if (auto* car = player->GetComponent<bs::CarController>()) car->SetCanControl(true);
}

namespace {

enum class Setup { None, Crane, Excavator, Follow, FollowLoads, Physics, Smooth };

// Which set-up a vehicle gets on a site: the rows of the designers' table, by vehicle name.
Setup SetupFor(const std::string& name, int mode) {
  auto on = [mode](std::initializer_list<int> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
  };
  if (name == "Crane") return on({0, 1, 2, 3, 4}) ? Setup::Crane : Setup::None;
  if (name == "Excavator") return on({1, 2, 3, 4, 8}) ? Setup::Excavator : Setup::None;
  if (name == "Truck2") return Setup::FollowLoads;
  if (name == "CementMachine") return on({0, 1, 2, 4, 5}) ? Setup::Physics : Setup::None;
  if (name == "Floor_Grinder") return on({0, 1, 2, 4, 5, 6}) ? Setup::Smooth : Setup::None;
  if (name == "Painter") return Setup::Smooth;
  if (name == "PlayerCar") return on({0, 1, 2, 4, 5, 7, 8}) ? Setup::Physics : Setup::None;
  if (name == "AmbulancePlayer") return mode == 1 ? Setup::Physics : Setup::None;
  if (name == "PoliceCarPlayer") return mode == 2 ? Setup::Physics : Setup::None;
  if (name == "FarmingVehicle" || name == "FarmerTruck")
    return mode == 3 ? Setup::Follow : Setup::None;
  if (name == "RoadBuilder") return on({3, 7, 8}) ? Setup::Follow : Setup::None;
  return Setup::None;
}

Transform* FirstChild(Transform* t) {
  return t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

}  // namespace

void GSF_GameController::ApplyVehicleSetup(const Level_Data& rec, int mode) {
  GameObject* player = PlayerMain.Get();
  if (!player) return;
  const std::string& name = player->name();
  switch (SetupFor(name, mode)) {
    case Setup::None:
      break;
    case Setup::Crane:
      Show(simpleControls, true);
      PhysicsCameraSetup(rec, cranControls.Get());
      break;
    case Setup::Excavator:
      Show(excavatorController, true);
      Show(excavatorCam, true);
      Show(mainCam, false);
      break;
    case Setup::Follow:
      FollowSetup(rec);
      break;
    case Setup::FollowLoads:
      FollowSetup(rec);
      ShowTruckLoad(rec, mode);
      break;
    case Setup::Physics:
      PhysicsCameraSetup(rec, simpleControls.Get());
      break;
    case Setup::Smooth:
      if (name == "Floor_Grinder")
        SmoothFollowSetup(rec, grinderControls.Get(), FirstChild(player->transform()));
      else
        SmoothFollowSetup(rec, painterControls.Get(), FirstChild(FirstChild(player->transform())));
      break;
  }
}

void GSF_GameController::PhysicsCameraSetup(const Level_Data& rec, GameObject* panel) {
  if (panel) panel->SetActive(true);
  Show(mainCam, false);
  Show(car_Cam, true);
  GameObject* cam = car_Cam.Get();
  bs::CarCamera* cc = cam ? cam->GetComponent<bs::CarCamera>() : nullptr;
  if (!cc) return;
  GameObject* player = PlayerMain.Get();
  cc->SetCar(player ? player->GetComponent<bs::CarController>() : nullptr);
  if (LevelStats* st = StatsOf(rec)) {
    cc->SetDistance(st->distance);
    cc->SetHeight(st->height);
  }
}

void GSF_GameController::FollowSetup(const Level_Data& rec) {
  Show(simpleControls, true);
  Show(mainCam, true);
  GameObject* player = PlayerMain.Get();
  AimChaseCamera(mainCam.Get(), player ? player->transform() : nullptr, StatsOf(rec), true);
}

void GSF_GameController::SmoothFollowSetup(const Level_Data& rec, GameObject* panel,
                                           Transform* target) {
  Show(mainCam, true);
  if (panel) panel->SetActive(true);
  GameObject* cam = mainCam.Get();
  if (!cam) return;
  DisableChaseCamera(cam);
  auto* sf = cam->GetComponent<bs::SmoothFollow>();
  if (!sf) return;
  sf->SetEnabled(true);
  sf->SetTarget(target);
  if (LevelStats* st = StatsOf(rec)) {
    sf->distance = st->distance;
    sf->height = st->height;
  }
}

void GSF_GameController::ShowTruckLoad(const Level_Data& rec, int mode) {
  // At most one load: the first flag that is set, in the order each site lists them.
  auto first = [](std::initializer_list<std::pair<bool, Handle<GameObject>>> options) {
    for (auto& [flag, obj] : options) {
      if (flag) {
        Show(obj, true);
        return;
      }
    }
  };
  switch (mode) {
    case 0:
      first({{rec.t_steelRods, steelRods}, {rec.t_SteelBlocks, steelBlocks}, {rec.t_Fence, fence}});
      break;
    case 1:
      first({{rec.t_steelRods, steelRods},
             {rec.t_SteelBlocks, steelBlocks},
             {rec.t_Fence, fence},
             {rec.t_Pipes, steelPipes},
             {rec.t_HospitalBuilding, hospitalBuild},
             {rec.t_HospitalEquipment, hospitalEquipment}});
      break;
    case 2:
      first({{rec.t_steelRods, steelRods},
             {rec.t_SteelBlocks, steelBlocks},
             {rec.t_Fence, fence},
             {rec.t_Pipes, steelPipes},
             {rec.t_PoliceBuilding, policeBuild},
             {rec.t_windows, policeWindows},
             {rec.t_policeEquipment, policeEquipment}});
      break;
    case 3:
      first({{rec.farmBuildings, farmBuildingParts},
             {rec.animals, farmAnimals},
             {rec.t_Fence, farmFence},
             {rec.grass, grassObj}});
      break;
    case 4:
      first({{rec.footballfield, footballFieldParts},
             {rec.footballfieldSeatings, footballSeatParts},
             {Current == 9, scoreBoard},
             {Current == 8, sittingShades},
             {Current == 7, floodLights},
             {rec.footballSeats, realFootballSeats}});
      break;
    case 6:
      if (Current == 2 || Current == 4 || Current == 6 || Current == 7)
        Show(rec.truckLoadObject, true);
      else if (Current == 1)
        Show(DockParts, true);
      break;
    case 5:
    case 7:
    case 8:
      Show(rec.truckLoadObject, true);
      break;
    default:
      break;
  }
}

void GSF_GameController::ResetPosition() {
  // The reset place belongs to the site being played: the house's would put the vehicle
  // outside any other site.
  Level_Data* rec = CurrentLevelData();
  GameObject* player = PlayerMain.Get();
  if (!rec || !player) return;
  Transform* rp = rec->resetPosition.Get();
  if (!rp) return;
  player->transform()->SetPosition(rp->position());
  player->transform()->SetRotation(rp->rotation());
}

void GSF_GameController::ChangePlayer(const std::string& p_Name) {
  bs::ScreenFader::FadeIn(1.0f);
  StartCoroutine(ChangePlayerDelay(p_Name));
}

bs::Routine GSF_GameController::ChangePlayerDelay(std::string player_Name) {
  if (GameObject* p = PlayerMain.Get()) p->SetName(player_Name);
  co_await bs::WaitForSeconds(2.0f);
  if (player_Name == "Crane") {
    Show(simpleControls, true);
    Show(cranControls, true);
    Show(car_Cam, true);
    Show(mainCam, false);
  } else if (player_Name == "Truck2") {
    Show(simpleControls, true);
    Show(mainCam, true);
    // The framing comes from the house's record of this level number, as the swap always had.
    GameObject* player = PlayerMain.Get();
    Level_Data* house = HouseLevelData();
    AimChaseCamera(mainCam.Get(), player ? player->transform() : nullptr,
                   house ? StatsOf(*house) : nullptr, false);
  }
  HandControlToPlayer();
  bs::ScreenFader::FadeOut(1.0f);
}

// --- Objectives and outcome ----------------------------------------------------------------

void GSF_GameController::ActivateFinishPoint() {
  Level_Data* rec = CurrentLevelData();
  if (!rec) return;
  auto& objs = rec->Objectives;
  const int n = FinishCount;
  const int count = static_cast<int>(objs.size());

  if (PrefKeys::DestroyMap.Get() == 1) {
    if (n - 1 >= 0 && n - 1 < count) {
      if (GameObject* fp = objs[n - 1].FinishPoint.Get())
        if (auto* marker = fp->GetComponent<bs::MinimapMarker>()) bs::Destroy(marker);
    }
  } else {
    PrefKeys::DestroyMap.Set(1);
  }

  if (n == 0) {
    if (count > 0 && objs[0].FinishPoint) {
      Show(objs[0].FinishPoint, true);
      currentObj = objs[0].FinishPoint;
    }
  } else if (n == count) {
    Show(objs[n - 1].FinishPoint, false);
  } else if (n < count) {
    Show(objs[n - 1].FinishPoint, false);
    Show(objs[n].FinishPoint, true);
    currentObj = objs[n].FinishPoint.Get();
  }
  ++FinishCount;
}

void GSF_GameController::OnLevelCheck() {
  GameManager& gm = GameManager::Instance();
  ObjectivesLeft = gm.Objectives;
  // A site outside the table falls back on the house's records here, as the level check has
  // always done; the objective step itself does nothing then.
  Level_Data* rec = FindLevelMode(SelectedMode()) ? CurrentLevelData() : HouseLevelData();
  const bool hasObjectives = rec && !rec->Objectives.empty();
  const bool lost = gm.GameStatus == "Loose";

  if (gm.Objectives > 0 && !lost) {
    if (hasObjectives)
      ActivateFinishPoint();
    else
      Log::Warning("No Objectives have been defined in the inspector !");
    return;
  }
  if (gm.Objectives == 0) {
    if (hasObjectives)
      ActivateFinishPoint();
    else
      Log::Warning("No Objectives have been defined in the inspector !");
    if (rec && rec->GiveReward) GiveRewards();
    DisableAudio();
    PlayEffect(SFX_Elements.LevelCompleteSFX);
    StartCoroutine(OnLevelStatus());
    return;
  }
  if (lost) {
    DisableAudio();
    PlayEffect(SFX_Elements.LevelFailedSFX);
    StartCoroutine(OnLevelStatus());
  }
}

void GSF_GameController::GameTimer() {
  if (TimerPaused) return;
  GameManager& gm = GameManager::Instance();
  const bool lost = gm.GameStatus == "Loose";
  if (LevelTime >= 0 && !lost && gm.Objectives > 0) LevelTime -= 1;
  const int whole = static_cast<int>(LevelTime);
  SetText(Game_Elements.Timer_txt, FormatClock(whole));
  if (LevelTime > 0 && LevelTime <= 15) {
    if (bs::Text* t = Game_Elements.Timer_txt.Get()) t->color = bs::Color(1, 0, 0, 1);
    Show(SFX_Elements.CountDown, true);
    if (gm.Objectives <= 0) Show(SFX_Elements.CountDown, false);
  } else if (LevelTime == 0 && !lost && gm.Objectives > 0) {
    Show(SFX_Elements.CountDown, false);
    gm.GameLoose();
  }
}

bs::Routine GSF_GameController::OnLevelStatus() {
  co_await bs::WaitForSeconds(DelayTime);
  CancelInvoke();
  Show(SFX_Elements.CountDown, false);
  GameManager& gm = GameManager::Instance();
  const int mode = SelectedMode();
  const LevelMode* m = FindLevelMode(mode);
  if (gm.GameStatus == "Loose") {
    Show(Game_Elements.LevelFailed, true);
    if (m) Progression(m->loseTitle + std::to_string(Current) + " Lose");
    bs::Time::SetTimeScale(0);
    co_return;
  }
  UpdateLevel();
  if (m && Current >= lockedmode) {
    if (Current == PlayableLevels) Show(Game_Elements.FinalComplete, true);
    if (m->unlock) m->unlock->Set(1);
    // The house's certificate comes with its last level, the other sites' with the unlock.
    if (mode != 0 || Current == PlayableLevels) m->certificate->Set(1);
  }
  Show(Game_Elements.LevelComplete, true);
  StartCoroutine(EnableStar());
}

bs::Routine GSF_GameController::EnableStar() {
  co_await bs::WaitForSeconds(0.1f);
  const size_t first = GameManager::Instance().CurrentLevel <= 5 ? 0 : 3;
  for (size_t i = first; i < first + 3; ++i) {
    if (i < levelCompletionStars.size()) Show(levelCompletionStars[i], true);
    co_await bs::WaitForSeconds(1.0f);
  }
  const int mode = SelectedMode();
  if (const LevelMode* m = FindLevelMode(mode))
    Progression(m->winTitle + std::to_string(Current) + (mode == 0 ? "Win" : " Win"));
  bs::Time::SetTimeScale(0);
}

void GSF_GameController::UpdateLevel() {
  const int mode = SelectedMode();
  const LevelMode* m = FindLevelMode(mode);
  if (!m) return;
  if (mode == 0) {
    SaveData* save = SaveData::Instance.get();
    if (save && Current == save->Level && Current < PlayableLevels) {
      save->Level = Current + 1;
      GSF_SaveLoad::SaveProgress();
    }
    return;
  }
  if (!m->progress) return;
  const int stored = m->progress->Get();
  if (Current == stored + 1 && Current < PlayableLevels) m->progress->Set(stored + 1);
}

void GSF_GameController::DisableAudio() {
  for (auto& loop : SFX_Elements.BGMusicLoops) Show(loop, false);
}

void GSF_GameController::GiveRewards() {
  Level_Data* rec = CurrentLevelData();
  size_t entries = 0;
  if (rec)
    for (const Reward_Data& band : rec->RewardLevels)
      entries = std::max(entries, band.RewardInfo.size());
  if (entries == 0) {
    Log::Error("No rewards have been defined in the inspector !");
    return;
  }
  for (size_t i = 0; i < entries; ++i) {
    int amount = CalculateRewardAmount(static_cast<int>(i));
    Log::Info("Reward # " + std::to_string(i) + "-> " + std::to_string(amount) + " " +
              RewardTypeName(rewardType_));
  }
}

int GSF_GameController::CalculateRewardAmount(int index) {
  // Only the bands of the level being played, and within a band only the entries it has: a
  // table shorter than the level number must not be read past its end.
  Level_Data* rec = CurrentLevelData();
  if (!rec) return reward;
  const int limit = rec->Minutes * 60 + rec->Seconds;
  TimePerct = limit > 0 ? LevelTime / static_cast<float>(limit) * 100.0f : 0.0f;
  const int share = static_cast<int>(std::floor(TimePerct));
  for (const Reward_Data& band : rec->RewardLevels) {
    if (band.MinTime <= share && share <= band.MaxTime && index >= 0 &&
        index < static_cast<int>(band.RewardInfo.size())) {
      reward = band.RewardInfo[index].RewardAmount;
      rewardType_ = band.RewardInfo[index].RewardType;
    }
  }
  Rewardamount = reward;
  return reward;
}

// --- Screens and buttons -------------------------------------------------------------------

void GSF_GameController::InstructionShow() {
  Show(instruction_Box, true);
  if (FindLevelMode(SelectedMode())) {
    if (Level_Data* rec = CurrentLevelData())
      if (LevelStats* st = StatsOf(*rec)) SetText(instrctions, st->level_Instructions);
  }
  Invoke("CancelInstructionBtn", 2.5f);
}

void GSF_GameController::CancelInstructionBtn() {
  Show(cancelInsBtn, true);
}

void GSF_GameController::CancelInstruction() {
  AdsCall("ShowInterstitial");
  bs::Time::SetTimeScale(1);
  SetText(instrctions, " ");
  Show(instruction_Box, false);

  const int mode = SelectedMode();
  const int level = GameManager::Instance().CurrentLevel;
  if (((mode == 1 || mode == 3) && level == 1) || (mode == 8 && level == 2)) {
    Show(swipeImg, true);
    Invoke("SwipeImgOff", 4.0f);
  }
  float opening = 0;
  if (mode == 0 && level == 10) opening = 7;
  if ((mode == 1 || mode == 2) && level == 11) opening = 4;
  if (opening > 0) {
    bs::OpArg arg = bs::OpArg::Float(opening);
    if (!CallOnFirst("ParkingPoint", "LastLevelStart", &arg))
      Log::Warning("No ParkingPoint for the last level's opening in the inspector !");
  }
}

void GSF_GameController::SwipeImgOff() {
  Show(swipeImg, false);
}

void GSF_GameController::HelpBoxAct() {
  Show(helpBox, true);
  bs::Time::SetTimeScale(0);
}

void GSF_GameController::CancelHelpBox() {
  bs::Time::SetTimeScale(1);
  Show(helpBox, false);
}

void GSF_GameController::CancelImg() {
  Show(storyImg_2, false);
  Show(storyImg_1, false);
  if (GameObject* d = storyDialog.Get()) {
    if (Transform* child = FirstChild(d->transform()))
      if (auto* t = child->gameObject()->GetComponent<bs::Text>()) t->text = " ";
    d->SetActive(false);
  }
  InstructionShow();
}

void GSF_GameController::ShowInstruction() {
  // Types the current objective's instruction; it leaves the objective cursor alone, since
  // moving it here would make the next objective step skip one.
  Level_Data* rec = CurrentLevelData();
  if (!rec) return;
  const int i = FinishCount - 1;
  if (i < 0 || i >= static_cast<int>(rec->Objectives.size())) return;
  StartCoroutine(TypeInstruction(rec->Objectives[i].Instruction));
}

bs::Routine GSF_GameController::TypeInstruction(std::string text) {
  SetText(Game_Elements.InstructionText, "");
  co_await bs::WaitForSeconds(1.0f);
  std::string shown;
  for (char ch : text) {
    shown += ch;
    SetText(Game_Elements.InstructionText, shown);
    co_await bs::WaitForSeconds(0.05f);
  }
}

void GSF_GameController::PauseGame() {
  AdsCall("HideBanner");
  AdsCall("ShowInterstitial");
  bs::Time::SetTimeScale(0);
  bs::AudioListener::pause = true;
}

void GSF_GameController::ResumeGame() {
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
}

void GSF_GameController::RetryLevel() {
  AdsCall("ShowInterstitial");
  StartCoroutine(LoadScene_Retry());
}

void GSF_GameController::NextLevel() {
  if (Current == PlayableLevels) return;
  GameManager::Instance().CurrentLevel += 1;
  StartCoroutine(LoadScene());
}

void GSF_GameController::MainMenu() {
  AdsCall("ShowInterstitial");
  StartCoroutine(LoadScene_mainmenu());
}

void GSF_GameController::Click_Sky(int i) {
  if (i < 0 || i >= static_cast<int>(Skyboxes.size())) return;
  bs::RenderSettings::skybox = Skyboxes[i];
}

bs::Routine GSF_GameController::LoadScene_Retry() {
  Show(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(7.0f);
  bs::SceneManager::LoadScene(bs::SceneManager::GetActiveScene().buildIndex());
}

bs::Routine GSF_GameController::LoadScene() {
  AdsCall("ShowInterstitial");
  Show(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(7.0f);
  bs::SceneManager::LoadScene(SceneName(NextScene));
}

bs::Routine GSF_GameController::LoadScene_mainmenu() {
  Show(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(7.0f);
  bs::SceneManager::LoadScene(SceneName(PreviousScene));
}

// --- Scene file ----------------------------------------------------------------------------

BS_REGISTER_COMPONENT(GSF_GameController) {
  using C = GSF_GameController;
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
