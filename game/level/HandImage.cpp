/*
 * Shows the hand when its object starts and hides it four seconds later through a delayed call by
 * name.
 */
#include "game/level/HandImage.h"

#include "engine/data/Registry.h"

namespace game {

void HandImage::Start() {
  if (bs::GameObject* h = hand.Get()) h->SetActive(true);
  Invoke("Hand", 4.0f);
}

void HandImage::Hand() {
  if (bs::GameObject* h = hand.Get()) h->SetActive(false);
}

BS_REGISTER_COMPONENT(HandImage) {
  r.Field("hand", &HandImage::hand);
  r.Op("Hand", &HandImage::Hand);
}

}  // namespace game
