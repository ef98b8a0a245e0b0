/*
 * Runs the sprinkler while the vehicle is in the trigger and unlocks mud patches for the roller
 * through the shared GameManager flag canWater, which CollideWithRoadPatch reads.
 */
#include "game/tasks/ContructionArea.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(ContructionArea) {
  r.Field("waterSplitter", &ContructionArea::waterSplitter);
  r.Field("waterSprlinkerBtn", &ContructionArea::waterSprlinkerBtn);
}

namespace {
// The field refers to the Button, so hiding goes through its game object; an empty handle is
// skipped.
void HideButton(const bs::Handle<bs::Button>& button) {
  if (bs::Button* b = button.Get()) b->gameObject()->SetActive(false);
}
}  // namespace

void ContructionArea::Start() {
  waterSplitterState_ = false;
  HideButton(waterSprlinkerBtn);
}

void ContructionArea::OnTriggerStay(bs::Collider* other) {
  if (!other || !other->CompareTag("Player")) return;
  // Leaving the area does not clear this flag, so one visit is enough. Repeated stay calls set the
  // same values again.
  GameManager::Instance().canWater = true;
  waterSplitterState_ = true;
  StagedTask::Show(waterSplitter, true);
}

void ContructionArea::OnTriggerExit(bs::Collider* other) {
  if (!other) return;
  StagedTask::Show(waterSplitter, false);
  HideButton(waterSprlinkerBtn);
  waterSplitterState_ = false;
}

}  // namespace game
