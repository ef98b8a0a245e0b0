// The damped chase pose shared by the follow cameras: behind the target at a distance and
// height, turning and rising toward it at the given rates (0 snaps).
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace bs::detail {

inline void FollowBehind(Transform& self, const Transform& target, float distance, float height,
                         float lookHeight, float rotationDamping, float heightDamping, float dt,
                         bool snap) {
  float wantYaw = target.eulerAngles().y;
  float wantY = target.position().y + height;
  float yaw = wantYaw, y = wantY;
  if (!snap) {
    if (rotationDamping > 0)
      yaw = Mathf::LerpAngle(self.eulerAngles().y, wantYaw, rotationDamping * dt);
    if (heightDamping > 0) y = Mathf::Lerp(self.position().y, wantY, heightDamping * dt);
  }
  Vector3 p = target.position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
  p.y = y;
  self.SetPosition(p);
  self.LookAt(target.position() + Vector3::up() * lookHeight);
}

}  // namespace bs::detail
