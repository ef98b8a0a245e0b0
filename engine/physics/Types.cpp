/*
 * Registers the physics types by name through BS_TYPE: colliders, the body, and the spring and
 * friction records.
 */
#include "engine/physics/Types.h"

#include "engine/data/TypeList.h"

namespace bs {

void RegisterPhysicsTypes() {
  BS_TYPE(BoxCollider);
  BS_TYPE(CapsuleCollider);
  BS_TYPE(Collider);
  BS_TYPE(JointSpring);
  BS_TYPE(MeshCollider);
  BS_TYPE(Rigidbody);
  BS_TYPE(SphereCollider);
  BS_TYPE(WheelCollider);
  BS_TYPE(WheelFrictionCurve);
}

}  // namespace bs
