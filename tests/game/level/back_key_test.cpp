// The back key in a level (Escape, the phone's back key, a gamepad's B): it opens the pause
// panel and closes it again, closes the help box first, and leaves the outcome panels alone.
#include "engine/input/Input.h"
#include "game/core/GSFDemo.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

// Sends simulated key presses to a running level and checks which panel is open, together with the
// time scale and the audio pause. Press holds the key for one frame and releases it for another,
// so two calls count as two separate presses. The tests start from plain play, from an open help
// box and from a finished level, since the same key must act differently in each.
class BackKeyTest : public LevelTest {
 protected:
  void Press(bs::KeyCode key = bs::KeyCode::Escape) {
    bs::Input::SimulateKey(key, true);
    engine().RunFrames(1, 50);
    bs::Input::SimulateKey(key, false);
    engine().RunFrames(1, 50);
  }
};

TEST_F(BackKeyTest, OpensThePausePanelAndClosesItAgain) {
  StartLevel(0, 1);
  ASSERT_FALSE(Active("Canvas/PauseMenu"));
  Press();
  EXPECT_TRUE(Active("Canvas/PauseMenu"));
  // Pausing stops game time and sound together; the second press must undo both as well as hide
  // the panel.
  EXPECT_EQ(bs::Time::timeScale(), 0.0f);
  EXPECT_TRUE(bs::AudioListener::pause);
  Press();
  EXPECT_FALSE(Active("Canvas/PauseMenu"));
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
  EXPECT_FALSE(bs::AudioListener::pause);
}

TEST_F(BackKeyTest, GamepadButtonsPauseToo) {
  for (bs::KeyCode key : {bs::KeyCode::JoystickButton1, bs::KeyCode::JoystickButton7}) {
    // A fresh level for each button keeps the result of one from influencing the other.
    StartLevel(0, 1);
    Press(key);
    EXPECT_TRUE(Active("Canvas/PauseMenu")) << static_cast<int>(key);
    Press(key);
    EXPECT_FALSE(Active("Canvas/PauseMenu")) << static_cast<int>(key);
  }
}

TEST_F(BackKeyTest, ClosesTheHelpBoxBeforePausing) {
  GSF_GameController* c = StartLevel(0, 1);
  c->HelpBoxAct();
  Press();
  EXPECT_FALSE(Active("Canvas/HelpBox"));
  EXPECT_FALSE(Active("Canvas/PauseMenu"));
  // The press was spent on the help box, so time must be running and not paused.
  EXPECT_EQ(bs::Time::timeScale(), 1.0f);
}

TEST_F(BackKeyTest, LeavesTheOutcomePanelsAlone) {
  GSF_GameController* c = StartLevel(0, 1);
  c->CancelInstruction();
  Level_Data* rec = c->CurrentLevelData();
  ASSERT_NE(rec, nullptr);
  // Reports one completed task per objective of the level, which is what brings the level to its
  // end.
  for (size_t i = 0; i < rec->Objectives.size(); ++i)
    Obj("GameController")->GetComponent<GSFDemo>()->TaskComplete();
  // The complete panel comes after the controller's own delay; the extra 0.2 seconds give it time
  // to appear.
  Run(c->DelayTime + 0.2);
  ASSERT_TRUE(Active("Canvas/LevelComplete"));
  Press();
  EXPECT_TRUE(Active("Canvas/LevelComplete"));
  EXPECT_FALSE(Active("Canvas/PauseMenu"));
}

}  // namespace
}  // namespace leveltest
