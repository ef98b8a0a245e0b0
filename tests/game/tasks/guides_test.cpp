/*
 * Covers the objects that guide a player through a job: concrete pouring, street lamps, watering
 * and rolling mud, vanishing markers, arrows and hints. Most tests call a component's trigger or
 * button method directly and run simulated time around its delays, while the mud road test moves
 * the vehicle through the physics world. Fixtures often begin in the opposite state to the one
 * expected, so the component has to act for a check to pass. Some state outlives a scene, such as
 * Level2::truckIndex and the canWater flag of GameManager, so the tests set it first.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ScreenFader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/cameras/VehicleCamera.h"
#include "game/machines/CarControllerEX.h"
#include "game/tasks/BuildRoad.h"
#include "game/tasks/CollideWithRoadPatch.h"
#include "game/tasks/ContructionArea.h"
#include "game/tasks/CraneArrow.h"
#include "game/tasks/Detection.h"
#include "game/tasks/DirectionalArrow.h"
#include "game/tasks/ExcavatorGuide.h"
#include "game/tasks/Level2.h"
#include "game/tasks/Level6.h"
#include "tests/game/tasks/task_scene.h"

namespace tasks_test {
namespace {

// The default place is far from the vehicle, so no contact arises on its own and the test decides
// when something enters.
GameObject* Zone(TaskScene& s, const std::string& name, Vector3 at = {50, 0, 50}) {
  GameObject* z = s.Make(name);
  z->transform()->SetPosition(at);
  z->AddComponent<BoxCollider>()->isTrigger = true;
  return z;
}

// Index 0 or 1 in the arrays stands for the first or second truck. Several first-truck parts begin
// hidden and the second truck's arrows begin shown, which the level has to reverse when it starts.
struct PourScene : TaskScene {
  GameObject* host = Zone(*this, "UnloadPlace");
  Button* unload = Make("UnloadButton", false)->AddComponent<Button>();
  GameObject* truck[2] = {Make("Truck0"), Make("Truck1", false)};
  GameObject* load[2] = {Child(truck[0], "Load0", {}, false), Child(truck[1], "Load1")};
  GameObject* heap[2] = {Make("Heap0"), Make("Heap1")};
  GameObject* parking[2] = {Make("Park0", false), Make("Park1", false)};
  GameObject* arrows[2] = {Make("Arrows0", false), Make("Arrows1")};
  Animator* anim[2] = {truck[0]->AddComponent<Animator>(), truck[1]->AddComponent<Animator>()};
  GameObject* roadMaker = Make("RoadMaker", false);
  AudioSource* pourSound = Make("PourSound")->AddComponent<AudioSource>();
  VehicleCamera* cam = mainCam->AddComponent<VehicleCamera>();
  game::Level2* level = nullptr;

  PourScene() {
    pourSound->playOnAwake = false;
    // Longer than one truck's whole turn, so the clip cannot run out in the middle of a pour.
    pourSound->SetClip(AudioClip::Tone(220, 20.0f));
    for (int i = 0; i < 2; ++i) {
      anim[i]->SetEnabled(false);
      // Starts small on all axes, so growth toward the unequal end sizes 0.88, 0.41 and 1.3 can be
      // measured.
      heap[i]->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    }
    level = host->AddComponent<game::Level2>();
    level->animatorButton = unload;
    level->truckOneAnim = {anim[0], anim[1]};
    level->trucks = {truck[0], truck[1]};
    level->roadMaker = roadMaker;
    level->concreteLoad = {load[0], load[1]};
    level->concreteUnload = {heap[0], heap[1]};
    level->parkingArea = {parking[0], parking[1]};
    level->arrowPointingParent = {arrows[0], arrows[1]};
    level->concreteSound = pourSound->gameObject();
    game::Level2::truckIndex = 1;  // left over from an earlier play
    Run(0.02);
  }
};

TEST(Level2, TwoTrucksPourInTurnAndTheRoadMakerComesAfterTheSecond) {
  PourScene s;
  // The index is static and was left at 1 by the fixture, so reading 0 shows that starting the
  // level resets it. Without that reset a replay would begin with the second truck.
  EXPECT_EQ(game::Level2::truckIndex, 0);
  EXPECT_TRUE(s.load[0]->activeSelf());
  EXPECT_TRUE(s.arrows[0]->activeSelf());
  EXPECT_FALSE(s.arrows[1]->activeSelf());
  EXPECT_TRUE(s.parking[0]->activeSelf());
  // Only the first arrival shows the button; then the place's box is off.
  s.level->OnTriggerEnter(s.nob);
  // Contact by the load carrier's collider does not bring up the button; the cabin's does.
  EXPECT_FALSE(s.unload->gameObject()->activeSelf());
  s.level->OnTriggerEnter(s.cabin);
  EXPECT_TRUE(s.unload->gameObject()->activeSelf());
  EXPECT_FALSE(s.host->GetComponent<BoxCollider>()->enabled());

  // From here on a Run covers half its length in game time, for both trucks.
  Time::SetTimeScale(0.5f);
  s.level->UnloadTruck();
  EXPECT_FALSE(s.unload->gameObject()->activeSelf());
  EXPECT_TRUE(s.anim[0]->enabled());
  // The truck that is waiting must not move: truckIndex selects which animator is enabled.
  EXPECT_FALSE(s.anim[1]->enabled());
  EXPECT_FLOAT_EQ(s.cam->distance, 20.0f);
  EXPECT_FLOAT_EQ(s.cam->height, 3.0f);
  s.Run(5.8);  // 2.9 s of game time
  EXPECT_FALSE(s.pourSound->isPlaying());
  s.Run(0.4);  // 3.1 s: 1 s into the pour
  EXPECT_TRUE(s.pourSound->isPlaying());
  EXPECT_GT(s.heap[0]->transform()->localScale().y, 0.1f);
  EXPECT_LT(s.load[0]->transform()->localScale().x, 1.0f);
  s.Run(13.8);  // 9.9 s
  EXPECT_EQ(game::Level2::truckIndex, 0);
  EXPECT_TRUE(s.truck[0]->activeSelf());
  s.Run(0.4);  // 10.1 s
  EXPECT_EQ(game::Level2::truckIndex, 1);
  EXPECT_FALSE(s.truck[0]->activeSelf());
  EXPECT_FALSE(s.parking[0]->activeSelf());
  EXPECT_FALSE(s.arrows[0]->activeSelf());
  EXPECT_TRUE(s.truck[1]->activeSelf());
  EXPECT_TRUE(s.parking[1]->activeSelf());
  EXPECT_TRUE(s.arrows[1]->activeSelf());
  // The first truck's end merely hands over to the second; the task is reported after both.
  EXPECT_EQ(s.tasksReported(), 0);
  // The second truck's heap grows all the way while the first stays as it ended.
  s.level->UnloadTruck();
  EXPECT_TRUE(s.anim[1]->enabled());
  s.Run(19.8);  // 9.9 s
  // At 9.9 s of game time the second truck is still at work; 0.4 s of running adds 0.2 s and takes
  // it past the ten-second end.
  EXPECT_EQ(s.tasksReported(), 0);
  s.Run(0.4);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_FALSE(s.truck[0]->activeSelf());
  EXPECT_FALSE(s.truck[1]->activeSelf());
  EXPECT_TRUE(s.roadMaker->activeSelf());
  // Both heaps must have the same end size. The first was finished a whole turn earlier, so this
  // also shows that the second pour did not disturb it.
  for (GameObject* h : s.heap) {
    Vector3 sc = h->transform()->localScale();
    EXPECT_NEAR(sc.x, 0.88f, 1e-3f);
    EXPECT_NEAR(sc.y, 0.41f, 1e-3f);
    EXPECT_NEAR(sc.z, 1.3f, 1e-3f);
  }
  EXPECT_NEAR(s.load[1]->transform()->localScale().magnitude(), 0, 1e-3f);
  // A third press has no truck left to empty.
  s.level->UnloadTruck();
  s.Run(12);
  EXPECT_EQ(s.tasksReported(), 1);
  // The index rests at 2, one past the last truck. A further press has to notice this before it
  // uses the index on the two-element lists.
  EXPECT_EQ(game::Level2::truckIndex, 2);
}

// Entry i in the three lists belongs together: the lamp on the truck, the place to stop and the
// lamp in the street. The loaded lamps are active themselves but hang below a hidden parent, so
// they appear when the level shows that parent.
struct LampScene : TaskScene {
  GameObject* host = Make("LampJob");
  Button* lampButton = Make("LampButton")->AddComponent<Button>();
  GameObject* onTruck = Make("TruckLamps", false);
  std::vector<Handle<GameObject>> loaded, stops, lamps;
  game::Level6* level = nullptr;
  explicit LampScene(int n) {
    for (int i = 0; i < n; ++i) {
      loaded.push_back(Child(onTruck, "Loaded" + std::to_string(i)));
      stops.push_back(Make("Stop" + std::to_string(i), false));
      lamps.push_back(Make("Lamp" + std::to_string(i), false));
    }
    level = host->AddComponent<game::Level6>();
    level->lampBtn = lampButton;
    level->truckLampParent = onTruck;
    level->truckLamp = loaded;
    level->parkingPoints = stops;
    level->streetLamps = lamps;
    Run(0.02);
  }
};

TEST(Level6, EachPressStandsTheNextLampTwoSecondsLaterAndTheLastEndsTheJob) {
  LampScene s(3);
  // The number of lamps is taken from the lists, not set by the test.
  EXPECT_EQ(s.level->numberOfLamps, 3);
  EXPECT_TRUE(s.onTruck->activeSelf());
  EXPECT_TRUE(s.stops[0]->activeSelf());
  EXPECT_FALSE(s.stops[1]->activeSelf());
  // A round takes 3.2 s: just before the swap at 1.9 s, just after it at 2.1 s, then on until the
  // screen is clear again.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    s.lampButton->gameObject()->SetActive(true);  // the stop's marker brings it up
    s.level->LampPlacement();
    EXPECT_FALSE(s.lampButton->gameObject()->activeSelf());
    s.Run(1.9);
    // The screen is dark shortly before the lamps change places, so the swap itself is not seen.
    EXPECT_GT(ScreenFader::Alpha(), 0.9f);
    EXPECT_FALSE(s.lamps[i]->activeSelf());
    s.Run(0.2);
    EXPECT_TRUE(s.lamps[i]->activeSelf());
    EXPECT_FALSE(s.loaded[i]->activeSelf());
    EXPECT_FALSE(s.stops[i]->activeSelf());
    EXPECT_EQ(s.level->lampCounter, i + 1);
    // The last lamp has no stop after it; stops[3] would be outside the list, and the report is
    // due in that round instead.
    if (i < 2) {
      EXPECT_TRUE(s.stops[i + 1]->activeSelf());
      EXPECT_EQ(s.tasksReported(), 0);
    }
    s.Run(1.1);
    EXPECT_LT(ScreenFader::Alpha(), 0.05f);
  }
  EXPECT_EQ(s.tasksReported(), 1);
  // A fourth press finds no lamp left, so the counter stays at 3 and no second report follows.
  s.level->LampPlacement();
  s.Run(3);
  EXPECT_EQ(s.tasksReported(), 1);
  EXPECT_EQ(s.level->lampCounter, 3);
}

TEST(ContructionArea, TheSprinklerRunsWhileTheVehicleStandsInItAndMudStaysWateredAfter) {
  TaskScene s;
  // The flag belongs to the shared GameManager, so a value left by an earlier test would make the
  // checks below meaningless.
  GameManager::Instance().canWater = false;
  GameObject* area = Zone(s, "WateringArea");
  GameObject* water = s.Make("Sprinkler", false);
  Button* button = s.Make("SprinklerButton")->AddComponent<Button>();
  auto* a = area->AddComponent<game::ContructionArea>();
  a->waterSplitter = water;
  a->waterSprlinkerBtn = button;
  s.Run(0.02);
  EXPECT_FALSE(button->gameObject()->activeSelf());
  a->OnTriggerStay(s.nob);
  // The load carrier's collider does not switch the water on, just as it does not count for the
  // pouring place.
  EXPECT_FALSE(GameManager::Instance().canWater);
  EXPECT_FALSE(water->activeSelf());
  a->OnTriggerStay(s.cabin);
  EXPECT_TRUE(GameManager::Instance().canWater);
  EXPECT_TRUE(water->activeSelf());
  EXPECT_TRUE(a->sprinkling());
  a->OnTriggerExit(s.cabin);
  // Leaving stops the water but not the permission: canWater stays true, so the mud can be rolled
  // after the vehicle has driven on.
  EXPECT_FALSE(water->activeSelf());
  EXPECT_FALSE(a->sprinkling());
  EXPECT_TRUE(GameManager::Instance().canWater);
}

// The whole mud road through the physics world: the roller does not finish mud before the
// vehicle has stood in the watering area, and does after it has left it again.
TEST(ContructionArea, MudPatchesLeftAfterWateringAreFinished) {
  TaskScene s;
  GameManager::Instance().canWater = false;
  // Keeps gravity and collisions from moving the vehicle between the places it is put.
  s.body->isKinematic = true;
  GameObject* area = Zone(s, "WateringArea", {0, 1, 20});
  // Six units deep around z = 20, so it ends well short of the first patch at 40. Being watered
  // and being rolled stay separate steps.
  area->GetComponent<BoxCollider>()->size = {6, 4, 6};
  area->AddComponent<game::ContructionArea>()->waterSplitter = s.Make("Sprinkler", false);
  GameObject* patches = s.Make("Patches");
  for (float z : {40.0f, 60.0f}) {
    GameObject* p = s.Child(patches, "Mud", {0, 0, z});
    p->SetTag("MudRoad");
    p->AddComponent<BoxCollider>()->isTrigger = true;
    p->AddComponent<MeshRenderer>();
  }
  GameObject* roller = s.Child(s.vehicle, "Roller", {0, 0, 0});
  // The roller's box is two units long around the vehicle's own position. At z = 60 it covers
  // about 59 to 61, and at 50 or 70 it is clear of both patches.
  roller->AddComponent<BoxCollider>()->size = {2, 1, 2};
  auto* road = roller->AddComponent<game::CollideWithRoadPatch>();
  road->patchParent = patches;
  s.Run(0.1);
  // Jumps to the place instead of driving there, then runs long enough for the physics world to
  // notice what was entered or left.
  auto driveTo = [&](float z) {
    s.vehicle->transform()->SetPosition({0, 0, z});
    s.Run(0.1);
  };
  driveTo(60);  // over the second patch before any watering
  driveTo(70);
  // The roller has been on and off the second patch, yet dry mud does not count. The same patch
  // must still be countable later, as the last check shows.
  EXPECT_EQ(road->patchCounter, 0);
  driveTo(20);  // into the sprinkler
  EXPECT_TRUE(GameManager::Instance().canWater);
  driveTo(40);
  driveTo(50);
  // Read at 50, between the patches, so the first has been both entered and left by then.
  EXPECT_EQ(road->patchCounter, 1);
  driveTo(60);
  driveTo(70);
  EXPECT_EQ(road->patchCounter, 2);
}

TEST(Detection, AMarkerVanishesAtTheFirstVehicleContactForGood) {
  TaskScene s;
  GameObject* marker = Zone(s, "Marker");
  auto* d = marker->AddComponent<game::Detection>();
  s.Run(0.02);
  d->OnTriggerEnter(s.nob);
  EXPECT_TRUE(marker->activeSelf());
  d->OnTriggerEnter(s.cabin);
  EXPECT_FALSE(marker->activeSelf());
  // Bringing the marker back does not arm it again: the component remembers its first contact
  // across being switched off and on.
  marker->SetActive(true);
  s.Run(0.02);
  d->OnTriggerEnter(s.cabin);
  EXPECT_TRUE(marker->activeSelf());
}

TEST(DirectionalArrow, TheArrowFollowsTheCurrentObjective) {
  TaskScene s;
  GameObject* arrow = s.Make("Arrow");
  // At the same height as both targets, so the expected headings are flat: from x = 0 to x = 10
  // gives 1, 0, 0, and toward z = -10 gives 0, 0, -1.
  arrow->transform()->SetPosition({0, 5, 0});
  arrow->AddComponent<game::DirectionalArrow>();
  GameObject* a = s.Make("FinishA");
  a->transform()->SetPosition({10, 5, 0});
  GameObject* b = s.Make("FinishB");
  b->transform()->SetPosition({0, 5, -10});
  s.controller->currentObj = a;
  s.Run(0.04);
  EXPECT_NEAR(Vector3::Distance(arrow->transform()->forward(), {1, 0, 0}), 0, 1e-3f);
  s.controller->currentObj = b;
  // The arrow must look up the controller's objective again while running; one remembered from the
  // start would keep it pointing at the first target.
  s.Run(0.04);
  EXPECT_NEAR(Vector3::Distance(arrow->transform()->forward(), {0, 0, -1}), 0, 1e-3f);
  // No objective: the arrow keeps its heading.
  s.controller->currentObj = Handle<GameObject>();
  s.Run(0.04);
  EXPECT_NEAR(Vector3::Distance(arrow->transform()->forward(), {0, 0, -1}), 0, 1e-3f);
}

TEST(ExcavatorGuide, TheJoystickHintShowsOnceForFourSeconds) {
  TaskScene s;
  GameObject* spot = Zone(s, "GuideSpot");
  GameObject* hint = s.Make("JoystickHint", false);
  auto* g = spot->AddComponent<game::ExcavatorGuide>();
  g->joyStickAnim = hint;
  g->selfCollider = spot->GetComponent<BoxCollider>();
  s.Run(0.02);
  // The truck of the fixture is not the excavator.
  g->OnTriggerEnter(s.cabin);
  EXPECT_FALSE(hint->activeSelf());
  // With the controller added, the same cabin collider that was refused a moment ago is accepted.
  // The machine is thus recognised by this component on the root, not by the part that touches.
  ASSERT_NE(s.vehicle->AddComponent<CarControllerEX>(), nullptr);
  Time::SetTimeScale(0.5f);
  g->OnTriggerEnter(s.cabin);  // a part below the machine's root
  EXPECT_TRUE(hint->activeSelf());
  // The spot's box goes off at the first valid contact, which keeps the hint from being shown
  // twice.
  EXPECT_FALSE(spot->GetComponent<BoxCollider>()->enabled());
  // The looks fall at 3.95 s and 8.1 x 0.5 = 4.05 s of game time, either side of the four seconds.
  s.Run(7.9);  // 3.95 s of game time
  EXPECT_TRUE(hint->activeSelf());
  s.Run(0.2);
  EXPECT_FALSE(hint->activeSelf());
}

TEST(ExcavatorGuide, AHintDoesNotOutliveItsSpot) {
  TaskScene s;
  GameObject* spot = Zone(s, "GuideSpot");
  GameObject* hint = s.Make("JoystickHint", false);
  auto* g = spot->AddComponent<game::ExcavatorGuide>();
  g->joyStickAnim = hint;
  s.Run(0.02);
  s.vehicle->AddComponent<CarControllerEX>();
  g->OnTriggerEnter(s.cabin);
  // One second into the hint's four, so its own timer cannot be what hides it.
  s.Run(1);
  spot->SetActive(false);  // the objective is done
  // No time runs between switching the spot off and this check, so the hint has to go as part of
  // the deactivation. If it relied on the pending wait, it could be left on the screen.
  EXPECT_FALSE(hint->activeSelf());
}

TEST(CraneArrow, TheArrowShowsForTheTruckOrTheRodsAndGoesFourSecondsAfterEachArrival) {
  TaskScene s;
  GameObject* spot = Zone(s, "CraneSpot");
  GameObject* arrow = s.Make("CraneArrowMesh", false);
  auto* c = spot->AddComponent<game::CraneArrow>();
  c->arrow = arrow;
  s.Run(0.02);
  c->OnTriggerEnter(s.nob);
  EXPECT_FALSE(arrow->activeSelf());
  // The fixture's vehicle is named "Truck2", and its body carries the entering collider.
  auto* truckBox = s.vehicle->AddComponent<BoxCollider>();
  c->OnTriggerEnter(truckBox);
  EXPECT_TRUE(arrow->activeSelf());
  // Just beyond the four seconds, so that the truck's visit is over before the rods arrive.
  s.Run(4.1);
  EXPECT_FALSE(arrow->activeSelf());
  GameObject* rods = s.Make("Rods");
  rods->SetTag("rodDrop");
  auto* rodBox = rods->AddComponent<BoxCollider>();
  c->OnTriggerEnter(rodBox);
  s.Run(2);
  c->OnTriggerEnter(rodBox);  // a second arrival schedules a second switch-off
  s.Run(2.1);
  // The arrivals are at 0 s and 2 s, and this look is at 4.1 s. The first arrival's switch-off has
  // already hidden the arrow although the second is not due until 6 s: a new arrival does not
  // extend the time.
  EXPECT_FALSE(arrow->activeSelf());
  c->OnTriggerEnter(rodBox);
  spot->SetActive(false);
  // As with the joystick hint, switching the spot off takes the arrow with it at once, without
  // waiting for the four seconds.
  EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
}  // namespace tasks_test
