#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace bs;
using namespace bs::test;

namespace {

class Wheels : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeGround();
  }
  float Heading(const TestCar& car) const {
    Vector3 f = car.rb->transform()->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  }
};

TEST_F(Wheels, CarSettlesOnItsSuspension) {
  TestCar car = MakeCar({0, 0.3f, 0});
  Frames(150);
  for (auto* w : car.all()) {
    ASSERT_TRUE(w->isGrounded()) << w->gameObject()->name();
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.999f);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
    // Each wheel carries its quarter of the weight.
    EXPECT_NEAR(hit.force, 1500 * 9.81f / 4, 150.0f);
    Vector3 p;
    Quaternion q;
    w->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, 0.35f, 0.01f);
    EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
  }
  // Resting at the spring's target: half the travel, so the body sits 0.1 m lower than the
  // wheels' tops.
  EXPECT_NEAR(car.rb->transform()->position().y, 0.1f, 0.02f);
  EXPECT_LT(car.speed(), 0.01f);
  // Nothing drifts while parked.
  Vector3 parked = car.rb->transform()->position();
  Frames(100);
  EXPECT_LT((car.rb->transform()->position() - parked).magnitude(), 0.005f);
}

TEST_F(Wheels, MotorDrivesForwardAndRpmMatchesTheSpeed) {
  TestCar car = MakeCar({0, 0.1f, 0});
  Frames(50);
  car.Motor(800);
  Frames(150);  // three seconds
  Vector3 p = car.rb->transform()->position();
  float v = car.rb->velocity().z;
  // About 3 m/s² of push from 2 × 800 N·m at 0.35 m on 1.5 t.
  EXPECT_GT(v, 6.0f);
  EXPECT_LT(v, 11.0f);
  EXPECT_GT(p.z, 9.0f);
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  for (auto* w : car.all()) {
    float rolling = v / (2 * Mathf::PI * 0.35f) * 60;
    EXPECT_NEAR(w->rpm(), rolling, rolling * 0.05f) << w->gameObject()->name();
    EXPECT_TRUE(w->isGrounded());
  }
  // Reverse torque backs it up.
  car.Motor(-800);
  Frames(300);
  EXPECT_LT(car.rb->velocity().z, -3.0f);
  EXPECT_LT(car.rearLeft->rpm(), 0.0f);
}

TEST_F(Wheels, BrakeStopsTheCar) {
  TestCar car = MakeCar({0, 0.1f, 0});
  Frames(20);
  car.rb->SetVelocity({0, 0, 10});
  Frames(1);
  ASSERT_GT(car.speed(), 9.0f);
  car.Brake(3000);
  Frames(150);
  EXPECT_LT(car.speed(), 0.05f);
  float stopped = car.rb->transform()->position().z;
  // Between a dry grip (about 10 m/s² → 5 m) and a slide on locked wheels (about 20 m).
  EXPECT_GT(stopped, 4.0f);
  EXPECT_LT(stopped, 22.0f);
  for (auto* w : car.all()) EXPECT_NEAR(w->rpm(), 0.0f, 0.5f);
  // Held by the brake, it stays.
  Frames(100);
  EXPECT_NEAR(car.rb->transform()->position().z, stopped, 0.01f);
}

TEST_F(Wheels, CoastingCarRollsOnAndSlowsSlowly) {
  TestCar car = MakeCar({0, 0.1f, 0});
  Frames(20);
  car.rb->SetVelocity({0, 0, 10});
  Frames(100);
  EXPECT_GT(car.rb->velocity().z, 9.0f);
  EXPECT_LT(car.rb->velocity().z, 10.0f);
}

TEST_F(Wheels, SteeringTurnsTheCar) {
  TestCar car = MakeCar({0, 0.1f, 0});
  Frames(20);
  car.Motor(600);
  car.Steer(20);
  Frames(150);
  // Positive steer turns right: heading grows and the car moves towards +X.
  EXPECT_GT(Heading(car), 30.0f);
  EXPECT_GT(car.rb->transform()->position().x, 1.0f);
  EXPECT_LT(std::fabs(car.rb->transform()->eulerAngles().z - 0.0f), 10.0f);  // stays upright
  WheelHit hit;
  ASSERT_TRUE(car.frontLeft->GetGroundHit(hit));
  EXPECT_GT(hit.forwardDir.x, 0.2f);  // the front tyres point into the turn

  car.Steer(-20);
  float before = Heading(car);
  Frames(100);
  EXPECT_LT(Heading(car), before - 20.0f);
}

// Machines from one to three tonnes, each with motor torque for the same acceleration.
class RampClimb : public Wheels, public ::testing::WithParamInterface<float> {};

TEST_P(RampClimb, ClimbsARampOntoThePlateau) {
  float mass = GetParam();
  // A 10° ramp from z 10 to z 30, up to a plateau at 3.5 m.
  GameObject* ramp = MakeObject("Ramp", {0, 0, 0});
  ramp->AddComponent<MeshCollider>()->SetMesh(
      {{-4, 0, 10}, {-4, 3.5f, 30}, {4, 3.5f, 30}, {4, 0, 10}}, {0, 1, 2, 0, 2, 3});
  GameObject* top = MakeObject("Plateau", {0, 3.0f, 45});
  AddBox(top, {8, 1, 30});
  TestCar car = MakeCar({0, 0.1f, 0}, mass);
  Frames(20);
  car.Motor(0.6f * mass);
  float highest = 0;
  for (int i = 0; i < 280; ++i) {
    Frame();
    highest = std::max(highest, car.rb->transform()->position().y);
    if (i == 140) {
      // Half-way up the slope, pulling: both driven wheels grip.
      EXPECT_TRUE(car.rearLeft->isGrounded());
      EXPECT_TRUE(car.rearRight->isGrounded());
    }
  }
  EXPECT_GT(car.rb->transform()->position().z, 32.0f);
  EXPECT_NEAR(car.rb->transform()->position().y, 3.6f, 0.15f);
  EXPECT_LT(highest, 4.2f);  // no leap off the crest
  // Upright on the plateau.
  EXPECT_GT(car.rb->transform()->up().y, 0.99f);
}

