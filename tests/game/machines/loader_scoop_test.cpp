// The excavator-loader scooping from a pile and tipping into a truck's bed with the real arm,
// worked through its joystick: the bucket's lip (on its own layer) meets the trigger volumes
// the way it does on a site.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Statics.h"
#include "game/machines/RearBucket.h"
#include "tests/game/machines/loader_yard.h"

namespace loader_test {
namespace {

// Stand-ins for a site's dirt pile and drop place: each answers only the bucket's lip, and
// hands the bucket its scoop or its tip as a pile does.
class StandInDirt : public Behaviour {
  BS_COMPONENT(StandInDirt)

 public:
  bool pick = true;
  int pickedPile = 0;
  int entries = 0;
  void OnTriggerEnter(Collider* other) override {
    if (other->gameObject()->layer() != LayerMask::NameToLayer("Bucket")) return;
    auto* bucket = other->gameObject()->GetComponentInParent<RearBucket>();
    if (!bucket) return;
    ++entries;
    if (pick)
      bucket->RearBucketPick(this);
    else
      bucket->RearBucketDrop();
  }
};

StandInDirt* PlaceDirt(const std::string& name, Vector3 at, Vector3 size, bool pick) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  auto* dirt = go->AddComponent<StandInDirt>();
  dirt->pick = pick;
  return dirt;
}

TEST(LoaderScoop, TheStickLowersTheBucketIntoThePileAndSwingsItOutOverTheBed) {
  LoaderYard y;
  ASSERT_TRUE(y.loaded);
  y.Run(1.0);
  const std::string joint = "Excavator/RearArm/Carriage/Swing/Boom/Dipper/Extension/BucketJoint";
  Transform* lip = y.Find(joint + "/Bucket/Lip")->transform();
  GameObject* load = y.Find(joint + "/Bucket/Load");
  auto* bucket = y.Find(joint + "/Bucket")->GetComponent<RearBucket>();
  auto* panel = y.Find("Canvas/Controls")->GetComponent<CanvasGroup>();
  int picks = 0, drops = 0;
  auto pickToken = RearBucket::OnBucketPick.Add([&] { ++picks; });
  auto dropToken = RearBucket::OnBucketDrop.Add([&] { ++drops; });

  // The pile lies just under the bucket; the stick held down brings the boom onto it.
  Vector3 start = lip->position();
  StandInDirt* pile = PlaceDirt("Pile", start + Vector3{0, -0.9f, 0}, {2, 1, 2}, true);
  y.Run(0.1);
  ASSERT_EQ(pile->entries, 0) << "not touching yet";
  VirtualInput::SetAxis(Statics::VerticalRearInput, -1);
  for (int i = 0; i < 200 && pile->entries == 0; ++i) y.engine->Step(0.02);
  VirtualInput::SetAxis(Statics::VerticalRearInput, 0);
  ASSERT_EQ(pile->entries, 1);
  EXPECT_TRUE(bucket->picked);
  EXPECT_FALSE(panel->interactable) << "the panel is away while the arm scoops";
  EXPECT_TRUE(y.vehicle->GetComponent<Rigidbody>()->isKinematic) << "held still";
  y.Run(2.0);
  EXPECT_TRUE(load->activeSelf());
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(pile->pickedPile, 1);
  EXPECT_TRUE(panel->interactable);
  EXPECT_FALSE(y.vehicle->GetComponent<Rigidbody>()->isKinematic);

  // Up out of the pile, then the dipper out: the bucket swings back and up over the bed.
  VirtualInput::SetAxis(Statics::VerticalRearInput, 1);
  y.Run(1.5);
  VirtualInput::SetAxis(Statics::VerticalRearInput, 0);
  Vector3 raised = lip->position();
  EXPECT_GT(raised.y, start.y + 0.5f);
  StandInDirt* bed =
      PlaceDirt("TruckBed", raised + Vector3{0, 0.6f, -0.7f}, {2.2f, 0.5f, 0.6f}, false);
  y.Run(0.1);
  ASSERT_EQ(bed->entries, 0);
  VirtualInput::SetAxis(Statics::HorizontalRearInput, 1);
  for (int i = 0; i < 200 && bed->entries == 0; ++i) y.engine->Step(0.02);
  VirtualInput::SetAxis(Statics::HorizontalRearInput, 0);
  ASSERT_EQ(bed->entries, 1);
  EXPECT_FALSE(bucket->picked);
  y.Run(2.0);
  EXPECT_FALSE(load->activeSelf()) << "tipped out";
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(panel->interactable);

  RearBucket::OnBucketPick.Remove(pickToken);
  RearBucket::OnBucketDrop.Remove(dropToken);
}

}  // namespace
}  // namespace loader_test
