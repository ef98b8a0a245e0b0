// A follow camera for slow machines: stays `distance` behind and `height` above its target,
// easing round to the target's heading and up to its height instead of snapping.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {

class Transform;

class SmoothFollow : public Behaviour {
  BS_COMPONENT(SmoothFollow)

 public:
  Handle<Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  // How quickly the camera catches up (per second); 0 snaps.
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void SetTarget(Transform* t) { target = t; }
  // Puts the camera at its resting place behind the target at once (after a teleport).
  void SnapToTarget();

  void LateUpdate() override;
};

}  // namespace bs
