#include "game/level/CardFit.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CardFit::OnEnable() {
  Fit();
}

void CardFit::LateUpdate() {
  Fit();
}

void CardFit::Fit() {
  auto* rt = GetComponent<bs::RectTransform>();
  bs::Transform* parent = transform()->parent();
  auto* prt = parent ? parent->gameObject()->GetComponent<bs::RectTransform>() : nullptr;
  // Looked up the parent chain: a card just switched on has not been laid out yet.
  bs::Canvas* canvas = gameObject()->GetComponentInParent<bs::Canvas>();
  if (!rt || !prt || !canvas) return;
  // The parent is a full-screen veil or panel: its height is the canvas's.
  const float screenH = canvas->canvasSize().y;
  const float own = rt->sizeDelta.y;
  const float band = std::max(1.0f, screenH - bottom - top);
  const float scale = std::clamp(band / std::max(1.0f, own), 0.3f, 1.0f);
  const float centre = bottom + band * 0.5f;
  rt->anchorMin = rt->anchorMax = {0.5f, 0.0f};
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {rt->anchoredPosition.x, centre};
  transform()->SetLocalScale({scale, scale, 1.0f});
}

BS_REGISTER_COMPONENT(CardFit) {
  r.Field("bottom", &CardFit::bottom).Field("top", &CardFit::top);
}

}  // namespace game
