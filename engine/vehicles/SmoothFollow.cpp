#include "engine/vehicles/SmoothFollow.h"

#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace bs {

BS_REGISTER_COMPONENT(SmoothFollow) {
  r.Field("target", &SmoothFollow::target);
  r.Field("distance", &SmoothFollow::distance);
  r.Field("height", &SmoothFollow::height);
  r.Field("heightDamping", &SmoothFollow::heightDamping);
  r.Field("rotationDamping", &SmoothFollow::rotationDamping);
  r.Op("SnapToTarget", &SmoothFollow::SnapToTarget);
}

void SmoothFollow::Place(float yaw, float y) {
  Transform* t = target.Get();
  Vector3 behind = Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
  Vector3 p = t->position() - behind;
  p.y = y;
  transform()->SetPosition(p);
  transform()->LookAt(t->position());
}

void SmoothFollow::SnapToTarget() {
  Transform* t = target.Get();
  if (!t) return;
  Place(t->eulerAngles().y, t->position().y + height);
}

void SmoothFollow::LateUpdate() {
  Transform* t = target.Get();
  if (!t) return;
  float dt = Time::deltaTime();
  float wantYaw = t->eulerAngles().y, wantY = t->position().y + height;
  float yaw = rotationDamping > 0
                  ? Mathf::LerpAngle(transform()->eulerAngles().y, wantYaw, rotationDamping * dt)
                  : wantYaw;
  float y =
      heightDamping > 0 ? Mathf::Lerp(transform()->position().y, wantY, heightDamping * dt) : wantY;
  Place(yaw, y);
}

}  // namespace bs
