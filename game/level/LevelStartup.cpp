// Start-up of the level: the chosen site's level record, its content shown and its counters
// reset, the effect sound set up, the vehicle spawned and the first objective made current.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/core/AdHook.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/HandedLayout.h"
#include "game/core/Looks.h"
#include "game/core/PrefKeys.h"
#include "game/core/Settings.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelGuide.h"
#include "game/level/LevelModes.h"
#include "game/level/LevelSupport.h"

namespace game {

using bs::GameObject;
using bs::Log;
using level::SetText;
using level::Show;

// The order matters: InitializeLevel hides panels, vehicles and finish points, ActivateLevel then
// fills in the objective count and the clock, and only after that can the first finish point be
// shown and the timer started.
void GSF_GameController::Start() {
  if (AdPlacements* ads = Ads()) ads->ShowBanner();
  GameManager& gm = GameManager::Instance();
  // A "Loose" left from the last play would stop the countdown in GameTimer and make OnLevelStatus
  // open the failed panel after a win.
  gm.GameStatus.clear();
  // The outcome and pause panels stop game time, and retry and next level load a scene without
  // starting it again, so it is restarted here.
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
  bs::Screen::SetSleepTimeout(-1);  // never sleep while a level runs
  settings::Apply();
  // Every drive panel is laid out for the child's hand before the first one shows.
  for (auto* panel :
       {&simpleControls, &cranControls, &excavatorController, &grinderControls, &painterControls})
    HandedLayout::ApplyTo(panel->Get(), settings::LeftHanded());

  // Current stays at the level being played: NextLevel raises the manager's CurrentLevel before
  // its loading wait, and a failed load restores it from Current.
  Current = gm.CurrentLevel;
  StartLevel = gm.CurrentLevel;

  InstructionShow();

  const LevelMode* mode = SelectedLevelMode();
  if (mode) {
    if (Level_Data* rec = CurrentLevelData()) {
      isTimerEnabled = rec->isTimeBased;
      Show(Game_Elements.Timer, isTimerEnabled);
    }
    PlayableLevels = mode->playableLevels;
  }

  if (!gm.Initialized) InitializeGame();
  InitializeLevel();
  // The name passed here must match the one looked up next, since that lookup is how PlayEffect
  // gets its source.
  InitializeAudio(nullptr, "FX_AudioSource");
  FX_AudioSource = GameObject::Find("FX_AudioSource");
  ActivateLevel();
  SpawnPlayer();
  // The paint and sky the child chose in the garage's store.
  ApplyChosenPaint(PlayerMain.Get());
  ApplyChosenSky();

  if (mode) level::Progression(mode->title + std::to_string(Current) + " Start");

  PrefKeys::ResetLevelCounters();
  // The site is dry again: a mud road needs the sprinkler on every play.
  gm.canWater = false;

  // With FinishCount at 0 this shows objective 0 and leaves FinishCount at 1, which is why the
  // current objective is read elsewhere as FinishCount - 1.
  if (Level_Data* rec = CurrentLevelData(); rec && !rec->Objectives.empty()) ActivateFinishPoint();

  SetText(levelText, "LEVEL " + std::to_string(gm.CurrentLevel));

  // Needs LevelTime and the objective count from ActivateLevel. GameTimer takes its second off
  // before writing the text, so a 2:00 level first reads 01:59.
  if (isTimerEnabled) InvokeRepeating("GameTimer", 0.0f, 1.0f);
  LevelGuide::Attach(*this);
}

// The game:: qualifier picks the free function; without it the member would call itself without
// end.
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

  // With no valid site chosen, the panels and vehicles are already hidden, but no record is
  // checked.
  if (!SelectedSite()) return;
  Level_Data* rec = CurrentLevelData();
  if (!rec) {
    Log::Error("No level record for level " + std::to_string(Current) + " of mode " +
               std::to_string(PrefKeys::SelectedMode.Get()) + " in the inspector !");
    return;
  }
  if (!rec->Objectives.empty()) {
    for (size_t i = 0; i < rec->Objectives.size(); ++i) {
      // All finish points start hidden, because ActivateFinishPoint reveals one per step and hides
      // just the one before it.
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
  // OnLevelCheck takes a count of 0 as the win.
  GameManager::Instance().Objectives = static_cast<int>(rec->Objectives.size());
  ObjectivesLeft = GameManager::Instance().Objectives;
  // The limit in seconds: 2 minutes 30 gives 150. CalculateRewardAmount measures what is left
  // against the same sum, so 75 left is 50 percent.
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

// Does nothing when the clip or the source is absent, so a level without SFXController plays on
// without effects.
void GSF_GameController::PlayEffect(const std::shared_ptr<bs::AudioClip>& clip) {
  GameObject* fx = FX_AudioSource.Get();
  if (!fx || !clip) return;
  if (auto* src = fx->GetComponent<bs::AudioSource>()) src->PlayOneShot(clip);
}

}  // namespace game
