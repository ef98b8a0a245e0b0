// Every machine in the yard worked from a gamepad, its events fed through the headless
// platform as a controller sends them: the arrow-pad machines on the left stick, the crane's
// arm and rope on the right stick, the cars on the triggers as pedals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/machines/CraneController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace bs;
using game::GameManager;

// Loads the real yard scene and feeds it platform events, so a test covers the whole path from the
// controller's axis to the machine's movement. A test picks a machine with Choose, moves a stick
// or trigger with Axis, runs frames and then measures the result.
class YardPad : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    // The game manager and the input state are reached through static calls and not through the
    // engine, so they are reset before the scene loads and the input is cleared again in TearDown.
    GameManager::ResetForTests();
    Input::ResetInputAxes();
    VirtualInput::Reset();
    SceneManager::SetBuildList({{"Yard", "scenes/Yard.json", nullptr}});
    ASSERT_TRUE(engine->LoadSceneNow(0));
    platform = &engine->GetSystem<PlatformSystem>();
    // The pad has to be announced before it sends any axis event, and the frame after it lets the
    // engine take the event in.
    Send(PlatformEvent::Of(PlatformEvent::Type::GamepadAdded));
    Frame();
  }
  void TearDown() override {
    VirtualInput::Reset();
    Input::ResetInputAxes();
    test::EngineTest::TearDown();
  }
  void Send(PlatformEvent e) {
    // Every event carries the same device number, so the axis events belong to the pad that was
    // added in SetUp.
    e.device = 1;
    platform->Inject(std::move(e));
  }
  // Axis codes: 0, 1 left stick (down positive), 2, 3 right stick, 4, 5 triggers.
  void Axis(int code, float value) {
    // One event holds the axis at its value over the following frames. Letting go therefore takes
    // a second event with the value 0.
    PlatformEvent e = PlatformEvent::Of(PlatformEvent::Type::GamepadAxis);
    e.code = code;
    e.value = value;
    Send(e);
  }
  void Choose(const std::string& vehicle) {
    GameObject* go = GameObject::Find("Canvas/Chooser/Choose_" + vehicle);
    // A failed assertion here leaves only this helper and not the test that called it.
    ASSERT_TRUE(go && go->activeInHierarchy()) << vehicle;
    // Brings the layout up to date before the button's rectangle is read, or the touch could land
    // beside the button.
    Canvas::ForceUpdateCanvases();
    Rect r = go->GetComponent<RectTransform>()->screenRect();
    Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Input::SimulateTouch(3, TouchPhase::Began, at);
    // The touch needs a frame between its start and its end, so that the press is seen before the
    // release.
    Frame();
    Input::SimulateTouch(3, TouchPhase::Ended, at);
    Frames(25);  // settle on the wheels
  }
  // Gives null for a name that isn't in the yard, so callers assert on the result before using it.
  Transform* Vehicle(const std::string& name) {
    GameObject* go = GameObject::Find("Vehicles/" + name);
    return go ? go->transform() : nullptr;
  }
  PlatformSystem* platform = nullptr;
};

