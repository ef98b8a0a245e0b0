/*
 * Turns the arrow toward the game controller's currentObj each frame, so a new objective needs no
 * notice; without a target the last direction stays.
 */
#include "game/tasks/DirectionalArrow.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level/GSF_GameController.h"

namespace game {

BS_REGISTER_COMPONENT(DirectionalArrow) {}

void DirectionalArrow::Update() {
  GSF_GameController* gc = GSF_GameController::instance();
  if (!gc) return;
  if (bs::GameObject* target = gc->currentObj.Get())
    transform()->LookAt(target->transform()->position());
}

}  // namespace game
