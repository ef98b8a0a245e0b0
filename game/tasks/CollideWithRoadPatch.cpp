/*
 * Counts road patches as the roller leaves them and reveals the parking pad when the count reaches
 * the number of children under patchParent. OnTriggerExit decides by tag whether a patch
 * qualifies, and ChangeRoadMaterial alters it, counts it and handles the last one.
 */
#include "game/tasks/CollideWithRoadPatch.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"
#include "game/machines/Player.h"
#include "game/tasks/TaskSupport.h"

namespace game {

BS_REGISTER_COMPONENT(CollideWithRoadPatch) {
  r.Field("patchParent", &CollideWithRoadPatch::patchParent);
  r.Field("newRoadMaterial", &CollideWithRoadPatch::newRoadMaterial);
  r.Field("lastParkingPoint", &CollideWithRoadPatch::lastParkingPoint);
  r.Field("lastParkingPointLevel3", &CollideWithRoadPatch::lastParkingPointLevel3);
}

void CollideWithRoadPatch::Start() {
  bs::GameObject* parent = patchParent.Get();
  numberOfPatch = parent ? parent->transform()->childCount() : 0;
  // Level 3 has its own pad; swapping it in here lets the finishing code use lastParkingPoint for
  // any level.
  if (GameManager::Instance().CurrentLevel == 3) lastParkingPoint = lastParkingPointLevel3;
}

void CollideWithRoadPatch::OnTriggerExit(bs::Collider* other) {
  if (!other) return;
  // Mud left before canWater is set is not counted and keeps its collider, so the roller can
  // finish it on a later pass.
  bool finishes = (other->CompareTag("MudRoad") && GameManager::Instance().canWater) ||
                  other->CompareTag("CarpetedRoad") || other->CompareTag("Tar") ||
                  other->CompareTag("PaintRoad");
  if (finishes) ChangeRoadMaterial(other);
}

void CollideWithRoadPatch::ChangeRoadMaterial(bs::Collider* patch) {
  // Without a patchParent the total is 0, so 0 >= 0 returns here and no patch changes. The same
  // test ignores extra patches once the level is done.
  if (!patch || patchCounter >= numberOfPatch) return;
  bs::GameObject* go = patch->gameObject();
  if (auto* mesh = go->GetComponent<bs::MeshRenderer>()) {
    // A paint mark is finished by hiding its renderer; other patches stay visible and take the new
    // material if one is set.
    if (go->CompareTag("PaintRoad"))
      mesh->SetEnabled(false);
    else if (newRoadMaterial)
      mesh->SetSharedMaterial(newRoadMaterial);
  }
  // Finished once: without its box the roller no longer meets it.
  if (auto* box = go->GetComponent<bs::BoxCollider>()) bs::Destroy(box);
  ++patchCounter;
  if (patchCounter < numberOfPatch) return;
  // The vehicle's guide arrow points the way to the pad; a level without one still gets its pad.
  if (Player* guide = bs::FindObjectOfType<Player>()) guide->EnableArrow();
  if (bs::GameObject* pad = lastParkingPoint.Get()) {
    pad->SetActive(true);
    pad->transform()->SetLocalScale(kPadScale);
  }
}

}  // namespace game
