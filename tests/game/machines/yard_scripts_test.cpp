// The excavator's jobs in the yard played from input scripts, the way the command line's
// --input-script plays them: keys and taps only. Each job is judged by what the yard shows at
// the end, never by the script.
#include <gtest/gtest.h>

#include <string>

#include "app/InputScript.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/machines/Forks.h"
#include "game/machines/RearBucket.h"
#include "game/tasks/ExcavateDirtPile.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace bs;

// The parts are nested joint by joint, so the bucket needs the whole chain in its path.
constexpr const char* kBucket =
    "Vehicles/Excavator/RearArm/Carriage/Swing/Boom/Dipper/Extension/BucketJoint/Bucket";

// Loads the real yard for each test and plays one script in it. The shared game and input state is
// reset before the scene loads, so its objects start from a fresh GameManager.
class YardScript : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    engine->GetSystem<InputSystem>();
    game::GameManager::ResetForTests();
    Input::ResetInputAxes();
    VirtualInput::Reset();
    SceneManager::SetBuildList({{"Yard", "scenes/Yard.json", nullptr}});
    // A fatal failure in SetUp keeps the test body from running, so the tests can use excavator
    // without checking it for null.
    ASSERT_TRUE(engine->LoadSceneNow(0));
    excavator = GameObject::Find("Vehicles/Excavator");
    ASSERT_TRUE(excavator);
  }
  void TearDown() override {
    VirtualInput::Reset();
    Input::ResetInputAxes();
    test::EngineTest::TearDown();
  }
  // Loads the script, then runs frames while its steps are played: 19 seconds is 950 frames. A
  // script that fails to load ends only this helper, and the calling test carries on to its own
  // checks.
  void Play(const std::string& script, double seconds) {
    std::string error;
    ASSERT_TRUE(app::LoadInputScript(test::FixturePath("machines/" + script), error)) << error;
    Frames(static_cast<int>(seconds * 50));
    // Checked after the run, because a step that cannot find its control shows up only as a
    // warning in the log.
    EXPECT_FALSE(log->Contains(LogLevel::Warning, "Input script"))
        << "every step found its control";
  }
  // The machine is given back once a job is done: its panel answers and it may drive.
  void ExpectMachineGivenBack() {
    EXPECT_FALSE(excavator->GetComponent<Rigidbody>()->isKinematic);
    auto* panels = GameObject::Find("Canvas/Panels")->GetComponent<CanvasGroup>();
    EXPECT_TRUE(panels->interactable);
    // GameObject::Find returns active objects only, so finding the panel also means that it is
    // showing.
    EXPECT_TRUE(GameObject::Find("Canvas/Panels/ExcavatorControls"));
  }

  GameObject* excavator = nullptr;
};

TEST_F(YardScript, TheExcavatorScoopsFromThePileAndTipsIntoTheTipper) {
  GameObject* pile = GameObject::Find("Yard/DirtPile");
  ASSERT_TRUE(pile);
  // The heap starts inactive, so it is reached through its parent's transform and not by
  // GameObject::Find.
  GameObject* bedHeap = GameObject::Find("Yard/TruckBed")->transform()->Find("Heap")->gameObject();
  ASSERT_FALSE(bedHeap->activeSelf()) << "the bed starts empty";
  // Read before the script runs, since the final height is compared with this one plus exactly one
  // rise.
  const float heapHeight = bedHeap->transform()->localScale().y;
  Transform* truck = GameObject::Find("DumpTruck")->transform();
  const Vector3 truckAt = truck->position();
  int picks = 0, drops = 0;
  // The events are static and the handlers capture local counters by reference. Both must be
  // removed before the test returns, or a later event would write to counters that no longer
  // exist.
  auto pickToken = game::RearBucket::OnBucketPick.Add([&] { ++picks; });
  auto dropToken = game::RearBucket::OnBucketDrop.Add([&] { ++drops; });

  Play("yard_scoop.txt", 19);

  game::RearBucket::OnBucketPick.Remove(pickToken);
  game::RearBucket::OnBucketDrop.Remove(dropToken);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(pile->GetComponent<game::ExcavateDirtPile>()->pickedPile, 1);
  EXPECT_TRUE(pile->activeSelf()) << "one scoop does not take the whole pile";
  EXPECT_FALSE(GameObject::Find(std::string(kBucket) + "/Load")) << "the bucket is empty again";
  EXPECT_TRUE(bedHeap->activeSelf()) << "the load lies in the tipper's bed";
  EXPECT_FLOAT_EQ(bedHeap->transform()->localScale().y,
                  heapHeight + game::ExcavateDirtPile::kHeapRise);
  EXPECT_GT(excavator->transform()->position().z, 4.0f) << "it drove out of its bay to the pile";
  EXPECT_LT(Vector3::Distance(truck->position(), truckAt), 0.05f) << "the tipper stayed parked";
  ExpectMachineGivenBack();
}

TEST_F(YardScript, TheForksCarryThePalletToItsSquare) {
  Transform* square = GameObject::Find("Yard/PalletDrop")->transform();
  // Both the position and the placed object are fetched before the script runs, because placing
  // the load detaches it from the square and its old path then no longer finds it.
  const Vector3 squareAt = square->position();
  GameObject* placed = square->Find("Load")->gameObject();
  ASSERT_FALSE(placed->activeSelf());
  ASSERT_TRUE(GameObject::Find("Yard/ForkPallet/Load"));
  int picks = 0, drops = 0;
  auto a = game::Forks::OnForkPick.Add([&] { ++picks; });
  auto b = game::Forks::OnForkDrop.Add([&] { ++drops; });

  Play("yard_forks.txt", 9);

  game::Forks::OnForkPick.Remove(a);
  game::Forks::OnForkDrop.Remove(b);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(GameObject::Find("Yard/ForkPallet")) << "the pallet left its place";
  EXPECT_FALSE(GameObject::Find("Vehicles/Excavator/Loader/Forks/Pallet")) << "and the forks";
  EXPECT_TRUE(placed->activeSelf()) << "it stands on the square";
  // Its parent must be gone, so the position checked next is its own place in the world.
  EXPECT_EQ(placed->transform()->parent(), nullptr);
  EXPECT_LT(Vector3::Distance(placed->transform()->position(), squareAt), 0.01f);
  ExpectMachineGivenBack();
}

}  // namespace
