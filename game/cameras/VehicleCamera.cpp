/*
 * Places the camera once per frame in LateUpdate, either behind the target or at a fixed
 * viewpoint, as the Switch counter selects. The car controller is derived from the target, and
 * carSource_ records which target it came from, so a change made from anywhere is noticed on the
 * next frame. Without both a target and its controller, the camera stays where it is.
 */
#include "game/cameras/VehicleCamera.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/vehicles/CarController.h"
#include "game/core/GameManager.h"

namespace game {

BS_REGISTER_COMPONENT(VehicleCamera) {
  r.Field("target", &VehicleCamera::target);
  r.Field("car", &VehicleCamera::car);
  r.Field("smooth", &VehicleCamera::smooth);
  r.Field("distance", &VehicleCamera::distance);
  r.Field("height", &VehicleCamera::height);
  r.Field("Angle", &VehicleCamera::Angle);
  r.Field("cameraSwitchView", &VehicleCamera::cameraSwitchView);
  r.Field("lineOfSightMask", &VehicleCamera::lineOfSightMask);
  r.Op("CameraSwitch", &VehicleCamera::CameraSwitch);
  r.Op("CamSwitch", &VehicleCamera::CamSwitch);
}

using bs::Mathf::Clamp01;

namespace {
// Smooth damping that goes the short way round the circle.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  // The target is restated relative to the current angle: from 350 to 10 degrees, the difference
  // is 20 and the damping aims at 370, not back through 340 degrees.
  target = current + bs::Mathf::DeltaAngle(current, target);
  return bs::Mathf::SmoothDamp(current, target, velocity, smoothTime, dt);
}
}  // namespace

void VehicleCamera::Awake() {
  GameManager::Instance().mainCamera = gameObject();
}

void VehicleCamera::Start() {
  cam = GetComponent<bs::Camera>();
  TakeCarFromTarget();
}

void VehicleCamera::TakeCarFromTarget() {
  bs::Transform* t = target.Get();
  car = t ? t->GetComponent<bs::CarController>() : nullptr;
  // Recorded even when no controller was found, so the lookup is not repeated every frame for the
  // same target.
  carSource_ = t;
}

void VehicleCamera::CameraSwitch() {
  ++Switch;
  // With two viewpoints the counter runs 0, 1, 2 and back to 0, so the list size itself is a valid
  // value.
  if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void VehicleCamera::CamSwitch() {
  CameraSwitch();
  bs::Log::Info("VehicleCamera: view " + std::to_string(Switch));
}

void VehicleCamera::CameraTargetChange(bs::Transform* newPlayer, float newSmooth, float newDistance,
                                       float newHeight, float newAngle) {
  // The car is left alone here; the next LateUpdate sees that the target differs from carSource_
  // and fetches it.
  target = newPlayer;
  smooth = newSmooth;
  distance = newDistance;
  height = newHeight;
  Angle = newAngle;
}

float VehicleCamera::AdjustLineOfSight(const bs::Vector3& origin,
                                       const bs::Vector3& direction) const {
  // The vehicle's own body and load lie on the line too, and never count: the camera would
  // sit in its own truck's bed.
  const bs::Transform* self = target.Get() ? target.Get()->root() : nullptr;
  for (const bs::RaycastHit& hit : bs::Physics::RaycastAll(
           origin, direction, distance, lineOfSightMask, bs::QueryTriggerInteraction::Ignore)) {
    if (self && hit.collider && hit.collider->transform()->root() == self) continue;
    return hit.distance;
  }
  return distance;
}

void VehicleCamera::LateUpdate() {
  // Whoever retargets the camera (the level's vehicle set-up) may set only `target`; its car
  // controller comes with it, or the camera would keep reading the old vehicle's speed.
  if (!(target == carSource_)) TakeCarFromTarget();
  bs::CarController* c = car.Get();
  bs::Transform* t = target.Get();
  if (!c || !t) return;
  float dt = bs::Time::deltaTime();
  // The view is 60 degrees at rest, 75 at speed 150, and stays at 90 from 300 upwards.
  if (bs::Camera* camera = cam.Get())
    camera->fieldOfView = bs::Mathf::Clamp(c->speed() / 10.0f + 60.0f, 60.0f, 90.0f);

  bs::Transform* self = transform();
  if (Switch >= 1 && Switch <= static_cast<int>(cameraSwitchView.size())) {
    // The position snaps to the viewpoint while the rotation eases, by a tenth of the way in a
    // 0.02 s frame. An empty entry leaves the camera unmoved.
    if (bs::Transform* view = cameraSwitchView[Switch - 1].Get()) {
      self->SetPosition(view->position());
      self->SetRotation(bs::Quaternion::Lerp(self->rotation(), view->rotation(), Clamp01(dt * 5.0f))
                            .normalized());
    }
    return;
  }
  float yaw = SmoothDampAngle(self->eulerAngles().y, t->eulerAngles().y, yVelocity, smooth, dt);
  self->SetEulerAngles({Angle, yaw, 0});
  // Read after the new angles are set, so the offset and the sight line follow this frame's yaw.
  bs::Vector3 back = self->rotation() * bs::Vector3::back();
  bs::Vector3 origin = t->position() + bs::Vector3::up() * height;
  float d = AdjustLineOfSight(origin, back);
  self->SetPosition(origin + back * d);
}

}  // namespace game
