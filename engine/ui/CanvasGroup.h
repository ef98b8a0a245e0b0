// Fades and switches off the pointer for a whole subtree of a UI.
#pragma once

#include "engine/scene/Component.h"

namespace bs {

class CanvasGroup : public Behaviour {
  BS_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;          // multiplies the opacity of everything below
  bool interactable = true;    // false: buttons, sliders, fields and controls below ignore input
  bool blocksRaycasts = true;  // false: the pointer passes through everything below
  bool ignoreParentGroups = false;
};

}  // namespace bs
