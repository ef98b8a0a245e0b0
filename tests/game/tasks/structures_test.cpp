/*
 * Tests the building jobs one at a time on small scenes made in code, built on TaskScene. A scene
 * struct creates the objects, the component gets its fields, and a frame is run so that it starts
 * with them filled in. The tests then call the trigger or button method themselves and step time
 * with Run, checking which objects show, whether the vehicle is held and how many tasks were
 * reported. The rod and footpath jobs keep their place in PrefKeys counters, which are not part of
 * a scene, so a test sets the counter it depends on before the component's first frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/level/Counter.h"
#include "game/tasks/CementMachineWorking.h"
#include "game/tasks/FenceActivation.h"
#include "game/tasks/FloorTexture.h"
#include "game/tasks/FootPathActivation.h"
#include "game/tasks/PickUpItem.h"
#include "game/tasks/Pipe.h"
#include "game/tasks/SteelRodsActivation.h"
#include "tests/game/tasks/task_scene.h"

namespace tasks_test {
namespace {

// A trigger well away from the vehicle; the tests say when a part arrives.
GameObject* Zone(TaskScene& s, const std::string& name, Vector3 at = {50, 0, 50}) {
  GameObject* z = s.Make(name);
  z->transform()->SetPosition(at);
  z->AddComponent<BoxCollider>()->isTrigger = true;
  z->AddComponent<MeshRenderer>();
  return z;
}

// Counts direct children by their own active flag, so a hidden parent does not change the result
// and grandchildren are left out.
int ShownChildren(GameObject* parent) {
  int n = 0;
  for (Transform* c : parent->transform()->children()) n += c->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

struct FenceScene : TaskScene {
  GameObject* zone = Zone(*this, "FenceLine");
  GameObject* fence;
  GameObject* joystick = Make("Joystick");
  GameObject* roofCam = Make("RoofCam", false);
  game::FenceActivation* task = nullptr;

  // The fence's name is a parameter because the task's pace depends on it. Sections start hidden,
  // and the fields are filled in before Run gives the task its first frame.
  FenceScene(const std::string& fenceName, int sections, bool showRoof = false) {
    fence = Make(fenceName);
    for (int i = 0; i < sections; ++i) Child(fence, "Section" + std::to_string(i), {}, false);
    task = zone->AddComponent<game::FenceActivation>();
    task->fence = fence;
    task->controls = {joystick};
    task->showRoof = showRoof;
    task->roofCam = roofCam;
    Run(0.02);
  }
};

// The time to finish is sections x pace, since the last section gets a full wait too: 5 x 0.1 =
// 0.5 s for "Wood" and 5 x 0.5 = 2.5 s for "SteelFence". The name match is case-sensitive: "wood"
// gets the slow pace, 2 x 0.5 = 1.0 s.
TEST(FenceActivation, SectionsRiseAtTheFencesPaceThenTheObjectiveIsDone) {
  struct Case {
    const char* name;
    int sections;
    float doneAt;
  };
  for (const Case& c :
       {Case{"Wood", 5, 0.5f}, Case{"SteelFence", 5, 2.5f}, Case{"wood", 2, 1.0f}}) {
    SCOPED_TRACE(c.name);
    FenceScene s(c.name, c.sections);
    s.task->OnTriggerEnter(s.nob);
    // The first section shows inside the trigger call itself, before a frame has run.
    EXPECT_EQ(ShownChildren(s.fence), 1);
    EXPECT_FALSE(s.zone->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(s.joystick->activeSelf());
    EXPECT_TRUE(s.body->isKinematic);
    // Stops 0.06 s short of the end: the whole fence is up by then, but the last wait is still
    // running, so nothing may be reported yet.
    s.Run(c.doneAt - 0.06f);
    EXPECT_EQ(ShownChildren(s.fence), c.sections);
    EXPECT_EQ(s.tasksReported(), 0);
    // Each wait ends on the first frame after it is over.
    s.Run(0.08 + 0.02 * c.sections);
    EXPECT_EQ(s.tasksReported(), 1);
    EXPECT_TRUE(s.joystick->activeSelf());
    EXPECT_FALSE(s.body->isKinematic);
    EXPECT_FALSE(s.roofCam->activeSelf());
    EXPECT_TRUE(s.carCam->activeSelf());
  }
}

// The cabin's collider must not use up the task, so armed() stays true after it. Two sections at
// 0.1 s are done well within Run(1), so the second entry by the nob meets a finished task and must
// not report again.
TEST(FenceActivation, OneLoadOfFenceOnlyAndOnlyFromTheCarrier) {
  FenceScene s("Wood", 2);
  s.task->OnTriggerEnter(s.cabin);
  s.Run(1);
  EXPECT_TRUE(s.task->armed());
  EXPECT_EQ(ShownChildren(s.fence), 0);
  s.task->OnTriggerEnter(s.nob);
  s.Run(1);
  s.task->OnTriggerEnter(s.nob);
  s.Run(1);
  EXPECT_EQ(s.tasksReported(), 1);
}

// With showRoof set, the view goes to the roof camera on entry and is not handed back when the
// fence is done. Without it, as in the pace test, the car camera is on at the end and the roof
// camera is off.
TEST(FenceActivation, TheRoofViewStaysAfterTheFence) {
  FenceScene s("Wood", 3, true);
  s.task->OnTriggerEnter(s.nob);
  EXPECT_TRUE(s.roofCam->activeSelf());
  EXPECT_FALSE(s.carCam->activeSelf());
  EXPECT_FALSE(s.mainCam->activeSelf());
  s.Run(1);
  ASSERT_EQ(s.tasksReported(), 1);
  EXPECT_TRUE(s.roofCam->activeSelf());
  EXPECT_FALSE(s.carCam->activeSelf());
}

// Bundles of rods, each with its single rods as children.
struct RodScene : TaskScene {
  GameObject* zone = Zone(*this, "RodPlace");
  GameObject* joystick = Make("Joystick");
  std::vector<GameObject*> bundles;

  // Makes n bundles of `rods` children, with bundle and rods sharing the `shown` state. The
  // returned list holds just this call's bundles, while the member `bundles` grows with each call:
  // after 3 frames and 4 beds, bundles[3] is the first bed.
  std::vector<Handle<GameObject>> MakeBundles(const std::string& prefix, int n, int rods,
                                              bool shown) {
    std::vector<Handle<GameObject>> out;
    for (int i = 0; i < n; ++i) {
      GameObject* b = Make(prefix + std::to_string(i), shown);
      for (int r = 0; r < rods; ++r) Child(b, "Rod" + std::to_string(r), {}, shown);
      bundles.push_back(b);
      out.push_back(b);
    }
    return out;
  }
  // Does not run a frame, so a test can put a second component on the same zone before either
  // starts. The lists are taken by value, which leaves the caller's own copy usable for later
  // checks.
  game::SteelRodsActivation* Add(bool drop, bool pick, std::vector<Handle<GameObject>> rods,
                                 std::vector<Handle<GameObject>> controls) {
    auto* t = zone->AddComponent<game::SteelRodsActivation>();
    t->drop = drop;
    t->pick = pick;
    t->s_Rods = std::move(rods);
    t->controls = std::move(controls);
    t->popDelayTime = 0.15f;
    return t;
  }
};

// The counter is the index of the bundle to build: at 0, Frame0 appears with its first rod and
// Frame1 stays hidden.
TEST(SteelRodsActivation, ADropPopsTheLevelsNextBundleRodByRod) {
  RodScene s;
  PrefKeys::rodDrop.Set(0);
  auto* drop = s.Add(true, false, s.MakeBundles("Frame", 3, 4, false), {s.joystick});
  s.Run(0.02);
  drop->OnTriggerEnter(s.nob);
  EXPECT_TRUE(s.bundles[0]->activeSelf());
  EXPECT_FALSE(s.bundles[1]->activeSelf());
  EXPECT_EQ(ShownChildren(s.bundles[0]), 1);
  EXPECT_TRUE(s.body->isKinematic);
  EXPECT_FALSE(s.joystick->activeSelf());
  s.Run(0.5);  // 4 rods x 0.15 s = 0.6 s
  // The rods appear at about 0, 0.15, 0.30 and 0.45 s, so all four show at 0.5 s. The report, the
  // counter and the release of the truck wait for the end of the fourth delay.
  EXPECT_EQ(ShownChildren(s.bundles[0]), 4);
  EXPECT_EQ(s.tasksReported(), 0);
  EXPECT_EQ(PrefKeys::rodDrop.Get(), 0);
  s.Run(0.2);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_EQ(PrefKeys::rodDrop.Get(), 1);
  EXPECT_TRUE(s.joystick->activeSelf());
  EXPECT_FALSE(s.body->isKinematic);
}

// A pile counts downwards. Its counter, left at 0, reads 3 after the first frame, the index of the
// last of the four bundles; taking that bundle hides it and leaves 2. A pick reports no task,
// since only the drop completes one.
TEST(SteelRodsActivation, APileGivesUpItsTopBundleAndLetsTheVehicleGo) {
  RodScene s;
  PrefKeys::rodPick.Set(0);  // emptied on an earlier play
  auto* pile = s.Add(false, true, s.MakeBundles("Bed", 4, 0, true), {s.joystick});
  s.Run(0.02);
  EXPECT_EQ(PrefKeys::rodPick.Get(), 3);
  pile->OnTriggerEnter(s.nob);
  EXPECT_FALSE(s.bundles[3]->activeSelf());
  EXPECT_TRUE(s.bundles[2]->activeSelf());
  EXPECT_EQ(PrefKeys::rodPick.Get(), 2);
  // The truck can drive on to the next pile at once.
  EXPECT_TRUE(s.joystick->activeSelf());
  EXPECT_FALSE(s.body->isKinematic);
  s.Run(1);
  EXPECT_EQ(s.tasksReported(), 0);
  EXPECT_FALSE(pile->armed());
}

// Both components react to the same entry. The pile lets the vehicle go at once when it is alone,
// and that must not undo the hold of the drop beside it, whichever of the two was added first.
TEST(SteelRodsActivation, PileAndDropOnOneSpotHoldTheTruckUntilTheFrameIsBuilt) {
  for (bool dropFirst : {true, false}) {
    SCOPED_TRACE(dropFirst ? "drop first" : "pile first");
    RodScene s;
    PrefKeys::rodDrop.Set(0);
    PrefKeys::rodPick.Set(3);
    auto frames = s.MakeBundles("Frame", 3, 2, false);
    auto bed = s.MakeBundles("Bed", 4, 0, true);
    game::SteelRodsActivation* drop = nullptr;
    game::SteelRodsActivation* pile = nullptr;
    if (dropFirst) {
      drop = s.Add(true, false, frames, {s.joystick});
      pile = s.Add(false, true, bed, {});
    } else {
      pile = s.Add(false, true, bed, {});
      drop = s.Add(true, false, frames, {s.joystick});
    }
    s.Run(0.02);
    for (auto* c : s.zone->GetComponents<game::SteelRodsActivation>()) c->OnTriggerEnter(s.nob);
    // Checked through `bed` and not s.bundles, whose index 3 is Bed0 because the frames were made
    // first.
    EXPECT_FALSE(bed[3]->activeSelf());
    EXPECT_TRUE(s.body->isKinematic);
    s.Run(0.2);
    // At 0.2 s only one of the two waits of 0.15 s is over, so the truck is still held; by 0.4 s
    // both are.
    EXPECT_TRUE(s.body->isKinematic);
    s.Run(0.2);  // 2 rods x 0.15 s, each wait ending on the next frame
    EXPECT_EQ(s.tasksReported(), 1);
    EXPECT_FALSE(s.body->isKinematic);
    EXPECT_TRUE(s.joystick->activeSelf());
    (void)drop;
    (void)pile;
  }
}

// Three bundles have indices 0 to 2, so a drop counter of 3 and a pick counter of 7 are both out
// of range. The third case has counters but neither role. In each case the entry uses up the task,
// yet it must not hold the vehicle, hide the zone, report or move a counter.
TEST(SteelRodsActivation, ACounterPastTheBundlesChangesNothingAndHoldsNothing) {
  struct Case {
    bool drop, pick;
    int rodDrop, rodPick;
  };
  for (const Case& c :
       {Case{true, false, 3, 3}, Case{false, true, 0, 7}, Case{false, false, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << "drop " << c.drop << " pick " << c.pick);
    RodScene s;
    PrefKeys::rodDrop.Set(c.rodDrop);
    PrefKeys::rodPick.Set(c.rodPick);
    auto* t = s.Add(c.drop, c.pick, s.MakeBundles("B", 3, 1, false), {s.joystick});
    s.Run(0.02);
    t->OnTriggerEnter(s.nob);
    s.Run(1);
    EXPECT_FALSE(t->armed());
    EXPECT_TRUE(s.joystick->activeSelf());
    EXPECT_FALSE(s.body->isKinematic);
    EXPECT_TRUE(s.zone->GetComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(s.tasksReported(), 0);
    EXPECT_EQ(PrefKeys::rodDrop.Get(), c.rodDrop);
    EXPECT_EQ(PrefKeys::rodPick.Get(), c.rodPick);
  }
}

// The grinder's drum with its tally, over tiles tagged "Texture" with a dust child.
struct TileScene : TaskScene {
  GameObject* drum = Child(vehicle, "Drum", {0, 0, 2});
  GameObject* bar = Make("TileBar", false);
  Slider* slider = bar->AddComponent<Slider>();
  Text* text = Make("TileText")->AddComponent<Text>();
  Counter* counter = controllerObject->AddComponent<Counter>();
  std::shared_ptr<Material> shine = Material::Create(ShaderKind::Standard, Color::white());
  game::FloorTexture* grinder = nullptr;
  std::vector<GameObject*> tiles;

  // The site is chosen before the grinder exists, because its tile total depends on SelectedMode.
  // Tiles stand 2 units apart along x, starting at 50.
  TileScene(int site, int tileCount) {
    PrefKeys::SelectedMode.Set(site);
    for (int i = 0; i < tileCount; ++i) {
      GameObject* t =
          Zone(*this, "Tile" + std::to_string(i), {50.0f + 2.0f * static_cast<float>(i), 0, 50});
      t->SetTag("Texture");
      Child(t, "Dust");
      tiles.push_back(t);
    }
    grinder = drum->AddComponent<game::FloorTexture>();
    grinder->changeMaterial = shine;
    grinder->textureCount = bar;
    grinder->percentage = text;
    Run(0.02);
  }
  // Hands the tile's collider straight to the grinder, without moving the drum. No time passes
  // here, so the caller has to run out the rest between two tiles.
  void Pass(int i) { grinder->OnTriggerEnter(tiles[i]->GetComponent<BoxCollider>()); }
};

// The scenes are made with no tiles at all, so the totals must come from the site number and not
// from counting tagged objects. The slider's range must match the total, and the bar, hidden when
// made, must be shown.
TEST(FloorTexture, EachSiteHasItsNumberOfTiles) {
  const int expected[] = {26, 78, 75, 0, 88, 50, 88, 0, 0};
  for (int site = 0; site < 9; ++site) {
    SCOPED_TRACE(site);
    TileScene s(site, 0);
    EXPECT_EQ(s.grinder->maxTitles(), expected[site]);
    EXPECT_FLOAT_EQ(s.slider->maxValue, static_cast<float>(expected[site]));
    EXPECT_TRUE(s.bar->activeSelf());
  }
}

TEST(FloorTexture, TilesShineOneAtATimeAndTheLastOneCompletesAtOnce) {
  TileScene s(0, 26);  // the house: 26 tiles
  for (int i = 0; i < 25; ++i) {
    // 0.52 s is just over the half second of rest between tiles, so each of the 25 passes counts.
    // 25 of 26 is 96.15 %, shown as 96.
    s.Pass(i);
    s.Run(0.52);
  }
  EXPECT_EQ(s.grinder->count(), 25);
  EXPECT_EQ(s.text->text, "96  %");
  EXPECT_EQ(s.tasksReported(), 0);
  GameObject* tile = s.tiles[0];
  EXPECT_EQ(tile->GetComponent<MeshRenderer>()->sharedMaterial().get(), s.shine.get());
  EXPECT_FALSE(tile->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(tile->GetComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(tile->activeSelf());
  // A tile within half a second of the last does not count.
  s.Pass(25);
  EXPECT_EQ(s.tasksReported(), 1);
  s.Run(0.3);
  // The finished tile's collider is switched on again, so that the short 0.3 s since tile 25 is
  // what has to refuse this pass.
  s.tiles[24]->GetComponent<BoxCollider>()->SetEnabled(true);
  s.Pass(24);
  EXPECT_EQ(s.grinder->count(), 26);
  EXPECT_EQ(s.text->text, "100  %");
  EXPECT_FLOAT_EQ(s.slider->value, 26.0f);
}

// On these sites a finished tile is hidden and does not get the shine material; on site 0 it stays
// visible and wears it.
TEST(FloorTexture, OnFreshFloorSitesFinishedTilesAreClearedAway) {
  for (int site : {4, 5, 6}) {
    SCOPED_TRACE(site);
    TileScene s(site, 1);
    s.Pass(0);
    EXPECT_FALSE(s.tiles[0]->activeSelf());
    EXPECT_NE(s.tiles[0]->GetComponent<MeshRenderer>()->sharedMaterial().get(), s.shine.get());
  }
}

// Site 7 has a total of 0. The passes are still counted, but the percentage must stay at 0 and no
// count may pass for a finished floor.
TEST(FloorTexture, SitesWithoutTilingNeverComplete) {
  TileScene s(7, 2);
  s.Pass(0);
  s.Run(0.6);
  s.Pass(1);
  s.Run(1);
  EXPECT_EQ(s.grinder->count(), 2);
  EXPECT_EQ(s.text->text, "0  %");
  EXPECT_EQ(s.tasksReported(), 0);
}

// At half speed 0.9 s is only 0.45 s of game time, so the second pass is refused; a real-time
// clock would accept it. After 0.2 s more it is 0.55 s, and the same tile counts.
TEST(FloorTexture, TheRestBetweenTilesIsGameTime) {
  TileScene s(0, 2);
  Time::SetTimeScale(0.5f);
  s.Pass(0);
  s.Run(0.9);  // 0.45 s of game time
  s.Pass(1);
  EXPECT_EQ(s.grinder->count(), 1);
  s.Run(0.2);
  s.Pass(1);
  EXPECT_EQ(s.grinder->count(), 2);
}

// The carrier's "Pipe" tag is what the footpath task reacts to; the nob's entry is ignored. The
// three pipes start hidden, as a drop needs them; a test for a pile shows them first.
struct PathScene : TaskScene {
  GameObject* zone = Zone(*this, "PathPlace");
  GameObject* carrier = Child(vehicle, "Carrier", {0, 1, 2});
  BoxCollider* carrierBox = carrier->AddComponent<BoxCollider>();
  std::vector<Handle<GameObject>> pipes;
  PathScene() {
    carrier->SetTag("Pipe");
    for (int i = 0; i < 3; ++i) pipes.push_back(Make("PathPipe" + std::to_string(i), false));
  }
  // The component is given the list as it stands now and then started, so changes to `pipes` have
  // to be made before this call.
  game::FootPathActivation* Add(bool drop, bool pick) {
    auto* f = zone->AddComponent<game::FootPathActivation>();
    f->drop = drop;
    f->pick = pick;
    f->pipes = pipes;
    Run(0.02);
    return f;
  }
};

// A drop lays the pipe at the counter's index and moves the counter up: from 1 it shows pipes[1]
// and leaves 2. A second entry does nothing, as the task is used up. A pile goes the other way,
// from 3 down to 2, and neither of them reports a task.
TEST(FootPathActivation, EachDropLaysTheNextPipeAndEachPileGivesOneUp) {
  PathScene s;
  PrefKeys::f_Drop.Set(1);
  auto* drop = s.Add(true, false);
  drop->OnTriggerEnter(s.nob);  // not the carrier
  EXPECT_TRUE(drop->armed());
  drop->OnTriggerEnter(s.carrierBox);
  EXPECT_TRUE(s.pipes[1]->activeSelf());
  EXPECT_FALSE(s.pipes[0]->activeSelf());
  EXPECT_EQ(PrefKeys::f_Drop.Get(), 2);
  drop->OnTriggerEnter(s.carrierBox);
  EXPECT_EQ(PrefKeys::f_Drop.Get(), 2);

  PathScene p;
  PrefKeys::f_Pick.Set(0);
  for (auto& h : p.pipes) h->SetActive(true);
  p.pipes.push_back(p.Make("PathPipe3"));
  auto* pile = p.Add(false, true);
  EXPECT_EQ(PrefKeys::f_Pick.Get(), 3);
  pile->OnTriggerEnter(p.carrierBox);
  EXPECT_FALSE(p.pipes[3]->activeSelf());
  EXPECT_EQ(PrefKeys::f_Pick.Get(), 2);
  EXPECT_EQ(p.tasksReported() + s.tasksReported(), 0);
}

// Three drops take the counter from 0 to 3 and show pipes 0, 1 and 2. Without the reset the next
// play would begin at 3, past the last pipe, and lay nothing.
TEST(FootPathActivation, EveryPlayLaysTheFootpathFromItsFirstPipe) {
  for (int play = 0; play < 3; ++play) {
    SCOPED_TRACE(play);
    PathScene s;
    PrefKeys::ResetLevelCounters();  // what the level start writes
    std::vector<game::FootPathActivation*> drops;
    for (int i = 0; i < 3; ++i) drops.push_back(s.Add(true, false));
    for (auto* d : drops) d->OnTriggerEnter(s.carrierBox);
    for (auto& h : s.pipes) EXPECT_TRUE(h->activeSelf());
    EXPECT_EQ(PrefKeys::f_Drop.Get(), 3);
  }
}

TEST(FootPathActivation, ACounterPastThePipesShowsNothing) {
  PathScene s;
  PrefKeys::f_Drop.Set(3);
  // The capture starts before the component does, so a message from either its first frame or the
  // entry is caught.
  LogCapture log;
  auto* drop = s.Add(true, false);
  drop->OnTriggerEnter(s.carrierBox);
  EXPECT_EQ(PrefKeys::f_Drop.Get(), 3);
  for (auto& h : s.pipes) EXPECT_FALSE(h->activeSelf());
  EXPECT_TRUE(log.Contains(" in the inspector !"));
}

// The load carrier, with one child per kind of load.
struct CarrierScene : TaskScene {
  GameObject* carrier = Child(vehicle, "Carrier", {0, 1, 2});
  game::Pipe* pipe = nullptr;
  std::vector<GameObject*> loads;
  // The component is given no references, so the order of the children matters: child i is the
  // load for row i of kLoads. They exist before the component is added.
  CarrierScene() {
    for (int i = 0; i < 7; ++i)
      loads.push_back(Child(carrier, "Load" + std::to_string(i), {}, false));
    pipe = carrier->AddComponent<game::Pipe>();
    Run(0.02);
  }
  // A zone tagged `tag`, child of a pile object.
  Collider* ZoneIn(const std::string& tag, GameObject** pileOut = nullptr) {
    // The tag and collider sit on the child, while pileOut gives back the parent, because that is
    // the object a pick-up may hide.
    GameObject* pile = Make("Pile" + tag);
    pile->transform()->SetPosition({60, 0, 60});
    GameObject* z = Child(pile, "Zone");
    z->SetTag(tag);
    auto* box = z->AddComponent<BoxCollider>();
    box->isTrigger = true;
    if (pileOut) *pileOut = pile;
    return box;
  }
};

// `once` is true while the carrier is empty and false while it is loaded. The single report comes
// with the pick-up; letting go adds none.
TEST(Pipe, EachKindOfLoadIsTakenAtItsPileAndLetGoAtItsDropZone) {
  for (int row = 0; row < 7; ++row) {
    const auto& kind = game::Pipe::kLoads[row];
    SCOPED_TRACE(kind.pickTag);
    CarrierScene s;
    GameObject* pile = nullptr;
    Collider* pickZone = s.ZoneIn(kind.pickTag, &pile);
    Collider* dropZone = s.ZoneIn(kind.dropTag);
    // A drop zone while empty does nothing.
    s.pipe->OnTriggerEnter(dropZone);
    EXPECT_TRUE(s.pipe->once);
    s.pipe->OnTriggerEnter(pickZone);
    EXPECT_FALSE(s.pipe->once);
    EXPECT_EQ(ShownChildren(s.carrier), 1);
    EXPECT_TRUE(s.loads[row]->activeSelf());
    EXPECT_EQ(s.tasksReported(), 1);
    // Only the kinds in rows 1 to 3 take the whole pile away; for rows 0, 4, 5 and 6 it stays
    // where it is.
    EXPECT_EQ(pile->activeSelf(), !(row >= 1 && row <= 3));
    // A second pile while loaded does nothing.
    s.pipe->OnTriggerEnter(s.ZoneIn(kind.pickTag));
    EXPECT_EQ(s.tasksReported(), 1);
    s.pipe->OnTriggerEnter(dropZone);
    EXPECT_TRUE(s.pipe->once);
    EXPECT_EQ(ShownChildren(s.carrier), 0);
    EXPECT_EQ(s.tasksReported(), 1);
  }
}

TEST(Pipe, AnotherKindsDropZoneLeavesTheLoadOn) {
  CarrierScene s;
  s.pipe->OnTriggerEnter(s.ZoneIn("rodPick"));
  // The wood zone takes the carrier's wood, which it does not hold: the carrier is empty
  // again, but the rods stay on show.
  s.pipe->OnTriggerEnter(s.ZoneIn("DropWood"));
  EXPECT_TRUE(s.loads[0]->activeSelf());
  EXPECT_TRUE(s.pipe->once);
  // An untagged zone matches no kind of load and changes nothing; the one report is still that of
  // the rods.
  s.pipe->OnTriggerEnter(s.ZoneIn("Untagged"));
  EXPECT_TRUE(s.pipe->once);
  EXPECT_EQ(s.tasksReported(), 1);
}

// On an empty carrier the item's pickUpObject is shown, the pile is hidden and a task is reported.
// On a loaded one the same tag only turns `once` back to true: the wall load stays visible, the
// item stays in place and no second report is made.
TEST(Pipe, APickUpItemIsTakenWhenEmptyAndEmptiesALoadedCarrier) {
  CarrierScene s;
  GameObject* cargo = s.Make("CargoOnTruck", false);
  GameObject* item = nullptr;
  Collider* zone = s.ZoneIn("PickUpItem", &item);
  zone->gameObject()->AddComponent<PickUpItem>()->pickUpObject = cargo;
  s.pipe->OnTriggerEnter(zone);
  EXPECT_TRUE(cargo->activeSelf());
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_FALSE(s.pipe->once);

  CarrierScene t;
  t.pipe->OnTriggerEnter(t.ZoneIn("PickWalls"));
  GameObject* other = nullptr;
  Collider* z2 = t.ZoneIn("PickUpItem", &other);
  z2->gameObject()->AddComponent<PickUpItem>();
  t.pipe->OnTriggerEnter(z2);
  EXPECT_TRUE(t.pipe->once);
  EXPECT_TRUE(t.loads[5]->activeSelf());
  EXPECT_TRUE(other->activeSelf());
  EXPECT_EQ(t.tasksReported(), 1);
}

TEST(CementMachineWorking, ThePourRunsFromSecondThreeToNineThenTheFrameIsDone) {
  TaskScene s;
  GameObject* mixer = s.Make("Mixer");
  GameObject* drum = s.Child(mixer, "Drum");
  auto* animator = drum->AddComponent<Animator>();
  // Switched off first, so that finding it on later shows that CementThrower did it.
  animator->SetEnabled(false);
  GameObject* cement = s.Make("Cement", false);
  GameObject* button = s.Make("PourButton");
  auto* pour = mixer->AddComponent<game::CementMachineWorking>();
  pour->cementParticles = cement;
  pour->cementPartsAnimator = drum;
  pour->cementBtn = button;
  s.Run(0.02);
  // Half speed shows that the pour follows game time: it is running after 6.1 s of stepping, 3.05
  // s of game time, and over after 18.1 s, 9.05 s of game time.
  Time::SetTimeScale(0.5f);
  pour->CementThrower();
  EXPECT_TRUE(animator->enabled());
  EXPECT_FALSE(button->activeSelf());
  s.Run(5.9);  // 2.95 s of game time
  EXPECT_FALSE(cement->activeSelf());
  s.Run(0.2);
  EXPECT_TRUE(cement->activeSelf());
  s.Run(11.7);  // 8.95 s
  EXPECT_TRUE(cement->activeSelf());
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.3);
  EXPECT_FALSE(cement->activeSelf());
  EXPECT_EQ(s.tasksReported(), 1);
}

}  // namespace
}  // namespace tasks_test
