// The excavator-loader's drive: wheel torques and angles from throttle and steering, the hand
// brake, the wheel meshes and the engine note.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/game/machines/loader_fixture.h"

namespace loader_test {
namespace {

// The loader on four wheels; `grounded` puts a floor under it and lets it fall onto it.
struct Drive : Loader {
  std::vector<WheelCollider*> front, back;
  std::vector<Transform*> meshes;

  explicit Drive(bool grounded) {
    if (grounded) {
      GameObject* ground = GameObject::Create("Ground");
      ground->transform()->SetPosition({0, -0.5f, 0});
      ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
      body->isKinematic = false;
      body->useGravity = true;
      body->mass = 600;
      auto* hull = root->AddComponent<BoxCollider>();
      hull->center = {0, 0.9f, 0};
      hull->size = {2, 0.8f, 4};
      root->transform()->SetPosition({0, 0.3f, 0});
    }
    for (float z : {1.3f, -1.3f})
      for (float x : {-0.9f, 0.9f}) {
        auto* wc = Child(root, "Wheel", {x, 0.6f, z})->AddComponent<WheelCollider>();
        wc->radius = 0.45f;
        wc->suspensionDistance = 0.2f;
        (z > 0 ? front : back).push_back(wc);
        Transform* mesh = Child(root, "Tyre", {x, 0.6f, z})->transform();
        meshes.push_back(mesh);
        (z > 0 ? car->wheelsF : car->wheelsB).push_back(mesh);
      }
    for (auto* w : front) car->WColForward.push_back(w);
    for (auto* w : back) car->WColBack.push_back(w);
    car->rg = body;
  }
};

TEST(LoaderDrive, ThrottleAndSteeringReachTheWheels) {
  Drive d(false);
  d.Frame();
  d.input->accel = 0.5f;
  d.input->steer = -0.5f;
  d.Frame();
  for (auto* w : d.front) EXPECT_FLOAT_EQ(w->steerAngle, -15.0f);
  for (auto* w : d.back) {
    EXPECT_FLOAT_EQ(w->motorTorque, 12.5f);
    EXPECT_FLOAT_EQ(w->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(w->steerAngle, 0.0f) << "back wheels are not steered";
  }
  for (auto* w : d.front) EXPECT_FLOAT_EQ(w->motorTorque, 0.0f) << "front wheels are not driven";
}

TEST(LoaderDrive, NoThrottleBrakesAndTheHandBrakeTakesOverWhileHeld) {
  Drive d(false);
  d.Frame();
  d.input->accel = 1;
  d.Frame();
  d.input->accel = 0;
  d.Frame();
  for (auto* w : d.back) {
    EXPECT_FLOAT_EQ(w->brakeTorque, 980.0f);
    EXPECT_FLOAT_EQ(w->motorTorque, 25.0f) << "the motor keeps its last torque";
  }
  Input::SimulateKey(KeyCode::LeftShift, true);
  d.Frame();
  for (auto* w : d.back) EXPECT_FLOAT_EQ(w->brakeTorque, 50.0f);

  d.input->accel = -1;
  d.Frame();
  for (auto* w : d.back) EXPECT_FLOAT_EQ(w->brakeTorque, 50.0f) << "held over the throttle";
  for (auto* w : d.back) EXPECT_FLOAT_EQ(w->motorTorque, -25.0f);
  // The step of the release lets the wheels go and sets the motor from the throttle, even at
  // no throttle; the standing brake comes back on the step after.
  d.input->accel = 0;
  Input::SimulateKey(KeyCode::LeftShift, false);
  d.Frame();
  for (auto* w : d.back) {
    EXPECT_FLOAT_EQ(w->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(w->motorTorque, 0.0f);
  }
  d.Frame();
  for (auto* w : d.back) EXPECT_FLOAT_EQ(w->brakeTorque, 980.0f);
}

TEST(LoaderDrive, WithoutMobileInputItDrivesFromTheKeyboardAxes) {
  Drive d(false);
  d.car->mobileInput = false;
  d.input->accel = 1;  // ignored
  Input::SetAxisOverride("Vertical", -0.5f);
  Input::SetAxisOverride("Horizontal", 1.0f);
  d.Frames(2);
  for (auto* w : d.back) EXPECT_FLOAT_EQ(w->motorTorque, -12.5f);
  for (auto* w : d.front) EXPECT_FLOAT_EQ(w->steerAngle, 30.0f);
}

TEST(LoaderDrive, ItDrivesForwardAndTheWheelMeshesRollWithIt) {
  Drive d(true);
  // Well under the standing brake: the motor keeps its last torque when the pedal is let go.
  d.car->maxAccel = 300;
  d.engine.RunSeconds(1.0, 50);  // settle on the springs
  Vector3 start = d.root->transform()->position();
  d.input->accel = 1;
  d.engine.RunSeconds(2.0, 50);
  Vector3 moved = d.root->transform()->position() - start;
  EXPECT_GT(moved.z, 1.0f) << "forward is +Z";
  EXPECT_LT(std::fabs(moved.x), 0.3f);
  // The tyre meshes sit on the ground and have turned about their axles.
  for (Transform* m : d.meshes) {
    EXPECT_NEAR(m->position().y, 0.13f, 0.05f) << "the mesh centre is one wheel radius up";
    EXPECT_GT(Quaternion::Angle(m->localRotation(), Quaternion::Euler(0, 0, 90)), 1.0f);
  }

  // Let go: the standing brake stops it.
  d.input->accel = 0;
  d.engine.RunSeconds(2.0, 50);
  EXPECT_LT(d.body->velocity().magnitude(), 0.1f);
}

TEST(LoaderDrive, AWheelOffTheGroundHangsItsMeshBelowItsStart) {
  Drive d(false);
  d.Frames(2);
  for (Transform* m : d.meshes) EXPECT_NEAR(m->localPosition().y, 0.6f - 0.1f, 1e-5f);
  d.Frames(5);
  for (Transform* m : d.meshes)
    EXPECT_NEAR(m->localPosition().y, 0.5f, 1e-5f) << "taken from the start, not lowered again";
}

TEST(LoaderDrive, EngineNoteRisesWhileDrivingAndFallsWhenIdle) {
  Drive d(false);
  d.car->audioSourceCar = d.hydraulics;
  d.hydraulics->SetClip(AudioClip::Load("synth:engine_hum"));
  d.hydraulics->SetLoop(true);
  d.car->startPitch = 0.8f;
  d.car->minPitch = 0.7f;
  d.car->maxPitch = 1.6f;
  d.Frame();
  EXPECT_TRUE(d.hydraulics->isPlaying());
  // The first frame eased from 0.8 toward the idle 0.7 by 0.02 × 1.5.
  EXPECT_NEAR(d.hydraulics->pitch, 0.8f - 0.1f * 0.03f, 1e-5f);
  d.input->accel = 0.2f;
  d.Frames(100);
  float driving = d.hydraulics->pitch;
  EXPECT_GT(driving, 1.2f);
  d.input->accel = 0;
  d.Frames(100);
  EXPECT_LT(d.hydraulics->pitch, driving - 0.3f);
}

}  // namespace
}  // namespace loader_test
