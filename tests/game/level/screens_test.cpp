// The in-level screens and buttons: instruction box, hints, help, pause, the loading waits,
// the sky, and the small interface components.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AdHook.h"
#include "game/level/Counter.h"
#include "game/level/GameTutorial.h"
#include "game/level/HandImage.h"
#include "game/level/OnEnableDisable.h"
#include "game/level/PlayerCanvas.h"
#include "game/level/TurnOnText.h"
#include "game/level/UIPanel.h"
#include "game/tasks/ParkingPoint.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

using ScreensTest = LevelTest;

// Plays fixture levels inside the test process and checks which screens, texts and cameras show
// after a button press or a controller call. A test starts a level with StartLevel, acts, moves
// the clock with Run, and checks just before and just after the moment a wait should end. Time
// scale, the sound pause, the ad hook, the scene list and GameManager are shared by the whole
// process, so some tests set or restore them by hand. Press fires a button's click event directly,
// without pointer input, and a failed assertion in it ends only Press, not the calling test.
void Press(bs::GameObject* go) {
  ASSERT_NE(go, nullptr);
  auto* b = go->GetComponent<bs::Button>();
  ASSERT_NE(b, nullptr);
  b->onClick.Invoke();
}

TEST_F(ScreensTest, InstructionBoxOpensWithTheLevelsTextAndItsCloseButtonComesLater) {
  StartLevel(1, 4);
  EXPECT_TRUE(Active("Canvas/InstructionBox"));
  EXPECT_EQ(TextOf("Canvas/InstructionBox/Text"), "Hospital level 4: finish every job.");
  // The two runs bracket the close button's arrival: still hidden at 2.3 s, shown by 2.7 s.
  Run(2.3);
  EXPECT_FALSE(Active("Canvas/InstructionBox/CloseButton"));
  Run(0.4);
  EXPECT_TRUE(Active("Canvas/InstructionBox/CloseButton"));

  // Whatever froze the game meanwhile (an ad, the help), closing the box sets time running.
  bs::Time::SetTimeScale(0);
  Press(Obj("Canvas/InstructionBox/CloseButton"));
  EXPECT_FALSE(Active("Canvas/InstructionBox"));
  // Closing leaves a single space in the text, not an empty string, so the comparison has to be
  // with " ".
  EXPECT_EQ(TextOf("Canvas/InstructionBox/Text"), " ");
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
}

// The hint depends on site and level together: site 8 shows it on level 2 and not on level 1,
// while sites 1 and 3 show it on level 1. It appears when the instruction box is closed, and goes
// between 3.9 s and 4.1 s later.
TEST_F(ScreensTest, SwipeHintOnTheFirstLevelsThatNeedIt) {
  struct Case {
    int mode, level;
    bool hint;
  } cases[] = {{1, 1, true},  {3, 1, true},  {8, 2, true},
               {8, 1, false}, {1, 2, false}, {0, 1, false}};
  for (const Case& k : cases) {
    GSF_GameController* c = StartLevel(k.mode, k.level);
    // The hint is checked straight after this call with no frame run between, so closing the box
    // has to switch it on at once.
    c->CancelInstruction();
    EXPECT_EQ(Active("Canvas/SwipeImg"), k.hint) << k.mode << "/" << k.level;
    if (!k.hint) continue;
    Run(3.9);
    EXPECT_TRUE(Active("Canvas/SwipeImg"));
    Run(0.2);
    EXPECT_FALSE(Active("Canvas/SwipeImg"));
  }
}

