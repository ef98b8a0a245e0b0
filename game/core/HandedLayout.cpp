/*
 * Mirrors a panel's children in place about the vertical middle. Mirroring is its own inverse, so
 * the same pass lays the panel out for either hand, and the mirrored flag records which layout is
 * in force.
 */
#include "game/core/HandedLayout.h"

#include "engine/data/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
void MirrorChildren(bs::Transform* t) {
  for (int i = 0; i < t->childCount(); ++i) {
    bs::Transform* child = t->GetChild(i);
    auto* rt = child->gameObject()->GetComponent<bs::RectTransform>();
    if (!rt) continue;
    // A child that fills its parent across (a stretched sub-panel) is mirrored inside.
    if (rt->anchorMin.x == 0 && rt->anchorMax.x == 1) {
      MirrorChildren(child);
      continue;
    }
    // Saved because the next line overwrites it: anchors 0.7 to 0.9 become 0.1 to 0.3.
    const float minX = rt->anchorMin.x;
    rt->anchorMin.x = 1 - rt->anchorMax.x;
    rt->anchorMax.x = 1 - minX;
    rt->pivot.x = 1 - rt->pivot.x;
    rt->anchoredPosition.x = -rt->anchoredPosition.x;
  }
}
}  // namespace

void HandedLayout::Apply(bool leftHanded) {
  // Without this check, a repeated call for the same hand would flip the panel back.
  if (leftHanded == mirrored) return;
  MirrorChildren(transform());
  mirrored = leftHanded;
}

void HandedLayout::ApplyTo(bs::GameObject* panel, bool leftHanded) {
  if (!panel) return;
  auto* layout = panel->GetComponent<HandedLayout>();
  if (!layout) layout = panel->AddComponent<HandedLayout>();
  layout->Apply(leftHanded);
}

void HandedLayout::ApplyToScene(bool leftHanded) {
  if (!bs::Engine::Exists()) return;
  for (HandedLayout* l : bs::FindObjectsOfType<HandedLayout>(true)) l->Apply(leftHanded);
}

BS_REGISTER_COMPONENT(HandedLayout) {
  r.Base<bs::Behaviour>();
  r.Field("mirrored", &HandedLayout::mirrored);
}

}  // namespace game
