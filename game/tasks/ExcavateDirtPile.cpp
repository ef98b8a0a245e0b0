/*
 * A touch by the bucket is sorted by pileType: a pick place hands itself to the bucket, while a
 * drop place has the bucket tip and grows its heap through a delayed DropChanges. The two halves
 * share no state besides the pile type.
 */
#include "game/tasks/ExcavateDirtPile.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/machines/RearBucket.h"
#include "game/tasks/StagedTask.h"

namespace game {

BS_REGISTER_COMPONENT(ExcavateDirtPile) {
  r.Field("pileType", &ExcavateDirtPile::pileType);
  r.Field("dropPile", &ExcavateDirtPile::dropPile);
  r.Field("pickedPile", &ExcavateDirtPile::pickedPile);
  r.Op("DropChanges", &ExcavateDirtPile::DropChanges);
}

BS_REGISTER_ENUM(ExcavateType, {{"drop", ExcavateType::drop}, {"pick", ExcavateType::pick}});

namespace {
constexpr float kHeapDelay = 0.5f;
}

void ExcavateDirtPile::OnTriggerEnter(bs::Collider* other) {
  if (!other) return;
  // The touching part may be the bucket's lip, below the bucket itself.
  RearBucket* bucket = other->gameObject()->GetComponentInParent<RearBucket>();
  if (bucket && pileType == ExcavateType::pick) {
    // The bucket gets the pile itself so it can raise pickedPile once the scoop is done. The test
    // below therefore sees the earlier scoops: 0, 1, then 2 on the third.
    bucket->RearBucketPick(this);
    // The third scoop takes what is left: the pile goes as it starts.
    if (pickedPile >= 2) gameObject()->SetActive(false);
  } else if (bucket && pileType == ExcavateType::drop) {
    bucket->RearBucketDrop();
    Invoke("DropChanges", kHeapDelay);
  }
  StagedTask::Complete();
}

void ExcavateDirtPile::DropChanges() {
  bs::GameObject* heap = dropPile.Get();
  if (!heap) return;
  if (!heap->activeInHierarchy()) heap->SetActive(true);
  bs::Vector3 s = heap->transform()->localScale();
  // Only the height changes: a heap at y scale 1 stands at 1.2 after one load and 1.4 after two.
  s.y += kHeapRise;
  heap->transform()->SetLocalScale(s);
}

}  // namespace game
