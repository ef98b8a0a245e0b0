/*
 * Exercises the digging, excavating, drilling and tree-cutting objects by handing colliders or
 * progress values straight to their components and then running simulated time. Each fixture
 * extends TaskScene with the parts one kind of job needs, and a short Run at the end of its setup,
 * or in the test once the component is added, lets that component start. Results are read from
 * active flags, counters, labels and the number of tasks reported. Several tests halve the time
 * scale, so a Run of 0.8 s is 0.4 s for the game; this tells waits on game time from waits on real
 * time. Objects that a job destroys are watched through a Handle, which reads empty once they are
 * gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/level/Counter.h"
#include "game/machines/RearBucket.h"
#include "game/machines/Ticks.h"
#include "game/tasks/DrillRoad.h"
#include "game/tasks/DrillRock.h"
#include "game/tasks/ExcavateDirtPile.h"
#include "game/tasks/GroundDigging.h"
#include "game/tasks/TreeTick.h"
#include "tests/game/tasks/task_scene.h"

namespace tasks_test {
namespace {

using game::ExcavateDirtPile;
using game::ExcavateType;

// An arm animator whose states last one second, as the tools play them.
Animator* ArmAnimator(GameObject* arm) {
  auto* anim = arm->AddComponent<Animator>();
  for (const char* st : {"Idle", "Pick", "Drop", "Cutter"}) {
    AnimationClip clip;
    clip.length = 1;
    anim->AddState(st, clip);
  }
  // Left disabled so that enabled() later tells whether a tool really started a move; tests that
  // expect no effect check that it is still false.
  anim->SetEnabled(false);
  return anim;
}

// The excavator: the arm's bucket with its load and a lip collider below it.
struct PileScene : TaskScene {
  // RearBucket sits on the parent of the lip, not on the lip itself. A touch by the lip thus also
  // covers finding the bucket above the collider that entered, while the cabin has no bucket to
  // find.
  GameObject* arm = Child(vehicle, "Arm", {0, 1, 3});
  GameObject* bucketObject = Child(arm, "RearBucket");
  RearBucket* bucket = bucketObject->AddComponent<RearBucket>();
  GameObject* load = Child(bucketObject, "Load", {}, false);
  BoxCollider* lip = Child(bucketObject, "Lip")->AddComponent<BoxCollider>();
  GameObject* place = Make("Pile");
  GameObject* heap = Make("Heap", false);
  ExcavateDirtPile* pile = nullptr;

  explicit PileScene(ExcavateType type) {
    bucket->rearArrowAnim = ArmAnimator(arm);
    bucket->DirtPile = load;
    // Well away from the vehicle: the tests say when a part arrives.
    place->transform()->SetPosition({50, 0, 50});
    place->AddComponent<BoxCollider>()->isTrigger = true;
    // Three different values make growth along the wrong axis visible, and a height of 1 makes the
    // later readings plain: 1.2 after one tip, 1.4 after two.
    heap->transform()->SetLocalScale({2, 1, 3});
    pile = place->AddComponent<ExcavateDirtPile>();
    pile->pileType = type;
    pile->dropPile = heap;
    Run(0.02);
  }
  float heapHeight() const { return heap->transform()->localScale().y; }
};

TEST(ExcavateDirtPile, AScoopFillsTheBucketCountsOnThePileAndCompletesTheObjective) {
  PileScene s(ExcavateType::pick);
  s.pile->OnTriggerEnter(s.lip);
  // The bucket's flag and the task report change within the call, whereas the load and the pile's
  // count wait for the one-second arm animation. That is why pickedPile is still 0 here and 1
  // after 1.2 s.
  EXPECT_TRUE(s.bucket->picked);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_EQ(s.pile->pickedPile, 0);
  s.Run(1.2);  // the scoop's animation
  EXPECT_TRUE(s.load->activeSelf());
  EXPECT_EQ(s.pile->pickedPile, 1);
  // With a full bucket the pile is not scooped, but the objective still completes.
  s.pile->OnTriggerEnter(s.lip);
  s.Run(1.2);
  EXPECT_EQ(s.pile->pickedPile, 1);
  EXPECT_EQ(s.tasksReported(), 2);
  EXPECT_TRUE(s.place->activeSelf());
}

TEST(ExcavateDirtPile, ThePileGoesAsItsThirdScoopStarts) {
  PileScene s(ExcavateType::pick);
  // Two complete rounds of scoop and tip. Without the tip the bucket would stay full and the next
  // touch would not count as a scoop.
  for (int scoop = 0; scoop < 2; ++scoop) {
    s.pile->OnTriggerEnter(s.lip);
    s.Run(1.2);
    EXPECT_TRUE(s.place->activeSelf());
    s.bucket->RearBucketDrop();
    // Lets the one-second drop animation end before the next scoop begins.
    s.Run(1.2);
  }
  ASSERT_EQ(s.pile->pickedPile, 2);
  s.pile->OnTriggerEnter(s.lip);
  // No time has passed since the touch, so the pile is hidden by the start of the third scoop and
  // not by the end of its animation.
  EXPECT_FALSE(s.place->activeSelf());
  EXPECT_TRUE(s.bucket->picked);
  EXPECT_EQ(s.tasksReported(), 3);
}

TEST(ExcavateDirtPile, APartWithoutABucketStillCompletesButTouchesNothing) {
  for (ExcavateType type : {ExcavateType::pick, ExcavateType::drop}) {
    PileScene s(type);
    // Two scoops are already counted, so one more would hide the pile. The place still being
    // active afterwards shows that this touch did not count as a scoop.
    s.pile->pickedPile = 2;
    // Set to the value that a scoop or a tip would change: false for a pick place, true for a drop
    // place. An unwanted effect on the bucket therefore cannot go unnoticed.
    s.bucket->picked = type == ExcavateType::drop;
    s.pile->OnTriggerEnter(s.cabin);
    s.Run(1.2);
    EXPECT_EQ(s.tasksReported(), 1);
    EXPECT_TRUE(s.place->activeSelf());
    EXPECT_FALSE(s.heap->activeSelf());
    EXPECT_EQ(s.bucket->picked, type == ExcavateType::drop);
    EXPECT_FALSE(s.bucket->rearArrowAnim->enabled());
  }
}

TEST(ExcavateDirtPile, TheHeapGrowsHalfASecondOfGameTimeAfterEachTip) {
  PileScene s(ExcavateType::drop);
  s.bucket->picked = true;
  s.load->SetActive(true);
  Time::SetTimeScale(0.5f);
  s.pile->OnTriggerEnter(s.lip);
  EXPECT_FALSE(s.bucket->picked);
  EXPECT_EQ(s.tasksReported(), 1);
  // At half speed the looks fall at 0.4 s and at 1.1 x 0.5 = 0.55 s, either side of the half
  // second. A wait on real time would already show the heap at the first look.
  s.Run(0.8);  // 0.4 s of game time
  EXPECT_FALSE(s.heap->activeSelf());
  s.Run(0.3);  // 0.55 s
  EXPECT_TRUE(s.heap->activeSelf());
  // The starting height of 1 grows by 0.2 for a tip.
  EXPECT_NEAR(s.heapHeight(), 1.2f, 1e-4f);
  s.Run(1.5);
  // The load outlasts the heap's growth: it is checked after 2.6 x 0.5 = 1.3 s of game time, when
  // the one-second drop animation is over.
  EXPECT_FALSE(s.load->activeSelf());
  // An empty bucket tips nothing, yet the place still grows its heap: the rule counts
  // touches, not loads.
  s.pile->OnTriggerEnter(s.lip);
  // Worth 0.6 s of game time, enough for the second growth step.
  s.Run(1.2);
  EXPECT_NEAR(s.heapHeight(), 1.4f, 1e-4f);
  // Only the height grows.
  EXPECT_NEAR(s.heap->transform()->localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(s.heap->transform()->localScale().z, 3.0f, 1e-4f);
}

TEST(ExcavateDirtPile, ATipStillGrowsTheHeapWhenTheLevelHidesTheDropPlaceAtOnce) {
  PileScene s(ExcavateType::drop);
  s.bucket->picked = true;
  GameObject* next = s.Make("NextFinishPoint", false);
  // Makes the report deactivate the place within the touch itself, before the half second has
  // passed. The heap's growth therefore must not depend on the place staying active.
  s.UseLevel({s.place, next});
  s.pile->OnTriggerEnter(s.lip);
  ASSERT_FALSE(s.place->activeSelf());  // the level moved on to the next objective
  s.Run(1);
  EXPECT_TRUE(s.heap->activeSelf());
  EXPECT_NEAR(s.heapHeight(), 1.2f, 1e-4f);
  // Shown again later, it does not grow the heap a second time.
  s.place->SetActive(true);
  // Twice the growth delay, so a wait that began anew on activation would have shown up as a
  // height of 1.4.
  s.Run(1);
  EXPECT_NEAR(s.heapHeight(), 1.2f, 1e-4f);
}

// A dig plot: cells tagged "Digged", each with its dug look (child 0, hidden), a middle
// piece and its untouched look (child 2).
struct DigScene : TaskScene {
  GameObject* edgeObject = Child(vehicle, "DigEdge", {0, 0, 3});
  GameObject* bar = Make("DigBar", false);
  Slider* slider = bar->AddComponent<Slider>();
  Text* text = Make("DigText")->AddComponent<Text>();
  GameObject* dirt = Make("DirtPile", false);
  Counter* counter = controllerObject->AddComponent<Counter>();
  game::GroundDigging* dig = nullptr;
  std::vector<GameObject*> cells;

  DigScene(int site, int sceneMax, int cellCount) {
    // The site is stored before the digging component is created, because the component settles
    // its plot size from it on starting. Set later, it would leave maxNum at the scene's own
    // figure.
    PrefKeys::SelectedMode.Set(site);
    for (int i = 0; i < cellCount; ++i) {
      GameObject* c = Make("Cell" + std::to_string(i));
      c->SetTag("Digged");
      c->transform()->SetPosition({50.0f + 2.0f * static_cast<float>(i), 0, 50});
      c->AddComponent<BoxCollider>()->isTrigger = true;
      // Starts off because digging a cell is expected to switch this renderer on.
      c->AddComponent<MeshRenderer>()->SetEnabled(false);
      // The order of these three children matters: dug() reads them by index, 0 for the dug look
      // and 2 for the untouched one.
      Child(c, "Dug", {}, false);
      Child(c, "Edge");
      Child(c, "Grass");
      cells.push_back(c);
    }
    dig = edgeObject->AddComponent<game::GroundDigging>();
    dig->textureCount = bar;
    dig->percentage = text;
    dig->maxNum = sceneMax;
    dig->dirtPile = dirt;
    Run(0.02);
  }
  // Bypasses the physics world, so a cell's position and a disabled box have no say in whether the
  // contact arrives.
  void Pass(int i) { dig->OnTriggerEnter(cells[i]->GetComponent<BoxCollider>()); }
  // Both looks must have changed over; a cell showing its hole and its grass together does not
  // pass as dug.
  bool dug(int i) const {
    Transform* t = cells[i]->transform();
    return t->GetChild(0)->gameObject()->activeSelf() &&
           !t->GetChild(2)->gameObject()->activeSelf();
  }
};

TEST(GroundDigging, SomeSitesDigTheSamePlotWhateverTheScene) {
  struct Case {
    int site, sceneMax, expected;
  };
  // Sites 1 and 8 come out at 48 and site 3 at 90, whatever the scene gives. Sites 0, 4 and 2 keep
  // the scene's own 12, 36 and 5. The slider's upper end must follow the settled number, not the
  // one passed in.
  for (const Case& c : {Case{1, 10, 48}, Case{8, 0, 48}, Case{3, 10, 90}, Case{0, 12, 12},
                        Case{4, 36, 36}, Case{2, 5, 5}}) {
    SCOPED_TRACE(testing::Message() << "site " << c.site);
    DigScene s(c.site, c.sceneMax, 0);
    EXPECT_EQ(s.dig->maxNum, c.expected);
    EXPECT_FLOAT_EQ(s.slider->maxValue, static_cast<float>(c.expected));
    EXPECT_TRUE(s.bar->activeSelf());
  }
}

TEST(GroundDigging, EachCellTurnsIntoAHoleAndCountsOnceWithAPauseBetweenCells) {
  DigScene s(0, 4, 3);
  s.Pass(0);
  EXPECT_TRUE(s.dug(0));
  EXPECT_TRUE(s.dirt->activeSelf());
  EXPECT_FALSE(s.cells[0]->GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(s.cells[0]->GetComponent<MeshRenderer>()->enabled());
  EXPECT_EQ(s.dig->count(), 1);
  EXPECT_FLOAT_EQ(s.slider->value, 1.0f);
  // One cell of four is 25 percent; the label carries two spaces before the sign.
  EXPECT_EQ(s.text->text, "25  %");
  // A different cell within half a second of game time does not count.
  Time::SetTimeScale(0.5f);
  // The rest after a cell runs on game time: 0.8 x 0.5 = 0.4 s is too short, and 1.1 x 0.5 = 0.55
  // s is enough.
  s.Run(0.8);  // 0.4 s
  s.Pass(1);
  EXPECT_EQ(s.dig->count(), 1);
  EXPECT_FALSE(s.dug(1));
  s.Run(0.3);  // past 0.5 s: armed again
  ASSERT_TRUE(s.dig->armed());
  // The first cell again: its box is gone, so the machine no longer meets it; a direct
  // report of the same collider still counts, so only the disabled box keeps it out.
  s.Pass(1);
  EXPECT_EQ(s.dig->count(), 2);
  EXPECT_EQ(s.text->text, "50  %");
  EXPECT_EQ(s.tasksReported(), 0);
}

TEST(GroundDigging, TheLastCellCompletesOneSecondLaterThroughTheCounter) {
  DigScene s(1, 0, 48);  // hospital: 48 cells
  for (int i = 0; i < 48; ++i) {
    s.Pass(i);
    // Slightly more than the half second of rest, so the next pass counts. With a step below 0.5 s
    // cells would be skipped and the count would fall short of 48.
    s.Run(0.52);
  }
  EXPECT_EQ(s.dig->count(), 48);
  EXPECT_EQ(s.text->text, "100  %");
  // The 48th cell was 0.52 s ago.
  EXPECT_EQ(s.tasksReported(), 0);
  // Brings the time since the last cell to 0.92 s, and the next step to 1.12 s, so the report is
  // pinned to the one-second mark.
  s.Run(0.4);
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.2);
  EXPECT_EQ(s.tasksReported(), 1);
  s.Run(3);
  EXPECT_EQ(s.tasksReported(), 1);
}

TEST(GroundDigging, NothingToDigShowsNoughtAndNeverCompletes) {
  // A plot size of 0 leaves no total to take a percentage of. Both cells are still counted, but
  // the label stays at 0 and no count finishes the plot.
  DigScene s(0, 0, 2);
  s.Pass(0);
  s.Run(0.6);
  s.Pass(1);
  s.Run(2);
  EXPECT_EQ(s.dig->count(), 2);
  EXPECT_EQ(s.text->text, "0  %");
  EXPECT_EQ(s.tasksReported(), 0);
}

TEST(GroundDigging, OnlyDigCellsCount) {
  DigScene s(0, 2, 1);
  // The cell keeps its box, renderer and children, so the tag alone decides that it is refused,
  // before the count, the looks or the dirt pile change.
  s.cells[0]->SetTag("Untagged");
  s.Pass(0);
  EXPECT_EQ(s.dig->count(), 0);
  EXPECT_FALSE(s.dug(0));
  EXPECT_FALSE(s.dirt->activeSelf());
}

TEST(GroundDigging, AToolPutAwayStraightAfterTheLastCellStillFinishesThePlot) {
  // A plot of one cell makes the single pass both the first and the last.
  DigScene s(0, 1, 1);
  s.Pass(0);
  s.edgeObject->SetActive(false);  // the child picks another tool at once
  s.Run(0.9);
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.2);  // the plot finishes on time, put away or not
  EXPECT_EQ(s.tasksReported(), 1);
  s.edgeObject->SetActive(true);
  s.Run(0.02);
  EXPECT_TRUE(s.dig->armed()) << "it rested while away and is armed when it comes back";
  s.Run(2);
  EXPECT_EQ(s.tasksReported(), 1) << "coming back does not finish the plot a second time";
}

TEST(GroundDigging, ACellWithoutItsLooksIsReportedAndStillCounts) {
  DigScene s(0, 3, 0);
  GameObject* bare = s.Make("BareCell");
  bare->transform()->SetPosition({-50, 0, 50});
  bare->SetTag("Digged");
  auto* box = bare->AddComponent<BoxCollider>();
  // Capturing starts before the contact, since the message is logged during it. Only the tail of
  // the message is matched, and the count must go up in spite of it.
  LogCapture log;
  s.dig->OnTriggerEnter(box);
  EXPECT_EQ(s.dig->count(), 1);
  EXPECT_TRUE(log.Contains(" in the inspector !"));
}

// The road has an unusual position and a quarter turn, so rubble left at the origin or unrotated
// would be noticed. The rubble starts inactive because it serves as a template, and its one child
// shows whether the copy brings its children along.
struct DrillScene : TaskScene {
  GameObject* road = Make("CrackedRoad");
  GameObject* rubble = Make("Rubble", false);
  DrillScene() {
    road->transform()->SetPosition({40, 0, 7});
    road->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    road->AddComponent<BoxCollider>();
    Child(rubble, "Stones");
  }
};

TEST(Drillable, ADrilledRoadTurnsIntoRubbleInItsPlace) {
  DrillScene s;
  auto* drill = s.road->AddComponent<game::DrillRoad>();
  drill->drillTime = 3;
  drill->destroyReplace = s.rubble;
  s.Run(0.02);
  // The road is destroyed during the test, so it is followed through a handle rather than through
  // the raw pointer in the fixture.
  Handle<GameObject> road = s.road;
  // Just under drillTime nothing may break. The limit itself counts: 2.9 of 3 leaves the road
  // standing, exactly 3.0 breaks it.
  drill->progress = 2.9f;
  drill->ChechProgress();
  s.Run(0.02);
  ASSERT_TRUE(road);
  drill->progress = 3.0f;
  drill->ChechProgress();
  s.Run(0.02);
  EXPECT_FALSE(road);
  // The template keeps the name "Rubble", so looking for the clone's name among the root objects
  // finds the copies alone; there must be exactly one.
  std::vector<GameObject*> copies;
  for (GameObject* go : Engine::Get().activeScene().GetRootGameObjects())
    if (go->name() == "Rubble(Clone)") copies.push_back(go);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NEAR(Vector3::Distance(copies[0]->transform()->position(), {40, 0, 7}), 0, 1e-4f);
  EXPECT_NEAR(copies[0]->transform()->eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(copies[0]->transform()->childCount(), 1);
}

TEST(Drillable, TheSitesRubbleReportsTheDrilledRoadOnceAsItAppears) {
  // The rubble the site files name: a prefab whose own relay reports the job.
  unsetenv("BUILDSITE_CONTENT");
  DrillScene s;
  GameObject* rubble = Engine::Get().LoadPrefab("prefabs/DrillRubble.json");
  ASSERT_NE(rubble, nullptr);
  auto* drill = s.road->AddComponent<game::DrillRoad>();
  drill->drillTime = 3;
  drill->destroyReplace = rubble;
  s.Run(0.1);
  EXPECT_EQ(s.tasksReported(), 0) << "the template itself reports nothing";
  // 2.98 of 3 keeps the road whole, so no copy appears and there is nothing yet to send the
  // report.
  drill->progress = 2.98f;
  drill->ChechProgress();
  s.Run(0.1);
  EXPECT_EQ(s.tasksReported(), 0) << "not through yet";
  drill->progress = 3.0f;
  drill->ChechProgress();
  s.Run(0.1);
  EXPECT_EQ(s.tasksReported(), 1);
  s.Run(1);
  EXPECT_EQ(s.tasksReported(), 1) << "one road, one report";
}

TEST(Drillable, ARoadWithoutItsRubbleStillBreaks) {
  DrillScene s;
  auto* drill = s.road->AddComponent<game::DrillRoad>();
  // destroyReplace stays unset, so breaking the road must cope with an empty replacement.
  drill->drillTime = 1;
  s.Run(0.02);
  Handle<GameObject> road = s.road;
  drill->progress = 1;
  drill->ChechProgress();
  s.Run(0.02);
  EXPECT_FALSE(road);
}

TEST(Drillable, ADrilledRockIsGoneAndListenersHearOfEachDrilledObject) {
  DrillScene s;
  auto* rock = s.road->AddComponent<game::DrillRock>();
  rock->drillTime = 4;
  s.Run(0.02);
  std::vector<game::Drillable*> heard;
  // Listeners are registered on the class, not on one rock, and the lambda refers to the local
  // vector. It has to be removed by its id before that vector goes out of scope.
  auto id = game::Drillable::AddOnDrilled([&](game::Drillable* d) { heard.push_back(d); });
  Handle<GameObject> object = s.road;
  rock->progress = 3.99f;
  rock->ChechProgress();
  EXPECT_TRUE(heard.empty());
  rock->progress = 4.0f;
  rock->ChechProgress();
  // The listener has been called inside ChechProgress, before the next step removes the rock, so
  // the pointer it received can still be compared.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], rock);
  s.Run(0.02);
  EXPECT_FALSE(object);
  game::Drillable::RemoveOnDrilled(id);
  // A plain drillable never goes, and a removed listener hears nothing more.
  auto* plain = s.Make("Bridge")->AddComponent<game::Drillable>();
  plain->drillTime = 1;
  // Far past its drillTime of 1, so a listener still registered would have been called and heard
  // would hold a second entry.
  plain->progress = 5;
  plain->ChechProgress();
  s.Run(0.02);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_TRUE(plain->gameObject() != nullptr);
}

TEST(TreeTick, TheCutterStartsItsCutAndTheTreeGoesHalfASecondLater) {
  TaskScene s;
  GameObject* tree = s.Make("Tree");
  tree->transform()->SetPosition({50, 0, 50});
  auto* tick = tree->AddComponent<game::TreeTick>();
  GameObject* arm = s.Child(s.vehicle, "Arm", {0, 1, 3});
  GameObject* cutterObject = s.Child(arm, "Cutter", {0, 0, 1});
  // The tool and the blade's box share one object, and the jaw is a child of it. The tree accepts
  // the blade but not the jaw, so here the tool is not looked for above the collider.
  auto* cutter = cutterObject->AddComponent<Ticks>();
  cutter->rearArrowAnim = ArmAnimator(arm);
  auto* blade = cutterObject->AddComponent<BoxCollider>();
  auto* jaw = s.Child(cutterObject, "Jaw")->AddComponent<BoxCollider>();
  s.Run(0.02);
  Handle<GameObject> handle = tree;
  // The body, the vehicle's other parts and a part below the cutter do nothing.
  for (Collider* c : {static_cast<Collider*>(s.cabin), static_cast<Collider*>(s.nob),
                      static_cast<Collider*>(jaw)})
    tick->OnTriggerEnter(c);
  // Twice the tree's half-second delay, long enough for a wrongly accepted part to have removed
  // it.
  s.Run(1);
  ASSERT_TRUE(handle);
  EXPECT_FALSE(cutter->rearArrowAnim->enabled());
  Time::SetTimeScale(0.5f);
  tick->OnTriggerEnter(blade);
  EXPECT_TRUE(cutter->rearArrowAnim->enabled());
  EXPECT_EQ(cutter->rearArrowAnim->GetCurrentAnimatorStateInfo(0).name, "Cutter");
  // The wait is on game time: at 0.9 x 0.5 = 0.45 s the tree still stands, at 1.1 x 0.5 = 0.55 s
  // it is gone.
  s.Run(0.9);  // 0.45 s of game time
  ASSERT_TRUE(handle);
  s.Run(0.2);
  EXPECT_FALSE(handle);
  // Felling a tree reports no task by itself.
  EXPECT_EQ(s.tasksReported(), 0);
}

}  // namespace
}  // namespace tasks_test
