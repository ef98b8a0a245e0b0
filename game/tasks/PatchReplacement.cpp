/*
 * Swaps a damaged road patch for a new one when the player's vehicle enters its trigger. The
 * repair count is kept in PrefKeys::mc_Value, so patches share it, while once lets each patch
 * count a single time.
 */
#include "game/tasks/PatchReplacement.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/PrefKeys.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(PatchReplacement) {
  r.Field("once", &PatchReplacement::once);
  r.Field("existingPatch", &PatchReplacement::existingPatch);
  r.Field("replacingPatch", &PatchReplacement::replacingPatch);
  r.Field("missionCompletionMaxValue", &PatchReplacement::missionCompletionMaxValue);
  r.Field("stones", &PatchReplacement::stones);
  r.Field("missionCompletionBar", &PatchReplacement::missionCompletionBar);
}

void PatchReplacement::Start() {
  once = true;
  if (bs::Slider* bar = missionCompletionBar.Get())
    bar->maxValue = static_cast<float>(missionCompletionMaxValue);
}

void PatchReplacement::OnTriggerEnter(bs::Collider* other) {
  if (!other || !once || !other->CompareTag("Player")) return;
  once = false;
  int repaired = PrefKeys::mc_Value.Get();
  // A stored 7 becomes 8 and moves the bar; at 8 the count and bar stay put, but the patch is
  // still swapped and the objective still reported below.
  if (repaired < kMostRepairs) {
    PrefKeys::mc_Value.Set(++repaired);
    PrefKeys::Flush();
    if (bs::Slider* bar = missionCompletionBar.Get()) bar->SetValue(static_cast<float>(repaired));
  }
  StagedTask::Show(stones, false);
  StagedTask::Show(existingPatch, false);
  StagedTask::Show(replacingPatch, true);
  StagedTask::Complete();
}

}  // namespace game
