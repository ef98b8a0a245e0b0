/*
 * Plays a short scale tween whenever the star is enabled.
 */
#include "game/frontend/CompletionStar.h"

#include "engine/anim/Tween.h"
#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void CompletionStar::OnEnable() {
  const bs::Vector3 s = transform()->localScale();
  // The start size is an absolute 6 in x and y; z starts at its present value.
  bs::Tween::ScaleFrom(gameObject(), {6, 6, s.z}, 0.1f, bs::Ease::Linear);
}

BS_REGISTER_COMPONENT(CompletionStar) {
  r.Base<bs::Behaviour>();
}

}  // namespace game
