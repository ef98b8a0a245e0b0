// Rules of the level that a scene already in the right state cannot show: the waits that run
// on game time (a slowed game waits longer, a frozen one for ever), what start-up hides, and
// what a loss plays and stops.
#include "engine/audio/AudioSource.h"
#include "game/level/GameTutorial.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

using RulesTest = LevelTest;

void Task() {
  GameManager::Instance().TaskComplete();
}

// Slower game clocks; at each, a wait of S game seconds takes S / scale seconds of play.
const float kScales[] = {0.5f, 0.25f};

TEST_F(RulesTest, TheOutcomeDelayRunsOnGameTime) {
  for (float scale : kScales) {
    for (bool win : {true, false}) {
      SCOPED_TRACE(std::to_string(scale) + (win ? " win" : " loss"));
      GSF_GameController* c = StartLevel(0, 3);
      const char* panel = win ? "Canvas/LevelComplete" : "Canvas/LevelFailed";
      bs::Time::SetTimeScale(scale);
      if (win)
        for (int i = 0; i < 3; ++i) Task();
      else
        GameManager::Instance().GameLoose();
      const double due = c->DelayTime / scale;
      Run(due - 0.1);
      EXPECT_FALSE(Active(panel));
      Run(0.2);
      EXPECT_TRUE(Active(panel));
    }
  }
}

TEST_F(RulesTest, AFrozenGameHoldsTheOutcomeBackUntilTimeRunsAgain) {
  GSF_GameController* c = StartLevel(0, 3);
  bs::Time::SetTimeScale(0);
  for (int i = 0; i < 3; ++i) Task();
  Run(20);
  EXPECT_FALSE(Active("Canvas/LevelComplete"));
  bs::Time::SetTimeScale(1);
  Run(c->DelayTime + 0.1);
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
}

TEST_F(RulesTest, TheStarsComeOnGameTime) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    GSF_GameController* c = StartLevel(0, 3);
    bs::Time::SetTimeScale(scale);
    for (int i = 0; i < 3; ++i) Task();
    const double d = c->DelayTime;
    // Halfway between the stars (0.1 s after the panel, then one a second), in game seconds.
    Run((d + 0.6) / scale);
    EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star1"));
    EXPECT_FALSE(Active("Canvas/LevelComplete/Stars/Star2"));
    Run(1.0 / scale);
    EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star2"));
    EXPECT_FALSE(Active("Canvas/LevelComplete/Stars/Star3"));
    Run(1.0 / scale);
    EXPECT_TRUE(Active("Canvas/LevelComplete/Stars/Star3"));
    EXPECT_EQ(bs::Time::timeScale(), scale);
    Run(1.0 / scale);
    EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  }
}

TEST_F(RulesTest, TheVehicleSwapWaitsOnGameTime) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    GSF_GameController* c = StartLevel(1, 3);  // the truck
    bs::GameObject* next = Obj("Vehicles/PlayerCar");
    next->SetActive(true);
    c->PlayerMain = next;
    bs::Time::SetTimeScale(scale);
    c->ChangePlayer("Crane");
    Run(2.0 / scale - 0.1);
    EXPECT_FALSE(Active("Canvas/Controls/CraneControls"));
    Run(0.2);
    EXPECT_TRUE(Active("Canvas/Controls/CraneControls"));
  }
}

TEST_F(RulesTest, TheTutorialWaitsOnGameTime) {
  for (float scale : kScales) {
    SCOPED_TRACE(scale);
    StartLevel(0, 2);  // one objective: the tutorial is it
    bs::GameObject* host = bs::GameObject::Create("Tutorial");
    bs::GameObject* panel = bs::GameObject::Create("MsgPanel");
    panel->SetActive(false);
    auto* t = host->AddComponent<GameTutorial>();
    std::vector<bs::GameObject*> msgs;
    for (int i = 1; i <= 2; ++i) {
      msgs.push_back(bs::GameObject::Create("Msg" + std::to_string(i)));
      msgs.back()->SetActive(false);
      t->Instruction.push_back(msgs.back());
    }
    t->MsgPanel = panel;
    engine().RunFrames(1);
    ASSERT_TRUE(msgs[0]->activeSelf());
    // The control that moves the tutorial on sets time running; it is slowed after that.
    t->ShowInstruction(1);
    bs::Time::SetTimeScale(scale);
    Run(3.0 / scale - 0.1);
    EXPECT_FALSE(msgs[1]->activeSelf());
    Run(0.2);
    EXPECT_TRUE(msgs[1]->activeSelf());
    // The last message done: the objective counts after the same wait.
    t->ShowInstruction(2);
    bs::Time::SetTimeScale(scale);
    Run(3.0 / scale - 0.1);
    EXPECT_EQ(GameManager::Instance().Objectives, 1);
    Run(0.2);
    EXPECT_EQ(GameManager::Instance().Objectives, 0);
    bs::Time::SetTimeScale(1);
  }
}

TEST_F(RulesTest, StartUpHidesEveryPanelLeftShownAndTheTimerOfAnUntimedLevel) {
  const char* panels[] = {"Canvas/LevelComplete", "Canvas/FinalComplete", "Canvas/LevelFailed",
                          "Canvas/GameExit",      "Canvas/PauseMenu",     "Canvas/HelpScreen",
                          "Canvas/LoadingScreen"};
  struct Case {
    int level;
    bool timed;
  };
  for (Case k : {Case{5, false}, Case{1, true}}) {
    SCOPED_TRACE(k.level);
    // A designer left every panel and the timer switched on in the scene, and the game frozen.
    StartLevel(0, k.level, [&](GSF_GameController&) {
      for (const char* p : panels) Obj(p)->SetActive(true);
      Obj("Canvas/Timer")->SetActive(true);
      bs::Time::SetTimeScale(0);
    });
    for (const char* p : panels) EXPECT_FALSE(Active(p)) << p;
    EXPECT_EQ(Active("Canvas/Timer"), k.timed);
    EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  }
}

TEST_F(RulesTest, ALossPlaysTheLossSoundAndStopsTheMusic) {
  // Without a win jingle, whatever sounds on the effects source after the loss is its own.
  GSF_GameController* c =
      StartLevel(0, 1, [](GSF_GameController& g) { g.SFX_Elements.LevelCompleteSFX = nullptr; });
  Run(0.5);
  ASSERT_NE(c->FX_AudioSource.Get(), nullptr);
  bs::AudioSource* fx = c->FX_AudioSource->GetComponent<bs::AudioSource>();
  ASSERT_NE(fx, nullptr);
  EXPECT_FALSE(fx->isPlaying());
  bool musicOn = false;
  for (auto& loop : c->SFX_Elements.BGMusicLoops) musicOn |= loop && loop->activeSelf();
  ASSERT_TRUE(musicOn);
  GameManager::Instance().GameLoose();
  EXPECT_TRUE(fx->isPlaying());
  for (auto& loop : c->SFX_Elements.BGMusicLoops) EXPECT_FALSE(loop && loop->activeSelf());
  // The countdown's beeping goes with it.
  Run(c->DelayTime + 0.1);
  EXPECT_FALSE(Active("Music/CountDown"));
}

}  // namespace
}  // namespace leveltest
