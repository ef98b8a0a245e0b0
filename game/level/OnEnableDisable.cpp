/*
 * Forwards the component's enable and disable callbacks to two event lists that scene data can
 * fill, one for each direction.
 */
#include "game/level/OnEnableDisable.h"

#include "engine/data/Registry.h"

namespace game {

void OnEnableDisable::OnEnable() {
  onEnableEvent.Invoke();
}
void OnEnableDisable::OnDisable() {
  onDisableEvent.Invoke();
}

BS_REGISTER_COMPONENT(OnEnableDisable) {
  r.Field("onEnableEvent", &OnEnableDisable::onEnableEvent)
      .Field("onDisableEvent", &OnEnableDisable::onDisableEvent);
}

}  // namespace game
