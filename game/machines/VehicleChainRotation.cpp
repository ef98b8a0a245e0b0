/*
 * Turns pedal presses and releases into flags on the shared GameManager. A press sets the pressed
 * flag and one direction and clears the other direction, so these handlers never leave both set.
 */
#include "game/machines/VehicleChainRotation.h"

#include "engine/data/Registry.h"
#include "game/core/GameManager.h"

namespace game {

BS_REGISTER_COMPONENT(VehicleChainRotation) {
  r.Op("ForwardDown", &VehicleChainRotation::ForwardDown);
  r.Op("ForwardUp", &VehicleChainRotation::ForwardUp);
  r.Op("BackWardDown", &VehicleChainRotation::BackWardDown);
  r.Op("BackWardUp", &VehicleChainRotation::BackWardUp);
}

void VehicleChainRotation::ForwardDown() {
  GameManager& gm = GameManager::Instance();
  gm.buttonPressedStatus = true;
  gm.textureMoveBackWord = false;
  gm.textureMoveForward = true;
}

void VehicleChainRotation::ForwardUp() {
  // Leaves the direction flag as it is, so the scroller still knows which way the tracks were
  // going while the vehicle rolls to a stand.
  GameManager::Instance().buttonPressedStatus = false;
}

void VehicleChainRotation::BackWardDown() {
  GameManager& gm = GameManager::Instance();
  gm.buttonPressedStatus = true;
  gm.textureMoveForward = false;
  gm.textureMoveBackWord = true;
}

void VehicleChainRotation::BackWardUp() {
  GameManager::Instance().buttonPressedStatus = false;
}

}  // namespace game
