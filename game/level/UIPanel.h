// A panel that a button opens and closes through its animator's "Open" parameter.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class Animator;
}

namespace game {

class UIPanel : public bs::Behaviour {
  BS_COMPONENT(UIPanel)

 public:
  bool hasAnimation = false;

  void TogglePanel();
  bool isOpen() const { return open; }

  void Start() override;

 private:
  bool open = false;
  bs::Handle<bs::Animator> anim;
};

}  // namespace game