INSTANTIATE_TEST_SUITE_P(Masses, RampClimb, ::testing::Values(1000.0f, 1500.0f, 3000.0f));

TEST_F(Wheels, HeldOnARampByTheBrake) {
  GameObject* ramp = MakeObject("Ramp", {0, 0, 0});
  ramp->transform()->SetRotation(Quaternion::Euler(-10, 0, 0));  // rises towards +Z
  AddBox(ramp, {10, 1, 40})->center = {0, -0.5f, 0};
  // Half-way up, where the surface is at 10 · tan 10° = 1.76 m.
  TestCar car = MakeCar({0, 1.95f, 10});
  car.rb->transform()->SetRotation(Quaternion::Euler(-10, 0, 0));
  car.Brake(1500);
  Frames(100);
  Vector3 held = car.rb->transform()->position();
  Frames(150);
  EXPECT_LT((car.rb->transform()->position() - held).magnitude(), 0.01f);
  for (auto* w : car.all()) EXPECT_EQ(w->GetComponent<WheelCollider>()->isGrounded(), true);
  // Let go, it rolls back down: g · sin 10° is 1.7 m/s², less the rolling resistance.
  car.Brake(0);
  Frames(100);
  EXPECT_LT(car.rb->velocity().z, -2.5f);
  EXPECT_LT(car.rearLeft->rpm(), -20.0f);
}

TEST_F(Wheels, LowTriggerVolumeDoesNotCatchTheWheels) {
  TestCar plain = MakeCar({0, 0.1f, 0});
  TestCar marked = MakeCar({20, 0.1f, 0});
  // From the ground up to 1 m: the wheels' rays start inside it.
  GameObject* spot = MakeObject("ParkingSpot", {20, 0.5f, 0});
  AddBox(spot, {8, 1.0f, 8}, true);
  auto* log = spot->AddComponent<ContactLog>();
  Frames(150);
  for (auto* w : marked.all()) {
    EXPECT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
  }
  EXPECT_NEAR(marked.rb->transform()->position().y, plain.rb->transform()->position().y, 1e-4f);
  // The car itself is seen by the spot.
  EXPECT_EQ(log->Count("Enter:Car"), 1);
}

TEST_F(Wheels, WheelsInTheAirSpinFreely) {
  TestCar car = MakeCar({0, 5.0f, 0});
  car.rb->isKinematic = true;
  car.Motor(100);
  Frames(10);
  for (auto* w : car.all()) EXPECT_FALSE(w->isGrounded());
  EXPECT_GT(car.rearLeft->rpm(), 10.0f);
  EXPECT_EQ(car.frontLeft->rpm(), 0.0f);
  WheelHit hit;
  EXPECT_FALSE(car.rearLeft->GetGroundHit(hit));
  Vector3 p;
  Quaternion q;
  car.frontLeft->GetWorldPose(p, q);
  EXPECT_NEAR(p.y, 5.0f + 0.35f - 0.2f, 1e-3f);  // hanging at full extension

  // The pose turns with the steering and spins about the axle.
  car.Steer(30);
  car.frontLeft->GetWorldPose(p, q);
  Vector3 axle = q * Vector3::right();
  Vector3 steeredAxle = Quaternion::AngleAxis(30, Vector3::up()) * Vector3::right();
  EXPECT_NEAR((axle - steeredAxle).magnitude(), 0.0f, 1e-4f);
  Quaternion before;
  car.rearLeft->GetWorldPose(p, before);
  Frame();
  Quaternion after;
  car.rearLeft->GetWorldPose(p, after);
  float spun = Quaternion::Angle(before, after);
  float expect = car.rearLeft->rpm() / 60.0f * 360.0f * 0.02f;
  EXPECT_NEAR(spun, expect, 0.5f);
  EXPECT_NEAR(((after * Vector3::right()) - Vector3::right()).magnitude(), 0.0f, 1e-4f);
}

// The same drive, twice, in fresh engines: the path is identical to the last bit.
std::vector<Vector3> DrivePath() {
  Engine e;
  MakeGround();
  GameObject* bump = MakeObject("Bump", {0.5f, 0, 12});
  AddBox(bump, {1, 0.15f, 1});
  TestCar car = MakeCar({0, 0.1f, 0});
  std::vector<Vector3> path;
  for (int i = 0; i < 300; ++i) {
    car.Motor(i < 200 ? 700.0f : 0.0f);
    car.Steer(i > 100 && i < 180 ? 15.0f : 0.0f);
    car.Brake(i >= 200 ? 2000.0f : 0.0f);
    e.Step(0.02);
    if (i % 10 == 0) path.push_back(car.rb->transform()->position());
  }
  path.push_back(car.rb->transform()->eulerAngles());
  return path;
}

TEST(WheelsDeterminism, SecondRunKeepsTheSamePath) {
  LogCapture log;
  std::vector<Vector3> a = DrivePath();
  std::vector<Vector3> b = DrivePath();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "sample " << i;
  EXPECT_GT(a[a.size() - 2].magnitude(), 10.0f);
}

}  // namespace