TEST_F(YardPad, TheLeftStickHoldsTheArrowPadsArrows) {
  Choose("Floor_Grinder");
  Transform* grinder = Vehicle("Floor_Grinder");
  ASSERT_TRUE(grinder);
  struct Case {
    int axis;
    float value;
    const char* arrow;
  };
  for (Case c : {Case{1, -1.0f, "Forward"}, Case{1, 1.0f, "Reverse"}, Case{0, -1.0f, "Left"},
                 Case{0, 1.0f, "Right"}}) {
    SCOPED_TRACE(c.arrow);
    // The machine isn't put back between cases, so each one measures from where the last one left
    // it.
    const Vector3 at = grinder->position();
    const float heading = grinder->eulerAngles().y;
    Axis(c.axis, c.value);
    Frames(40);
    EXPECT_TRUE(VirtualInput::GetButton(c.arrow));
    Axis(c.axis, 0);
    Frames(2);
    EXPECT_FALSE(VirtualInput::GetButton(c.arrow)) << "letting go lets go of the arrow";
    Frames(20);
    // Distance and turn are sizes without a direction. Which way was asked for is checked through
    // the name of the arrow that is held.
    const float moved = Vector3::Distance(grinder->position(), at);
    // DeltaAngle takes the short way round, so a turn from 355 to 5 degrees counts as 10 and not
    // 350.
    const float turned = std::abs(Mathf::DeltaAngle(heading, grinder->eulerAngles().y));
    if (c.axis == 1) {
      EXPECT_GT(moved, 0.3f) << "the machine drove";
    } else {
      EXPECT_GT(turned, 5.0f) << "the machine turned";
    }
  }
}

TEST_F(YardPad, TheRightStickRunsTheCranesArmAndRope) {
  Choose("Crane");
  auto* cc = GameObject::Find("Vehicles/Crane")->GetComponent<game::CraneController>();
  // The arm and the slider are wired up in the scene, so they are checked before being
  // dereferenced.
  ASSERT_TRUE(cc && cc->extenderArm && cc->ropeLength);
  const float x0 = cc->extenderArm->localPosition().x;
  Axis(2, 1.0f);
  Frames(100);
  EXPECT_TRUE(cc->isPlusExtend);
  Axis(2, 0.0f);
  Frames(2);
  EXPECT_FALSE(cc->isPlusExtend) << "letting go stops the extender";
  // Read after the release, this is the baseline for the pull back in.
  const float x1 = cc->extenderArm->localPosition().x;
  EXPECT_GT(x1, x0 + 1.0f) << "pushed right, the arm ran out";
  Axis(2, -1.0f);
  Frames(50);
  Axis(2, 0.0f);
  Frames(2);
  EXPECT_LT(cc->extenderArm->localPosition().x, x1 - 0.5f) << "pushed left, it ran back in";

  const float rope0 = cc->ropeLength->value;
  Axis(3, 1.0f);  // down
  Frames(50);
  Axis(3, 0.0f);
  Frames(2);
  const float rope1 = cc->ropeLength->value;
  EXPECT_GT(rope1, rope0 + 1.0f) << "down lets the rope out";
  // The same rule as in the rope's own test: the y scale is the slider's value negated.
  EXPECT_FLOAT_EQ(cc->mainArm->localScale().y, -rope1) << "and the rope follows its slider";
  Axis(3, -1.0f);  // up
  Frames(25);
  Axis(3, 0.0f);
  Frames(2);
  EXPECT_LT(cc->ropeLength->value, rope1 - 0.5f) << "up winds it in";
  // Winding in must not take the slider below its lower end.
  EXPECT_GE(cc->ropeLength->value, cc->ropeLength->minValue);
}

TEST_F(YardPad, TheTriggersAreTheCarsPedals) {
  Choose("PlayerCar");
  Transform* car = Vehicle("PlayerCar");
  ASSERT_TRUE(car);
  const Vector3 at = car->position();
  Axis(5, 1.0f);
  Frames(100);
  Axis(5, 0.0f);
  // The car runs on for a while after the trigger is let go, and only then is its position taken
  // as the start for the reverse leg.
  Frames(50);
  const Vector3 ahead = car->position();
  // Only z is compared, so the test relies on the car facing along +z in the yard.
  EXPECT_GT(ahead.z - at.z, 2.0f) << "the right trigger drives forward";
  Axis(4, 1.0f);
  // Longer than the forward leg, because the car has to lose its remaining speed before it can
  // back up past the limit.
  Frames(150);
  Axis(4, 0.0f);
  Frames(10);
  EXPECT_LT(car->position().z, ahead.z - 0.5f) << "the left trigger brakes, then backs up";
}

}  // namespace
