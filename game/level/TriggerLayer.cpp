/*
 * Sets up the collisions of one physics layer when the component wakes and undoes them when it is
 * destroyed. The applied_ flag links the two: cleanup runs only if the setup was completed.
 */
#include "game/level/TriggerLayer.h"

#include <algorithm>

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace game {

BS_REGISTER_COMPONENT(TriggerLayer) {
  r.Field("layer", &TriggerLayer::layer);
  r.Field("layerName", &TriggerLayer::layerName);
  r.Field("seenBy", &TriggerLayer::seenBy);
}

void TriggerLayer::Awake() {
  if (layer < 0 || layer >= bs::LayerMask::kCount) {
    bs::Log::Warning("TriggerLayer " + gameObject()->path() + ": layer " + std::to_string(layer) +
                     " is out of range in the inspector !");
    // Leaving before applied_ is set keeps OnDestroy from touching the layer tables with a number
    // that is out of range.
    return;
  }
  if (!layerName.empty()) bs::LayerMask::SetLayerName(layer, layerName);
  for (int other = 0; other < bs::LayerMask::kCount; ++other) {
    // Layers that aren't listed are ignored, the layer itself included: with layer 3 and seenBy
    // {5}, the pair 3-5 collides and 3-3 doesn't.
    const bool seen = std::find(seenBy.begin(), seenBy.end(), other) != seenBy.end();
    bs::Physics::IgnoreLayerCollision(layer, other, !seen);
  }
  applied_ = true;
}

void TriggerLayer::OnDestroy() {
  // The next scene finds the layer answering everything again, as a fresh world has it.
  if (!applied_) return;
  for (int other = 0; other < bs::LayerMask::kCount; ++other)
    bs::Physics::IgnoreLayerCollision(layer, other, false);
  if (!layerName.empty()) bs::LayerMask::SetLayerName(layer, "");
  applied_ = false;
}

}  // namespace game
