// Keeps the crane's hook at the tip of its rope. The rope is stretched by its scale, so the hook
// is not its child (it would stretch with it); it follows the tip after every frame instead.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Transform;
}

namespace game {

class CraneHook : public bs::Behaviour {
  BS_COMPONENT(CraneHook)

 public:
  bs::Handle<bs::Transform> rope;  // its local (0, 1, 0) is the rope's tip

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();
};

}  // namespace game
