/*
 * Places the owning transform behind its target through detail::FollowBehind: eased in LateUpdate,
 * at once in SnapToTarget. Both read the same public fields, which are registered by name together
 * with the snap operation.
 */
#include "engine/vehicles/SmoothFollow.h"

#include "engine/vehicles/detail/FollowBehind.h"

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

void SmoothFollow::SnapToTarget() {
  // With snap true the damping rates and the zero dt play no part.
  if (Transform* t = target.Get())
    detail::FollowBehind(*transform(), *t, distance, height, 0.0f, rotationDamping, heightDamping,
                         0.0f, true);
}

void SmoothFollow::LateUpdate() {
  // A null target leaves the camera where it is.
  if (Transform* t = target.Get())
    detail::FollowBehind(*transform(), *t, distance, height, 0.0f, rotationDamping, heightDamping,
                         Time::deltaTime(), false);
}

}  // namespace bs