TEST_F(ScreensTest, HelpBoxStopsTimeUntilClosed) {
  GSF_GameController* c = StartLevel(0, 1);
  c->HelpBoxAct();
  EXPECT_TRUE(Active("Canvas/HelpBox"));
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  // The text is read after time has stopped, so any tick during the next 3 s would show as a
  // difference.
  std::string shown = TextOf("Canvas/Timer/TimerText");
  Run(3);
  EXPECT_EQ(TextOf("Canvas/Timer/TimerText"), shown);  // the countdown runs on game time
  c->CancelHelpBox();
  EXPECT_FALSE(Active("Canvas/HelpBox"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
}

// No frames run between a press and its checks: the time scale, the sound pause and the menu must
// all change within the click itself.
TEST_F(ScreensTest, PauseAndResumeThroughTheScenesButtons) {
  StartLevel(0, 3);
  Press(Obj("Canvas/PauseButton"));
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_TRUE(bs::AudioListener::pause);
  EXPECT_TRUE(Active("Canvas/PauseMenu"));
  Press(Obj("Canvas/PauseMenu/ResumeButton"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);
  EXPECT_FALSE(Active("Canvas/PauseMenu"));
}

TEST_F(ScreensTest, StoryDialogCloseClearsItAndReopensTheInstructions) {
  GSF_GameController* c = StartLevel(0, 2);
  // Closing the box first blanks its text, so the check at the end proves that CancelImg writes
  // the level's text again and does not merely show the box.
  c->CancelInstruction();
  EXPECT_FALSE(Active("Canvas/InstructionBox"));
  c->CancelImg();
  EXPECT_FALSE(Active("Canvas/StoryImg1"));
  EXPECT_FALSE(Active("Canvas/StoryImg2"));
  EXPECT_FALSE(Active("Canvas/StoryDialog"));
  EXPECT_EQ(TextOf("Canvas/StoryDialog/Text"), " ");
  EXPECT_TRUE(Active("Canvas/InstructionBox"));
  EXPECT_EQ(TextOf("Canvas/InstructionBox/Text"), "House level 2: finish every job.");
}

TEST_F(ScreensTest, TypedInstructionSpellsTheCurrentObjectiveAndKeepsTheCursor) {
  GSF_GameController* c = StartLevel(0, 3);
  GameManager::Instance().TaskComplete();  // objective 2 is current
  c->ShowInstruction();
  EXPECT_EQ(TextOf("Canvas/InstructionText"), "");
  // Typing is reckoned as a 1 s wait and then 0.05 s a letter, so 1.16 s lands a few letters into
  // the text. The full text has 15 letters and needs about 0.75 s, which the later 2 s run covers
  // amply.
  Run(1.0 + 0.05 * 3 + 0.01);
  std::string partial = TextOf("Canvas/InstructionText");
  EXPECT_FALSE(partial.empty());
  EXPECT_LT(partial.size(), std::string("Job 2 of House3").size());
  // rfind with position 0 can match only at the start, so this checks that the partial text is a
  // prefix of the full one.
  EXPECT_EQ(std::string("Job 2 of House3").rfind(partial, 0), 0u);
  Run(2.0);
  EXPECT_EQ(TextOf("Canvas/InstructionText"), "Job 2 of House3");
  // Showing the text must not move the objective cursor. If it did, the next report would pass
  // over FP3.
  EXPECT_EQ(c->FinishCount, 2);
  GameManager::Instance().TaskComplete();
  EXPECT_TRUE(Active("Levels/House3/FP3"));  // no objective was skipped
}

TEST_F(ScreensTest, SkyChoiceTakesTheSkyboxByIndex) {
  GSF_GameController* c = StartLevel(0, 1);
  // Two skies make index 1 the last valid one and 5 clearly out of range.
  ASSERT_EQ(c->Skyboxes.size(), 2u);
  c->Click_Sky(1);
  EXPECT_EQ(bs::RenderSettings::skybox, c->Skyboxes[1]);
  c->Click_Sky(5);  // no such sky: the current one stays
  EXPECT_EQ(bs::RenderSettings::skybox, c->Skyboxes[1]);
}

TEST_F(ScreensTest, RetryAfterALossWaitsInRealTimeThenReloads) {
  GSF_GameController* c = StartLevel(0, 1);
  GameManager::Instance().GameLoose();
  Run(c->DelayTime + 0.1);
  // Time is frozen after a loss, so a wait on game time would never end. The reload can come only
  // if the loading wait runs on real time.
  ASSERT_EQ(bs::Time::timeScale(), 0.0f);
  // The id is kept because the reload destroys this controller; afterwards c must not be used, and
  // Controller() finds the new one.
  const bs::ObjectId before = c->id();
  Press(Obj("Canvas/LevelFailed/RetryButton"));
  EXPECT_TRUE(Active("Canvas/LoadingScreen"));
  // The reload is bracketed: at 6.8 s the old controller is still there, at 7.2 s a new one has
  // taken its place.
  Run(6.8);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Controller()->id(), before);
  EXPECT_TRUE(Active("Canvas/LoadingScreen"));
  Run(0.4);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_NE(Controller()->id(), before);
  EXPECT_EQ(engine().activeScene().name(), "GamePlay");
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_EQ(Controller()->Current, 1);
  EXPECT_FALSE(Active("Canvas/LoadingScreen"));
}

TEST_F(ScreensTest, NextLevelRaisesTheLevelAndLoadsTheNextScene) {
  GSF_GameController* c = StartLevel(0, 3);
  for (int i = 0; i < 3; ++i) GameManager::Instance().TaskComplete();
  // Six seconds cover the outcome delay and the stars, after which the game stands frozen as the
  // next line requires.
  Run(6);
  ASSERT_EQ(bs::Time::timeScale(), 0.0f);
  Press(Obj("Canvas/LevelComplete/NextButton"));
  // The level number goes up on the press, before the loading wait. The reloaded scene then starts
  // the level it finds there, which is why Current is 4 below.
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 4);
  EXPECT_TRUE(Active("Canvas/LoadingScreen"));
  Run(7.2);
  ASSERT_NE(Controller(), nullptr);
  // The old pointer is only compared here, never followed, since its controller went with the old
  // scene.
  EXPECT_NE(Controller(), c);
  EXPECT_EQ(Controller()->Current, 4);
  EXPECT_TRUE(Active("Levels/House4"));
}

TEST_F(ScreensTest, NextLevelOnTheSitesLastLevelDoesNothing) {
  GSF_GameController* c = StartLevel(1, 11);
  for (int i = 0; i < 3; ++i) GameManager::Instance().TaskComplete();
  Run(6);
  const bs::ObjectId before = c->id();
  c->NextLevel();
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 11);
  EXPECT_FALSE(Active("Canvas/LoadingScreen"));
  // Eight seconds is longer than the loading wait of about 7 s, so a load started by mistake would
  // have happened by now.
  Run(8);
  EXPECT_EQ(Controller()->id(), before);
}

