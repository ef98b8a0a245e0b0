#include "engine/vehicles/CarCamera.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/vehicles/CarController.h"

namespace bs {

BS_REGISTER_COMPONENT(CarCamera) {
  r.Field("car", &CarCamera::car);
  r.Field("distance", &CarCamera::distance);
  r.Field("height", &CarCamera::height);
  r.Field("lookHeight", &CarCamera::lookHeight);
  r.Field("rotationDamping", &CarCamera::rotationDamping);
  r.Field("heightDamping", &CarCamera::heightDamping);
  r.Op("SetDistance", &CarCamera::SetDistance);
  r.Op("SetHeight", &CarCamera::SetHeight);
}

void CarCamera::SetCar(CarController* c) {
  car = c;
  // A new car may be anywhere: the first frame places the camera without easing.
  placed_ = false;
}

void CarCamera::LateUpdate() {
  CarController* c = car.Get();
  if (!c) return;
  Transform* t = c->transform();
  float dt = Time::deltaTime();
  float wantYaw = t->eulerAngles().y;
  float wantY = t->position().y + height;
  float yaw = wantYaw, y = wantY;
  if (placed_) {
    yaw = rotationDamping > 0
              ? Mathf::LerpAngle(transform()->eulerAngles().y, wantYaw, rotationDamping * dt)
              : wantYaw;
    y = heightDamping > 0 ? Mathf::Lerp(transform()->position().y, wantY, heightDamping * dt)
                          : wantY;
  }
  placed_ = true;
  Vector3 p = t->position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
  p.y = y;
  transform()->SetPosition(p);
  transform()->LookAt(t->position() + Vector3::up() * lookHeight);
}

}  // namespace bs
