// Keeps a card that comes up during a level clear of the drive buttons along the bottom of
// the screen (and, for cards shown while the child drives, of the top bar): the card is
// centred in the band between them and made smaller when the band is shorter than the card,
// as it is on a short wide screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class CardFit : public bs::Behaviour {
  BS_COMPONENT(CardFit)

 public:
  // Canvas units kept clear at the bottom (the drive buttons reach 265) and at the top.
  float bottom = 280.0f;
  float top = 10.0f;

  void OnEnable() override;
  void LateUpdate() override;

  // Places the card for the canvas size now.
  void Fit();
};

}  // namespace game
