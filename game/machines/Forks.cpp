/*
 * Switches the forks on and off and shows or hides their load. Pick and Drop change the load
 * before raising their event, and raise it even when no load is set.
 */
#include "game/machines/Forks.h"

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"

namespace game {

void Forks::Activate() {
  SetToolActive(true);
}
void Forks::DeActivate() {
  SetToolActive(false);
}

void Forks::Pick() {
  if (bs::GameObject* load = forkObject.Get()) load->SetActive(true);
  OnForkPick.Raise();
}

void Forks::Drop() {
  if (bs::GameObject* load = forkObject.Get()) load->SetActive(false);
  OnForkDrop.Raise();
}

BS_REGISTER_COMPONENT(Forks) {
  r.Base<FrontObjects>();
  r.Field("forkObject", &Forks::forkObject);
  r.Op("Pick", &Forks::Pick).Op("Drop", &Forks::Drop);
}

}  // namespace game
