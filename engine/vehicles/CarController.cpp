#include "engine/vehicles/CarController.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bs {

BS_REGISTER_COMPONENT(CarController) {
  r.Field("steeredWheels", &CarController::steeredWheels);
  r.Field("drivenWheels", &CarController::drivenWheels);
  r.Field("steeredWheelMeshes", &CarController::steeredWheelMeshes);
  r.Field("drivenWheelMeshes", &CarController::drivenWheelMeshes);
  r.Field("maxMotorTorque", &CarController::maxMotorTorque);
  r.Field("maxSteerAngle", &CarController::maxSteerAngle);
  r.Field("maxBrakeTorque", &CarController::maxBrakeTorque);
  r.Field("idleBrakeTorque", &CarController::idleBrakeTorque);
  r.Field("maxSpeed", &CarController::maxSpeed);
  r.Field("canControl", &CarController::canControl);
  r.Field("readInputAxes", &CarController::readInputAxes);
  r.Op("Throttle", &CarController::Throttle);
  r.Op("Steer", &CarController::Steer);
  r.Op("Brake", &CarController::Brake);
  r.Op("SetCanControl", &CarController::SetCanControl);
}

namespace {
// Below this (km/h) the car counts as standing, so the throttle may drive either way.
constexpr float kStandingSpeed = 1.0f;
constexpr float kMsToKmh = 3.6f;
}  // namespace

void CarController::Awake() {
  // The keyboard axes are read only when the input system gathers events.
  if (readInputAxes) Engine::Get().GetSystem<InputSystem>();
}

void CarController::Throttle(float v) {
  throttle_ = Mathf::Clamp(v, -1.0f, 1.0f);
}
void CarController::Steer(float v) {
  steering_ = Mathf::Clamp(v, -1.0f, 1.0f);
}
void CarController::Brake(float v) {
  brake_ = Mathf::Clamp01(v);
}

void CarController::Measure(Rigidbody* rb) {
  if (!rb || rb->isKinematic) {
    speed_ = forwardSpeed_ = 0;
    return;
  }
  Vector3 v = rb->velocity();
  speed_ = v.magnitude() * kMsToKmh;
  forwardSpeed_ = Vector3::Dot(v, transform()->forward()) * kMsToKmh;
}

void CarController::Apply(float motor, float brake, float steerAngle) {
  for (auto& h : steeredWheels)
    if (WheelCollider* w = h.Get()) {
      w->steerAngle = steerAngle;
      w->motorTorque = 0;
      w->brakeTorque = brake;
    }
  // A wheel in both lists is steered and driven: the second loop gives it the motor.
  for (auto& h : drivenWheels)
    if (WheelCollider* w = h.Get()) {
      w->motorTorque = motor;
      w->brakeTorque = brake;
    }
}

void CarController::FixedUpdate() {
  Measure(GetComponent<Rigidbody>());
  if (!canControl) {
    // Not the player's car (yet): it must not roll away on a slope.
    Apply(0, maxBrakeTorque, 0);
    return;
  }
  float t = throttle_, s = steering_, b = brake_;
  if (readInputAxes) {
    // A gamepad drives with the stick, or with its triggers as pedals: the right one goes,
    // the left one brakes and then backs up.
    float pedals = Input::GetAxis("Right Trigger") - Input::GetAxis("Left Trigger");
    t = Mathf::Clamp(t + Input::GetAxis("Vertical") + pedals, -1.0f, 1.0f);
    s = Mathf::Clamp(s + Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    if (Input::GetKey(KeyCode::Space)) b = 1.0f;
  }
  float motor = 0, brake = b * maxBrakeTorque;
  if (t != 0) {
    bool against = forwardSpeed_ * t < 0 && std::fabs(forwardSpeed_) > kStandingSpeed;
    if (against) {
      // Pushing against the motion brakes first; the car reverses once it has stopped.
      brake = std::max(brake, std::fabs(t) * maxBrakeTorque);
    } else if (b == 0 && std::fabs(forwardSpeed_) < maxSpeed) {
      motor = t * maxMotorTorque;
    }
  } else {
    brake = std::max(brake, idleBrakeTorque);
  }
  Apply(motor, brake, s * maxSteerAngle);
}

void CarController::Update() {
  auto place = [](const std::vector<Handle<WheelCollider>>& wheels,
                  const std::vector<Handle<Transform>>& meshes) {
    for (size_t i = 0; i < wheels.size() && i < meshes.size(); ++i) {
      WheelCollider* w = wheels[i].Get();
      Transform* m = meshes[i].Get();
      if (!w || !m) continue;
      Vector3 p;
      Quaternion q;
      w->GetWorldPose(p, q);
      m->SetPositionAndRotation(p, q);
    }
  };
  place(steeredWheels, steeredWheelMeshes);
  place(drivenWheels, drivenWheelMeshes);
}

void CarController::OnDisable() {
  // A switched-off controller leaves no motor running on its wheels.
  Apply(0, maxBrakeTorque, 0);
  speed_ = forwardSpeed_ = 0;
}

}  // namespace bs
