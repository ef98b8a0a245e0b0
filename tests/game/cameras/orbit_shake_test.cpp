/*
 * Checks the mouse orbit around a car and the timed camera shake, each in a small scene that owns
 * its engine. Input goes in as an axis override, a simulated key or a virtual button, frames are
 * run, and the component's state is read back. Steps of 0.02 seconds turn speeds into the exact
 * angles and times expected. Input state is shared by the whole process, so the scenes reset what
 * they use on entry and exit.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"
#include "game/cameras/CameraOrbitEx.h"
#include "game/cameras/Shaker.h"

using namespace game;

namespace {

using namespace bs;

// The engine is declared first because members are built in order and destroyed in reverse: it
// exists before the objects are created and outlives the other members.
struct OrbitScene {
  Engine engine;
  GameObject* car = GameObject::Create("PlayerCar");
  GameObject* camera = GameObject::Create("OrbitCamera");
  CameraOrbitEx* orbit = camera->AddComponent<CameraOrbitEx>();
  OrbitScene() {
    Input::ResetInputAxes();
    orbit->target_Car = car->transform();
    car->transform()->SetPosition({1, 0, 2});
  }
  ~OrbitScene() { Input::ResetInputAxes(); }
  // Holds the axis for the given number of frames and then clears it, so the effect adds up once
  // per frame.
  void Axis(const char* name, float v, int frames = 1) {
    Input::SetAxisOverride(name, v);
    engine.RunFrames(frames);
    Input::ClearAxisOverride(name);
  }
};

TEST(CameraOrbitEx, PitchIsHeldBetweenItsLimits) {
  struct Case {
    float mouseY, pitch;
  };
  // Each frame moves the pitch by -"Mouse Y" x 120 x 0.02.
  for (Case c :
       {Case{-40 / 2.4f, 40}, Case{40 / 2.4f, -30}, Case{-10 / 2.4f, 10}, Case{-100 / 2.4f, 85}}) {
    SCOPED_TRACE(c.mouseY);
    // A new scene for each case, so the pitch starts from 0 and the products above are the whole
    // angle.
    OrbitScene s;
    s.Axis("Mouse Y", c.mouseY);
    EXPECT_NEAR(s.orbit->pitch(), c.pitch, 1e-3);
  }
  EXPECT_EQ(CameraOrbitEx::ClampAngle(-40, -30, 85), -30);
  EXPECT_EQ(CameraOrbitEx::ClampAngle(100, -30, 85), 85);
  // Whole turns are removed before the limits apply: -370 becomes -10 and 370 becomes 10, where
  // plain clamping would give -30 and 85.
  EXPECT_EQ(CameraOrbitEx::ClampAngle(-370, -30, 85), -10);
  EXPECT_EQ(CameraOrbitEx::ClampAngle(370, -30, 85), 10);
}

TEST(CameraOrbitEx, OrbitsTheCarAtItsDistance) {
  OrbitScene s;
  s.Axis("Mouse X", 90 / 5.0f);  // 250 x 0.02 = 5 degrees per unit
  EXPECT_NEAR(s.orbit->yaw(), 90, 1e-3);
  // Yaw 90: the camera is on the car's -X side, looking along +X.
  Vector3 at = s.camera->transform()->position();
  // The car is at x = 1 and the default distance is 6, which puts the camera at x = -5 and leaves
  // z at the car's 2.
  EXPECT_NEAR(at.x, 1 - 6, 1e-3);
  EXPECT_NEAR(at.y, 0, 1e-3);
  EXPECT_NEAR(at.z, 2, 1e-3);
  EXPECT_NEAR(s.camera->transform()->forward().x, 1, 1e-3);
}

TEST(CameraOrbitEx, ScrollMovesInAndOutAndRightShiftFreezesTheOrbit) {
  OrbitScene s;
  s.Axis("Mouse ScrollWheel", 0.1f);
  EXPECT_EQ(s.orbit->distance, 5);
  // Three frames of -0.1 move out by 1 each, from 5 to 8.
  s.Axis("Mouse ScrollWheel", -0.1f, 3);
  EXPECT_EQ(s.orbit->distance, 8);

  // Holding the key sets both speeds to 0, so the swipe below adds no yaw; releasing it brings 250
  // and 120 back.
  Input::SimulateKey(KeyCode::RightShift, true);
  s.engine.RunFrames(1);
  EXPECT_EQ(s.orbit->xSpeed, 0);
  EXPECT_EQ(s.orbit->ySpeed, 0);
  s.Axis("Mouse X", 10);
  EXPECT_EQ(s.orbit->yaw(), 0);
  Input::SimulateKey(KeyCode::RightShift, false);
  s.engine.RunFrames(1);
  EXPECT_EQ(s.orbit->xSpeed, 250);
  EXPECT_EQ(s.orbit->ySpeed, 120);
}

// Zoom doesn't depend on the target, but yaw and position do: a swipe made without a car must not
// be stored up and applied later.
TEST(CameraOrbitEx, WithoutACarItStillZoomsButDoesNotMove) {
  OrbitScene s;
  s.orbit->target_Car.Reset();
  s.camera->transform()->SetPosition({3, 3, 3});
  s.Axis("Mouse X", 10);
  s.Axis("Mouse ScrollWheel", 0.1f);
  EXPECT_EQ(s.camera->transform()->position(), (Vector3{3, 3, 3}));
  EXPECT_EQ(s.orbit->yaw(), 0);
  EXPECT_EQ(s.orbit->distance, 5);
}

struct ShakeScene {
  Engine engine;
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* cam = GameObject::Create("Camera");
  Shaker* shaker = nullptr;
  ShakeScene() {
    VirtualInput::Reset();
    cam->transform()->SetParent(rig->transform(), false);
    // The rest position, set before the first frame runs; offset() measures the shake from this
    // point.
    cam->transform()->SetLocalPosition({0, 2, -4});
    shaker = rig->AddComponent<Shaker>();
    shaker->shakeDuration = 0.5f;
    shaker->shakeAmount = 0.3f;
    shaker->shakeSpeed = 2.0f;
    engine.RunFrames(1, 50);
  }
  ~ShakeScene() { VirtualInput::Reset(); }
  float offset() const {
    return (cam->transform()->localPosition() - Vector3{0, 2, -4}).magnitude();
  }
};

TEST(Shaker, ARestartedShakeEndsItsFullDurationAfterTheLastStart) {
  ShakeScene s;
  s.shaker->StartShake();
  s.engine.RunSeconds(0.3, 50);
  EXPECT_TRUE(s.shaker->shaking());
  EXPECT_GT(s.offset(), 0.0f);
  s.shaker->StartShake();
  s.engine.RunSeconds(0.44, 50);
  EXPECT_TRUE(s.shaker->shaking());
  s.engine.RunSeconds(0.1, 50);
  EXPECT_FALSE(s.shaker->shaking());
  // The countdown ends at exactly 0 and doesn't run below it.
  EXPECT_EQ(s.shaker->timeLeft(), 0);
  // Eases back to where it rests.
  s.engine.RunSeconds(1, 50);
  EXPECT_LT(s.offset(), 1e-3f);
}

TEST(Shaker, TheJumpButtonStartsAShakeAndInstanceFindsTheShaker) {
  ShakeScene s;
  EXPECT_EQ(Shaker::Instance(), s.shaker);
  EXPECT_FALSE(s.shaker->shaking());
  VirtualInput::SetButtonDown("Jump");
  s.engine.RunFrames(1, 50);
  VirtualInput::SetButtonUp("Jump");
  EXPECT_TRUE(s.shaker->shaking());
  // The frame that sees the button also counts down its own 0.02 seconds, leaving 0.48.
  EXPECT_NEAR(s.shaker->timeLeft(), 0.5f - 0.02f, 1e-4);
  // Replaces the running shake with a duration of its own. No frame follows, so the full 2 seconds
  // are still left.
  s.shaker->StartShake(2.0f, 0.1f);
  EXPECT_NEAR(s.shaker->timeLeft(), 2.0f, 1e-6);
}

}  // namespace
