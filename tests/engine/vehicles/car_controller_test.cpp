/*
 * Drives a truck on wheel colliders through a real physics engine and checks both what the
 * controller writes to the wheels and how the body then moves. Each test builds its own Yard,
 * which settles the truck before handing it over. Inputs go in through the controller's setters or
 * axis overrides and take effect as Run steps the engine, so wheel values are mostly read after a
 * step. Input state is static, which is why Yard resets it on the way in and out.
 */
#include "engine/vehicles/CarController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/vehicles/CarCamera.h"

namespace bs {
namespace {

// A flat yard and a small four-wheeled truck standing on it, facing +Z.
struct Yard {
  // Members initialise in declaration order, so the engine exists before the GameObject::Create
  // calls below and is destroyed after the other members.
  Engine engine;
  GameObject* ground = GameObject::Create("Ground");
  GameObject* truck = GameObject::Create("PlayerCar");
  Rigidbody* body = nullptr;
  CarController* car = nullptr;
  std::vector<WheelCollider*> front, rear;

  Yard() {
    Input::ResetInputAxes();
    ground->transform()->SetPosition({0, -0.5f, 0});
    // One unit high and centred at -0.5, so its top face lies at y = 0.
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    truck->transform()->SetPosition({0, 0.45f, 0});
    body = truck->AddComponent<Rigidbody>();
    body->mass = 1200;
    auto* hull = truck->AddComponent<BoxCollider>();
    hull->center = {0, 0.6f, 0};
    hull->size = {1.8f, 0.6f, 4.0f};
    car = truck->AddComponent<CarController>();
    // Positive z comes first and goes to the front list, so front[0] is the wheel at x = -0.85.
    // The front pair steers and the rear pair drives.
    for (float z : {1.3f, -1.3f})
      for (float x : {-0.85f, 0.85f}) {
        GameObject* w = GameObject::Create("Wheel");
        w->transform()->SetParent(truck->transform(), false);
        w->transform()->SetLocalPosition({x, 0.4f, z});
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = 0.35f;
        wc->suspensionDistance = 0.2f;
        (z > 0 ? front : rear).push_back(wc);
      }
    for (auto* w : front) car->steeredWheels.push_back(w);
    for (auto* w : rear) car->drivenWheels.push_back(w);
    // Leaves the values given to Throttle, Steer and Brake in charge; the axes test turns this
    // back on.
    car->readInputAxes = false;
    engine.RunSeconds(1.0, 50);  // settle on the springs
  }
  ~Yard() { Input::ResetInputAxes(); }
  void Run(double s) { engine.RunSeconds(s, 50); }
  Vector3 at() const { return truck->transform()->position(); }
};

TEST(CarController, DrivesForwardOnlyWhileThePlayerMayControlIt) {
  Yard y;
  Vector3 start = y.at();
  y.car->Throttle(1);
  y.Run(2);
  EXPECT_LT(Vector3::Distance(y.at(), start), 0.1f) << "held by its brakes";
  // The throttle set earlier still holds, so granting control is enough to set the truck moving.
  y.car->SetCanControl(true);
  y.Run(3);
  EXPECT_GT(y.at().z - start.z, 3.0f);
  EXPECT_LT(std::fabs(y.at().x - start.x), 0.5f);
  EXPECT_GT(y.car->forwardSpeed(), 8.0f);
  EXPECT_NEAR(y.car->speed(), y.car->forwardSpeed(), 1.0f);
}

TEST(CarController, SteeringTurnsItRight) {
  Yard y;
  y.car->SetCanControl(true);
  y.car->Throttle(1);
  y.car->Steer(1);
  y.Run(4);
  // DeltaAngle makes the yaw signed: a left turn read as 350 becomes -10 and fails the check
  // instead of passing as a large angle.
  float yaw = Mathf::DeltaAngle(0, y.truck->transform()->eulerAngles().y);
  EXPECT_GT(yaw, 15.0f);
  EXPECT_GT(y.at().x, 1.0f);
}

TEST(CarController, BrakingStopsItSoonerThanRolling) {
  float rolled = 0, braked = 0;
  for (bool brake : {false, true}) {
    Yard y;
    y.car->SetCanControl(true);
    y.car->Throttle(1);
    y.Run(3);
    ASSERT_GT(y.car->speed(), 8.0f);
    y.car->Throttle(0);
    if (brake) y.car->Brake(1);
    y.Run(1.5);
    (brake ? braked : rolled) = y.car->speed();
  }
  EXPECT_LT(braked, 1.0f);
  EXPECT_GT(rolled, braked + 2.0f);
}

TEST(CarController, ReverseBrakesFirstThenBacksUp) {
  Yard y;
  y.car->SetCanControl(true);
  y.car->Throttle(1);
  y.Run(2);
  ASSERT_GT(y.car->forwardSpeed(), 3.0f);
  y.car->Throttle(-1);
  // Short enough that the truck still rolls forward, so full reverse throttle must show up as full
  // braking with no motor torque.
  y.Run(0.04);
  for (auto* w : y.rear) {
    EXPECT_EQ(w->motorTorque, 0);
    EXPECT_EQ(w->brakeTorque, y.car->maxBrakeTorque);
  }
  y.Run(6);
  EXPECT_LT(y.car->forwardSpeed(), -2.0f);
}

TEST(CarController, WheelTorquesAndAnglesFromTheInputs) {
  struct Case {
    bool control;
    float throttle, steer, brake;
    float motor, brakeTorque, angle;
  };
  // Yard sets none of these, so they pin the controller's defaults. Half steer giving 15 means
  // full lock is 30 degrees; throttle -0.5 from rest gives -200, not braking. Brake overrides
  // throttle, and losing control brakes fully and straightens the wheels.
  const float kMotor = 400, kBrake = 1500, kIdle = 60;
  for (const Case& c :
       {Case{true, 1, 0.5f, 0, kMotor, 0, 15}, Case{true, -0.5f, -1, 0, -kMotor / 2, 0, -30},
        Case{true, 0, 0, 0, 0, kIdle, 0}, Case{true, 1, 0, 1, 0, kBrake, 0},
        Case{false, 1, 1, 0, 0, kBrake, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << c.control << " " << c.throttle << " " << c.steer << " " << c.brake);
    Yard y;
    y.car->SetCanControl(c.control);
    y.car->Throttle(c.throttle);
    y.car->Steer(c.steer);
    y.car->Brake(c.brake);
    y.Run(0.02);
    for (auto* w : y.rear) {
      EXPECT_FLOAT_EQ(w->motorTorque, c.motor);
      EXPECT_FLOAT_EQ(w->brakeTorque, c.brakeTorque);
    }
    for (auto* w : y.front) {
      EXPECT_FLOAT_EQ(w->steerAngle, c.angle);
      EXPECT_FLOAT_EQ(w->brakeTorque, c.brakeTorque);
    }
  }
}

TEST(CarController, WheelMeshesSitWhereTheirWheelsAre) {
  Yard y;
  std::vector<GameObject*> meshes;
  for (size_t i = 0; i < y.front.size(); ++i) {
    meshes.push_back(GameObject::Create("WheelMesh"));
    meshes.back()->transform()->SetParent(y.truck->transform(), false);
    // Meshes pair with steeredWheels by index. They start at the truck's origin, so one the
    // controller never moved would fail below.
    y.car->steeredWheelMeshes.push_back(meshes.back()->transform());
  }
  y.car->SetCanControl(true);
  y.car->Throttle(1);
  y.car->Steer(0.5f);
  y.Run(1);
  for (size_t i = 0; i < meshes.size(); ++i) {
    Vector3 p;
    Quaternion q;
    y.front[i]->GetWorldPose(p, q);
    EXPECT_LT(Vector3::Distance(meshes[i]->transform()->position(), p), 1e-3f);
    EXPECT_LT(Quaternion::Angle(meshes[i]->transform()->rotation(), q), 0.1f);
  }
}

TEST(CarController, KeyboardAxesDriveItWhenAsked) {
  Yard y;
  y.car->SetCanControl(true);
  y.car->readInputAxes = true;
  Input::SetAxisOverride("Vertical", 1);
  Input::SetAxisOverride("Horizontal", -1);
  y.Run(0.04);
  EXPECT_FLOAT_EQ(y.rear[0]->motorTorque, 400);
  EXPECT_FLOAT_EQ(y.front[0]->steerAngle, -30);
  // A switched-off controller leaves no motor running.
  y.car->SetEnabled(false);
  // No step runs after the switch-off, so disabling itself has to clear the torque.
  EXPECT_FLOAT_EQ(y.rear[0]->motorTorque, 0);
}

TEST(CarCamera, TrailsTheCarItIsToldToFollow) {
  Yard y;
  GameObject* rig = GameObject::Create("car_Cam");
  auto* cam = rig->AddComponent<CarCamera>();
  cam->distance = 6;
  cam->height = 2;
  cam->SetCar(y.car);
  y.Run(0.02);
  Vector3 c = rig->transform()->position(), t = y.at();
  EXPECT_NEAR(c.x, t.x, 1e-3);
  EXPECT_NEAR(c.z, t.z - 6, 1e-3);
  EXPECT_NEAR(c.y, t.y + 2, 1e-3);
  // A level view would score only 6 / sqrt(40) = 0.949, so the camera must also tilt down towards
  // the truck.
  EXPECT_GT(Vector3::Dot(rig->transform()->forward(), (t - c).normalized()), 0.95f);
  // After the car turns round, the camera comes round behind it.
  y.truck->transform()->SetEulerAngles({0, 180, 0});
  // Kinematic, so forces cannot disturb the new heading; facing -Z puts the camera's place at z +
  // 6.
  y.body->isKinematic = true;
  y.Run(4);
  c = rig->transform()->position();
  t = y.at();
  EXPECT_NEAR(c.z, t.z + 6, 0.1f);
  cam->SetCar(nullptr);
  rig->transform()->SetPosition({0, 50, 0});
  y.Run(0.1);
  // Exact equality: with no car to follow, the rig must not be moved at all.
  EXPECT_EQ(rig->transform()->position(), (Vector3{0, 50, 0}));
}

}  // namespace
}  // namespace bs
