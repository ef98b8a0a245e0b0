/*
 * Start pairs the wheel colliders with their meshes in one list, front wheels first. Each physics
 * step reads throttle and steering, writes them to the colliders, then places the meshes from the
 * colliders' contact and speed. The step also stores the throttle, which Update reads every frame
 * to bend the engine pitch. Steering goes to the front wheels, motor and brake torque to the back
 * ones.
 */
#include "game/machines/CarControllerEX.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Statics.h"
#include "game/machines/InputHandler.h"

namespace game {

using bs::Mathf::Lerp;
using bs::Mathf::Repeat;

void CarControllerEX::Start() {
  if (bs::AudioSource* a = audioSourceCar.Get()) {
    a->SetPitch(startPitch);
    a->Play();
  }
  if (bs::Rigidbody* body = rg.Get(); body && COM) body->SetCenterOfMass(COM->localPosition());
  // A wheel without its mesh would leave the mesh list shorter than the wheel list; the wheel
  // still drives, only nothing is drawn turning for it.
  if (wheelsF.size() < WColForward.size() || wheelsB.size() < WColBack.size())
    bs::Log::Warning("CarControllerEX " + gameObject()->path() +
                     ": fewer wheel meshes than wheel colliders in the inspector !");
  // Rebuilt from empty, so another call cannot list a wheel twice.
  wheels.clear();
  auto add = [&](const std::vector<bs::Handle<bs::WheelCollider>>& cols,
                 const std::vector<bs::Handle<bs::Transform>>& meshes) {
    for (size_t i = 0; i < cols.size(); ++i) {
      WheelData w;
      w.col = cols[i];
      if (i < meshes.size()) w.wheelTransform = meshes[i];
      // Kept as the height from which a wheel off the ground hangs.
      if (bs::Transform* t = w.wheelTransform.Get()) w.wheelStartPos = t->localPosition();
      wheels.push_back(w);
    }
  };
  add(WColForward, wheelsF);
  add(WColBack, wheelsB);
}

void CarControllerEX::FixedUpdate() {
  float acc = 0, st = 0;
  if (mobileInput) {
    if (InputHandler* in = inp.Get()) {
      acc = in->accel;
      st = in->steer;
    }
  } else {
    acc = bs::Input::GetAxis(Statics::Vertical);
    st = bs::Input::GetAxis(Statics::Horizontal);
  }

  for (auto& w : WColForward)
    if (bs::WheelCollider* c = w.Get()) c->steerAngle = maxSteer * st;

  for (auto& w : WColBack) {
    bs::WheelCollider* c = w.Get();
    if (!c) continue;
    if (acc == 0) {
      // No throttle: the wheels hold the machine; the motor keeps what it had.
      c->brakeTorque = braking_on_the_go;
    } else {
      c->brakeTorque = 0;
      c->motorTorque = maxAccel * acc;
    }
  }

  // Runs after the throttle block because both write brakeTorque, and the held key must win. Motor
  // torque is left as the throttle set it.
  if (bs::Input::GetKey(bs::KeyCode::LeftShift)) {
    for (auto& w : WColBack)
      if (bs::WheelCollider* c = w.Get()) c->brakeTorque = maxBrake;
  }
  if (bs::Input::GetKeyUp(bs::KeyCode::LeftShift)) {
    for (auto& w : WColBack)
      if (bs::WheelCollider* c = w.Get()) {
        c->brakeTorque = 0;
        // Sets the motor from the current throttle even when that is zero, which the no-throttle
        // branch above does not do.
        c->motorTorque = maxAccel * acc;
      }
  }

  // Carries the throttle over to Update, which runs per frame and not per physics step.
  starSCar = acc;
  PlaceWheelMeshes();
}

void CarControllerEX::PlaceWheelMeshes() {
  bs::Vector3 up = transform()->up();
  for (auto& w : wheels) {
    bs::Transform* mesh = w.wheelTransform.Get();
    bs::WheelCollider* col = w.col.Get();
    if (!mesh || !col) continue;
    bs::Vector3 local = mesh->localPosition();
    bs::WheelHit hit;
    if (col->GetGroundHit(hit)) {
      // Puts the wheel's centre one radius above the contact point. A mesh 0.20 above the contact
      // with radius 0.13 moves down by 0.07. The distance is measured along the machine's up but
      // applied to local y, so the mesh's parent must share that up direction and be unscaled.
      local.y -= bs::Vector3::Dot(mesh->position() - hit.point, up) - wheelRadius;
    } else {
      // Measured from the start height, not the current one, so the mesh does not sink further
      // with every step in the air.
      local.y = w.wheelStartPos.y - wheelOffset;
    }
    mesh->SetLocalPosition(local);
    // Turns per minute times 6 gives degrees per second: 60 rpm over a 0.02 s step adds 7.2
    // degrees. Repeat keeps the angle below 360.
    w.rotation =
        Repeat(w.rotation + bs::Time::fixedDeltaTime() * col->rpm() * 360.0f / 60.0f, 360.0f);
    mesh->SetLocalRotation(bs::Quaternion::Euler(w.rotation, col->steerAngle, 90));
  }
}

void CarControllerEX::Update() {
  bs::AudioSource* a = audioSourceCar.Get();
  if (!a) return;
  // Reverse throttle raises the pitch too. The pitch falls back faster than it climbs: a 0.02 s
  // frame closes 3% of the gap against 1.6%.
  if (starSCar != 0)
    a->SetPitch(Lerp(a->pitch, maxPitch, bs::Time::deltaTime() * 0.8f));
  else
    a->SetPitch(Lerp(a->pitch, minPitch, bs::Time::deltaTime() * 1.5f));
}

BS_REGISTER_COMPONENT(CarControllerEX) {
  r.Field("inp", &CarControllerEX::inp)
      .Field("mobileInput", &CarControllerEX::mobileInput)
      .Field("rg", &CarControllerEX::rg)
      .Field("WColForward", &CarControllerEX::WColForward)
      .Field("WColBack", &CarControllerEX::WColBack)
      .Field("wheelsF", &CarControllerEX::wheelsF)
      .Field("wheelsB", &CarControllerEX::wheelsB)
      .Field("wheelOffset", &CarControllerEX::wheelOffset)
      .Field("wheelRadius", &CarControllerEX::wheelRadius)
      .Field("maxSteer", &CarControllerEX::maxSteer)
      .Field("maxAccel", &CarControllerEX::maxAccel)
      .Field("maxBrake", &CarControllerEX::maxBrake)
      .Field("braking_on_the_go", &CarControllerEX::braking_on_the_go)
      .Field("COM", &CarControllerEX::COM)
      .Field("startPitch", &CarControllerEX::startPitch)
      .Field("minPitch", &CarControllerEX::minPitch)
      .Field("maxPitch", &CarControllerEX::maxPitch)
      .Field("audioSourceCar", &CarControllerEX::audioSourceCar);
}

}  // namespace game
