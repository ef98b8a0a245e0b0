// The bot's driver on a machine of its own: four hold buttons on a canvas and a body that the
// test moves as a heavy machine moves (it takes a while to stop before it goes the other way).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/TouchButton.h"
#include "game/bot/BotDriver.h"
#include "game/bot/BotHands.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace game;

namespace {

class BotDriverTest : public bs::test::UiTest {
 protected:
  void SetUp() override {
    bs::test::UiTest::SetUp();
    bs::GameObject* canvas = MakeCanvas();
    const char* names[] = {"Forward", "Reverse", "Left", "Right"};
    bs::GameObject* made[4];
    for (int i = 0; i < 4; ++i) {
      made[i] =
          MakeRect(canvas, names[i], {100.0f + 150.0f * static_cast<float>(i), 100}, {120, 120});
      auto* b = made[i]->AddComponent<bs::TouchButton>();
      b->buttonName = names[i];
    }
    buttons = {made[0], made[1], made[2], made[3]};
    machine = engine->CreateGameObject("Machine");
  }
  void TearDown() override {
    hands.LiftAll();
    bs::test::UiTest::TearDown();
  }

  // One frame of 0.02 s: the driver holds its buttons, then the machine answers them. The
  // pedal speeds it up or slows it down at 4 m/s² up to 3 m/s either way; the steering turns it
  // on a 5 m circle, the tail swinging the other way while it backs up.
  void Step(const DriveGoal& goal) {
    constexpr float dt = 0.02f, accel = 4, top = 3, radius = 5;
    driver.Drive(machine, buttons, goal, dt, hands);
    float pedal = 0, steer = 0;
    if (hands.holding(BotHands::kThrottle, buttons.forward)) pedal = 1;
    if (hands.holding(BotHands::kThrottle, buttons.reverse)) pedal = -1;
    if (hands.holding(BotHands::kSteer, buttons.right)) steer = 1;
    if (hands.holding(BotHands::kSteer, buttons.left)) steer = -1;
    if (pedal != 0)
      speed = std::clamp(speed + pedal * accel * dt, -top, top);
    else
      speed = speed > 0 ? std::max(0.0f, speed - accel * dt) : std::min(0.0f, speed + accel * dt);
    yaw += steer * speed / radius * dt;
    bs::Transform* t = machine->transform();
    t->SetEulerAngles({0, yaw * 57.29578f, 0});
    t->SetPosition(t->position() + t->forward() * (speed * dt));
  }
  float GroundDistance(bs::Vector3 to) const {
    const bs::Vector3 p = machine->transform()->position();
    return std::hypot(p.x - to.x, p.z - to.z);
  }

  DriveButtons buttons;
  BotHands hands;
  BotDriver driver;
  bs::GameObject* machine = nullptr;
  float speed = 0, yaw = 0;
};

TEST_F(BotDriverTest, MachineRollingBackWhenForwardIsPressedStillKnowsItsFront) {
  // Backing away at full speed...
  DriveGoal goal;
  goal.reverse = true;
  goal.arrive = 1.5f;
  goal.target = {0, 0, -40};
  for (int i = 0; i < 75; ++i) Step(goal);
  ASSERT_LT(speed, -2.5f) << "the machine should be backing up fast";
  // ...then a goal close beside the tail: the driver pulls forward to swing the tail round,
  // and the machine first rolls on backwards a metre before it answers.
  const bs::Vector3 at = machine->transform()->position();
  goal.target = at + bs::Vector3{5, 0, 1};
  for (int i = 0; i < 50; ++i) Step(goal);
  // Now a goal far ahead of the nose, to be backed onto: the machine must turn round for it.
  // A driver that took the roll-back for its front thinks its tail already points there and
  // backs away from it for ever.
  goal.target = machine->transform()->position() + machine->transform()->forward() * 25.0f;
  float nearest = GroundDistance(goal.target);
  for (int i = 0; i < 2000 && nearest > goal.arrive; ++i) {
    Step(goal);
    nearest = std::min(nearest, GroundDistance(goal.target));
  }
  EXPECT_LE(nearest, goal.arrive + 0.5f) << "the machine never came back to the goal";
}

}  // namespace
