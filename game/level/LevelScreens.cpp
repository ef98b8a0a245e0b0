// The in-level screens and their buttons: the instruction box with its hints and the openings
// of a site's closing level, help, pause and resume, the sky choice, and the outcome panels'
// retry, next level and main menu with their loading waits.
#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "game/core/AdHook.h"
#include "game/core/BackKey.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoads.h"
#include "game/core/VoicePlayer.h"
#include "game/frontend/SettingsScreen.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelModes.h"
#include "game/level/LevelSupport.h"
#include "game/services/HouseAdView.h"
#include "game/tasks/ParkingPoint.h"

namespace game {

using bs::GameObject;
using bs::Log;
using bs::Transform;
using level::SetText;
using level::Show;

namespace {

struct SiteLevel {
  Site site;
  int level;
};

// The levels that open with the swipe hint once the instruction box is closed.
constexpr std::array kSwipeHintLevels{
    SiteLevel{Site::Hospital, 1},
    SiteLevel{Site::AnimalFarm, 1},
    SiteLevel{Site::Castle, 2},
};

// The closing levels that open with the finished site shown from the side, and for how many
// seconds, before the vehicle is handed over.
struct Opening {
  SiteLevel at;
  float seconds;
};
constexpr std::array kClosingOpenings{
    Opening{{Site::House, 10}, 7.0f},
    Opening{{Site::Hospital, 11}, 4.0f},
    Opening{{Site::PoliceStation, 11}, 4.0f},
};

// The wait behind the loading screen before another scene loads, in real time: the outcome
// panels have frozen game time.
constexpr float kLoadingWaitSeconds = 7.0f;

bool Is(const SiteLevel& at, std::optional<Site> site, int level) {
  return site && at.site == *site && at.level == level;
}

void ShowInterstitial() {
  if (AdPlacements* ads = Ads()) ads->ShowInterstitial();
}

}  // namespace

void GSF_GameController::InstructionShow() {
  Show(instruction_Box, true);
  if (SelectedSite()) {
    if (Level_Data* rec = CurrentLevelData())
      if (LevelStats* st = level::StatsOf(*rec)) {
        SetText(instrctions, st->level_Instructions);
        VoicePlayer::Say(st->level_Instructions);
      }
  }
  Invoke("CancelInstructionBtn", 2.5f);
}

void GSF_GameController::CancelInstructionBtn() {
  Show(cancelInsBtn, true);
}

void GSF_GameController::CancelInstruction() {
  ShowInterstitial();
  bs::Time::SetTimeScale(1);
  SetText(instrctions, " ");
  Show(instruction_Box, false);
  SayCurrentObjective();

  const std::optional<Site> site = SelectedSite();
  const int level = GameManager::Instance().CurrentLevel;
  for (const SiteLevel& at : kSwipeHintLevels) {
    if (!Is(at, site, level)) continue;
    Show(swipeImg, true);
    Invoke("SwipeImgOff", 4.0f);
    break;
  }
  for (const Opening& o : kClosingOpenings) {
    if (!Is(o.at, site, level)) continue;
    ParkingPoint* opener = nullptr;
    for (ParkingPoint* p : bs::FindObjectsOfType<ParkingPoint>())
      if (p->isActiveAndEnabled()) {
        opener = p;
        break;
      }
    if (opener)
      opener->LastLevelStart(o.seconds);
    else
      Log::Warning("No ParkingPoint for the last level's opening in the inspector !");
    break;
  }
}

void GSF_GameController::SwipeImgOff() {
  Show(swipeImg, false);
}

void GSF_GameController::HelpBoxAct() {
  Show(helpBox, true);
  bs::Time::SetTimeScale(0);
  VoicePlayer::Say(level::PanelLine(helpBox.Get()));
}

void GSF_GameController::SayCurrentObjective() {
  Level_Data* rec = CurrentLevelData();
  const int i = FinishCount - 1;
  if (rec && i >= 0 && i < static_cast<int>(rec->Objectives.size()))
    VoicePlayer::Say(rec->Objectives[i].Instruction);
}

void GSF_GameController::Update() {
  // A gamepad's Start button pauses as the back key does.
  if (BackKeyPressed() || bs::Input::GetKeyDown(bs::KeyCode::JoystickButton7)) OnBackKey();
}

void GSF_GameController::OnBackKey() {
  // A full-screen ad card has the screen; its own close button goes first.
  if (HouseAdView* ads = HouseAdView::Instance(); ads && ads->holding()) return;
  // The back key never leaves a level by itself: it opens the pause panel, whose buttons do.
  // Over the outcome and loading panels it does nothing; they have their own buttons.
  if (level::IsShown(LoadingScreen) || level::IsShown(Game_Elements.LoadingScreen) ||
      level::IsShown(Game_Elements.LevelComplete) || level::IsShown(Game_Elements.LevelFailed))
    return;
  if (SettingsScreen* s = SettingsScreen::Shown()) {
    s->gameObject()->SetActive(false);
    return;
  }
  if (level::IsShown(Game_Elements.GameExit)) {
    Show(Game_Elements.GameExit, false);
    return;
  }
  if (level::IsShown(helpBox)) {
    CancelHelpBox();
    return;
  }
  if (level::IsShown(Game_Elements.PauseMenu)) {
    ResumeGame();
    Show(Game_Elements.PauseMenu, false);
    return;
  }
  PauseGame();
  Show(Game_Elements.PauseMenu, true);
}

void GSF_GameController::CancelHelpBox() {
  bs::Time::SetTimeScale(1);
  Show(helpBox, false);
}

void GSF_GameController::CancelImg() {
  Show(storyImg_2, false);
  Show(storyImg_1, false);
  if (GameObject* d = storyDialog.Get()) {
    if (Transform* child = level::FirstChild(d->transform()))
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
  if (AdPlacements* ads = Ads()) {
    ads->HideBanner();
    ads->ShowInterstitial();
  }
  bs::Time::SetTimeScale(0);
  bs::AudioListener::pause = true;
}

void GSF_GameController::ResumeGame() {
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
}

void GSF_GameController::RetryLevel() {
  ShowInterstitial();
  StartCoroutine(LoadScene_Retry());
}

void GSF_GameController::NextLevel() {
  if (Current == PlayableLevels) return;
  GameManager::Instance().CurrentLevel += 1;
  StartCoroutine(LoadScene());
}

void GSF_GameController::MainMenu() {
  ShowInterstitial();
  StartCoroutine(LoadScene_mainmenu());
}

void GSF_GameController::Click_Sky(int i) {
  if (i < 0 || i >= static_cast<int>(Skyboxes.size())) return;
  bs::RenderSettings::skybox = Skyboxes[i];
}

bs::Routine GSF_GameController::LoadScene_Retry() {
  Show(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(kLoadingWaitSeconds);
  SceneRequest load = SceneRequest::Index(bs::SceneManager::GetActiveScene().buildIndex());
  co_await bs::NextFrame();
  if (load.Failed()) BackFromFailedLoad();
}

bs::Routine GSF_GameController::LoadScene() {
  ShowInterstitial();
  Show(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(kLoadingWaitSeconds);
  SceneRequest load = SceneRequest::Named(SceneName(NextScene));
  co_await bs::NextFrame();
  if (load.Failed()) {
    // The next level was never entered: retry plays the one that was won, not the next.
    GameManager::Instance().CurrentLevel = Current;
    BackFromFailedLoad();
  }
}

bs::Routine GSF_GameController::LoadScene_mainmenu() {
  Show(LoadingScreen, true);
  co_await bs::WaitForSecondsRealtime(kLoadingWaitSeconds);
  SceneRequest load = SceneRequest::Named(SceneName(PreviousScene));
  co_await bs::NextFrame();
  if (load.Failed()) BackFromFailedLoad();
}

void GSF_GameController::BackFromFailedLoad() {
  Show(LoadingScreen, false);
  bs::Time::SetTimeScale(1);
  bs::AudioListener::pause = false;
  bs::Log::Warning("The screen asked for could not be opened; the level's buttons are back");
}

}  // namespace game
