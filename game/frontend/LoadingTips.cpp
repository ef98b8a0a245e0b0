/*
 * Advances the tip at each enabling and moves two optional pictures every frame, each from its own
 * wrapped counter.
 */
#include "game/frontend/LoadingTips.h"

#include <cmath>

#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void LoadingTips::OnEnable() {
  if (!tips.empty()) {
    // tip_ starts at -1, so the first opening shows tip 0; three tips then run 0, 1, 2, 0.
    tip_ = (tip_ + 1) % static_cast<int>(tips.size());
    if (bs::Text* t = tipText.Get()) t->text = tips[tip_];
  }
  driven_ = 0;
}

void LoadingTips::Update() {
  float dt = bs::Time::unscaledDeltaTime();
  if (bs::RectTransform* m = machine.Get()) {
    // With travel 900, a step from 890 to 912 wraps to 12. The floor of 1 keeps a travel of 0 from
    // becoming a zero divisor, which would give NaN.
    driven_ = std::fmod(driven_ + speed * dt, travel > 1 ? travel : 1);
    // A small bounce, as if the road were bumpy.
    float bump = 6.0f * std::fabs(std::sin(driven_ * 0.05f));
    m->anchoredPosition = {-travel * 0.5f + driven_, bump};
  }
  if (bs::RectTransform* p = pulse.Get()) {
    phase_ = std::fmod(phase_ + pulseRate * dt, 1.0f);
    float k = 1.0f + 0.08f * std::sin(phase_ * 6.2831853f);
    p->transform()->SetLocalScale({k, k, 1});
  }
}

BS_REGISTER_COMPONENT(LoadingTips) {
  using C = LoadingTips;
  r.Base<bs::Behaviour>();
  r.Field("tipText", &C::tipText)
      .Field("tips", &C::tips)
      .Field("machine", &C::machine)
      .Field("travel", &C::travel)
      .Field("speed", &C::speed)
      .Field("pulse", &C::pulse)
      .Field("pulseRate", &C::pulseRate);
}

}  // namespace game