TEST_F(ScreensTest, MainMenuButtonLoadsThePreviousScene) {
  GSF_GameController* c = StartLevel(0, 3);
  GameManager::Instance().GameLoose();
  Run(c->DelayTime + 0.1);
  Press(Obj("Canvas/LevelFailed/MenuButton"));
  // The same wait as for a retry: still in the level at 6.9 s, in the menu by 7.2 s.
  Run(6.9);
  EXPECT_EQ(engine().activeScene().name(), "GamePlay");
  Run(0.3);
  EXPECT_EQ(engine().activeScene().name(), "MainMenu");
}

// ShowInstruction(n) means that the control taught by message n was used, and it counts only while
// that message is on screen. Each accepted call hides the message and starts a wait of about 3 s,
// which ends in the next message or, after the last one, in a completed objective.
TEST_F(ScreensTest, TutorialTakesOnlyTheControlOfTheMessageShowing) {
  StartLevel(0, 2);  // one objective: the tutorial is it
  bs::GameObject* host = bs::GameObject::Create("Tutorial");
  bs::GameObject* panel = bs::GameObject::Create("MsgPanel");
  panel->SetActive(false);
  std::vector<bs::GameObject*> msgs;
  auto* t = host->AddComponent<GameTutorial>();
  for (int i = 1; i <= 3; ++i) {
    msgs.push_back(bs::GameObject::Create("Msg" + std::to_string(i)));
    msgs.back()->SetActive(false);
    t->Instruction.push_back(msgs.back());
  }
  t->MsgPanel = panel;
  // The messages and the panel are filled in before this frame, because the tutorial shows its
  // first message during it.
  engine().RunFrames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(msgs[0]->activeSelf());

  t->ShowInstruction(2);  // message 1 is showing: ignored
  EXPECT_TRUE(msgs[0]->activeSelf());
  EXPECT_TRUE(t->waitingForControl());

  t->ShowInstruction(1);
  EXPECT_FALSE(msgs[0]->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  // Message 1 is gone and message 2 has not come yet. Were this call accepted, message 2 would not
  // be waiting on screen 3.1 s later.
  t->ShowInstruction(2);  // nothing shows yet: ignored
  Run(3.1);
  EXPECT_TRUE(msgs[1]->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  t->ShowInstruction(2);
  Run(3.1);
  t->ShowInstruction(3);
  // Level 2 has one objective, so the count stays at 1 through the wait after message 3: still 1
  // at 2.9 s, 0 by 3.1 s.
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  Run(2.9);
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  Run(0.2);
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  Run(6);
  // The tutorial's objective was the level's last, so finishing it leads to the ordinary win.
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
}

TEST_F(ScreensTest, SmallInterfaceComponents) {
  StartLevel(0, 3);

  // The hand hint goes after 4 s.
  bs::GameObject* hand = bs::GameObject::Create("Hand");
  hand->SetActive(false);
  auto* hi = bs::GameObject::Create("HandHint")->AddComponent<HandImage>();
  hi->hand = hand;
  // The hint turns the hand on in its first frame, so hand is assigned and switched off before
  // that.
  engine().RunFrames(1);
  EXPECT_TRUE(hand->activeSelf());
  Run(3.8);
  EXPECT_TRUE(hand->activeSelf());
  Run(0.4);
  EXPECT_FALSE(hand->activeSelf());

  // Toggling twice leaves the animator's "Open" false.
  bs::GameObject* pgo = bs::GameObject::Create("Panel");
  auto* anim = pgo->AddComponent<bs::Animator>();
  // The animator is built in code and has no controller asset behind it, so the parameter the
  // panel toggles is added by hand.
  anim->parameters.push_back({"Open", false});
  auto* ui = pgo->AddComponent<UIPanel>();
  ui->hasAnimation = true;
  engine().RunFrames(1);
  ui->TogglePanel();
  EXPECT_TRUE(anim->GetBool("Open"));
  ui->TogglePanel();
  EXPECT_FALSE(anim->GetBool("Open"));
  EXPECT_FALSE(ui->isOpen());

  // The player canvas fades its group out and back.
  bs::GameObject* cgo = bs::GameObject::Create("PlayerUI");
  auto* group = cgo->AddComponent<bs::CanvasGroup>();
  auto* pc = cgo->AddComponent<PlayerCanvas>();
  pc->playerUICanvasGroup = group;
  // Instance() has to give the new canvas at once; no frame has run since the component was added.
  EXPECT_EQ(PlayerCanvas::Instance(), pc);
  PlayerCanvas::Instance()->DisablePlayerUI();
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  PlayerCanvas::Instance()->EnablePLayerUI();
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);

  // The counter completes one task.
  auto* counter = bs::GameObject::Create("Counter")->AddComponent<Counter>();
  counter->Complete();
  // Level 3 starts with three objectives, so one completion leaves two and moves the level on to
  // its second finish point.
  EXPECT_EQ(GameManager::Instance().Objectives, 2);
  EXPECT_TRUE(Active("Levels/House3/FP2"));
}

TEST_F(ScreensTest, EnableAndDisableEventsFire) {
  StartLevel(0, 3);
  bs::GameObject* go = bs::GameObject::Create("Events");
  // The object is inactive while the listeners are attached, so its first activation is already
  // counted.
  go->SetActive(false);
  auto* ev = go->AddComponent<OnEnableDisable>();
  int on = 0, off = 0;
  ev->onEnableEvent.AddListener([&on] { ++on; });
  ev->onDisableEvent.AddListener([&off] { ++off; });
  go->SetActive(true);
  EXPECT_EQ(on, 1);
  go->SetActive(false);
  EXPECT_EQ(off, 1);
  go->SetActive(true);
  // Disabling the component alone, with its object still active, must fire the disable event too.
  // That makes two of each: on at both activations, off at the deactivation and here.
  ev->SetEnabled(false);
  EXPECT_EQ(on, 2);
  EXPECT_EQ(off, 2);
}

TEST_F(ScreensTest, ButtonLabelFollowsTheButton) {
  StartLevel(0, 3);
  for (bool enabled : {true, false}) {
    bs::GameObject* b = bs::GameObject::Create("Locked");
    // Everything is assembled on an inactive object, so the button's state and the label are in
    // place when TurnOnText first becomes active.
    b->SetActive(false);
    auto* button = b->AddComponent<bs::Button>();
    button->SetEnabled(enabled);
    bs::GameObject* label = bs::GameObject::Create("Label");
    label->transform()->SetParent(b->transform());
    auto* text = label->AddComponent<bs::Text>();
    b->AddComponent<TurnOnText>();
    b->SetActive(true);
    EXPECT_EQ(text->enabled(), enabled);
  }
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

// The opening belongs to particular site and level pairs: level 11 opens with it on site 1 but not
// on site 4, and on site 0 level 10 does while level 9 does not.
TEST_F(ScreensTest, LastLevelsOpenWithTheParkingPointsShow) {
  struct Case {
    int mode, level;
    bool opening;
    float seconds;
  } cases[] = {{0, 10, true, 7}, {1, 11, true, 4}, {4, 11, false, 0}, {0, 9, false, 0}};
  for (const Case& k : cases) {
    GSF_GameController* c = StartLevel(k.mode, k.level);
    bs::GameObject* fp = c->currentObj.Get();
    // The opening works through the current objective's finish point, so the test hangs its own
    // ParkingPoint there, with the side camera and a marker object to watch.
    ASSERT_NE(fp, nullptr);
    bs::GameObject* livers = bs::GameObject::Create("Livers1");
    livers->SetActive(false);
    auto* pp = fp->AddComponent<ParkingPoint>();
    pp->sideCamera1 = Obj("Cameras/SideCamera");
    pp->livers1 = livers;
    // The player's camera and controls are switched on first, so the checks can see the camera go
    // off for the opening and come back after it.
    Obj("Cameras/CarCam")->SetActive(true);
    Obj("Canvas/Controls/SimpleControls")->SetActive(true);
    c->CancelInstruction();
    EXPECT_EQ(Active("Cameras/SideCamera"), k.opening) << k.mode << "/" << k.level;
    EXPECT_EQ(livers->activeSelf(), k.opening);
    EXPECT_EQ(Active("Cameras/CarCam"), !k.opening);
    if (!k.opening) continue;
    // The opening holds for its time, then a second of fade, then the player's view is back.
    Run(k.seconds + 0.5);
    // For the 7 s opening this is 7.5 s, inside the fade. Two seconds later, at 9.5 s, both the
    // hold and the fade are over, since they end at about 8 s.
    EXPECT_TRUE(Active("Cameras/SideCamera"));
    Run(2.0);
    EXPECT_FALSE(Active("Cameras/SideCamera"));
    EXPECT_TRUE(Active("Cameras/CarCam"));
    EXPECT_TRUE(Active("Canvas/Controls/SimpleControls"));
    EXPECT_FALSE(livers->activeSelf());
  }
}

TEST_F(ScreensTest, LastLevelWithoutAParkingPointSaysSo) {
  GSF_GameController* c = StartLevel(0, 10);
  // The capture begins after the level has started, so the warning has to come from closing the
  // box.
  bs::LogCapture log;
  c->CancelInstruction();
  EXPECT_TRUE(log.Contains(bs::LogLevel::Warning, "No ParkingPoint"));
  EXPECT_FALSE(Active("Canvas/InstructionBox"));
}

// Records what the level asks of the ad facade, in order.
struct AdRecorder : AdPlacements {
  // One shared list for all kinds of request keeps their order, which separate counters would
  // lose.
  std::vector<std::string> calls;
  void ShowBanner() override { calls.push_back("banner"); }
  void HideBanner() override { calls.push_back("hide banner"); }
  void ShowInterstitial() override { calls.push_back("interstitial"); }
};

// Puts the recorder in place for as long as the object lives. The destructor also runs when an
// assertion leaves the test early, so the facade never keeps a pointer to a destroyed recorder.
struct AdsFilled {
  AdRecorder ads;
  AdsFilled() { SetAds(&ads); }
  ~AdsFilled() { SetAds(nullptr); }
};

TEST_F(ScreensTest, TheScreensAskTheAdFacadeWhenThereIsOne) {
  // The hook has to be set before the level starts, because the first banner is asked for during
  // start-up.
  AdsFilled hook;
  GSF_GameController* c = StartLevel(0, 4);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(hook.ads.calls, std::vector<std::string>{"banner"});
  c->CancelInstruction();
  c->PauseGame();
  c->ResumeGame();
  c->RetryLevel();
  EXPECT_EQ(hook.ads.calls, (std::vector<std::string>{"banner", "interstitial", "hide banner",
                                                      "interstitial", "interstitial"}));
  // Clearing the list lets the next check cover only the two calls that follow.
  hook.ads.calls.clear();
  c->MainMenu();
  c->NextLevel();
  EXPECT_EQ(hook.ads.calls, (std::vector<std::string>{"interstitial", "interstitial"}));
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

// The fixture's build list with one scene's file gone missing.
void BreakScene(const std::string& name) {
  // The list is edited as a copy and then installed whole. The entry keeps its name, so the scene
  // is still listed, but with the file changed and build cleared neither of them leads to it any
  // more.
  std::vector<bs::SceneEntry> list = bs::SceneManager::buildList();
  for (auto& e : list)
    if (e.name == name) {
      e.file = "scenes/NoSuchScene.json";
      e.build = nullptr;
    }
  bs::SceneManager::SetBuildList(list);
}

}  // namespace

// A load behind the loading screen that fails leaves the child on the level's own buttons
// with the game running, never on the loading screen for good with time frozen.
TEST_F(ScreensTest, AFailedLoadAfterTheLoadingWaitBringsTheLevelsButtonsBack) {
  struct Case {
    const char* name;
    const char* broken;  // the scene whose file is missing
    bool win;
    const char* button;
  };
  const Case cases[] = {
      {"menu after a loss", "MainMenu", false, "Canvas/LevelFailed/MenuButton"},
      {"retry after a loss", "GamePlay", false, "Canvas/LevelFailed/RetryButton"},
      {"next level after a win", "GamePlay", true, "Canvas/LevelComplete/NextButton"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Undoes the previous case's broken list. Two of the cases break GamePlay, the scene that
    // StartLevel itself needs, so without this the third case could not start its level.
    InstallFixtureBuildList();
    GameManager::ResetForTests();
    GSF_GameController* c = StartLevel(0, 3);
    ASSERT_NE(c, nullptr);
    if (k.win) {
      for (int i = 0; i < 3; ++i) GameManager::Instance().TaskComplete();
      Run(6);
    } else {
      GameManager::Instance().GameLoose();
      Run(c->DelayTime + 0.1);
    }
    ASSERT_EQ(bs::Time::timeScale(), 0.0f);
    // Setting the pause by hand makes the later check meaningful: the failed load has to clear it,
    // not just find it clear.
    bs::AudioListener::pause = true;  // as the outcome's pause of sound leaves it
    const bs::ObjectId before = c->id();
    // The scene is broken only now, once the level is loaded, because the broken scene may be the
    // level's own.
    BreakScene(k.broken);
    bs::LogCapture log;
    Press(Obj(k.button));
    // Stops just short of the end of the wait, while the failure has not happened yet and the
    // loading screen must still be up.
    Run(6.9);
    EXPECT_TRUE(Active("Canvas/LoadingScreen"));
    EXPECT_EQ(bs::Time::timeScale(), 0.0f) << "the wait itself runs on real time";
    Run(0.3);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->id(), before) << "the level's scene stays";
    EXPECT_TRUE(log.Contains(bs::LogLevel::Error, "couldn't be loaded"));
    EXPECT_FALSE(Active("Canvas/LoadingScreen"));
    EXPECT_EQ(bs::Time::timeScale(), 1.0f);
    EXPECT_FALSE(bs::AudioListener::pause);
    EXPECT_TRUE(Active(k.win ? "Canvas/LevelComplete" : "Canvas/LevelFailed"))
        << "the panel the child came from is there to choose again";
    // Pressing Next raises the level from 3 to 4 at once, so in the win case the failed load has
    // to take it back to 3.
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 3) << "a level never entered is not current";
    // Both values are process-wide, so they are put back even when a check above has failed and
    // left them changed.
    bs::Time::SetTimeScale(1);
    bs::AudioListener::pause = false;
  }
}

}  // namespace leveltest
