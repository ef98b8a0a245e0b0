// Which vehicle a level spawns, where, and with which panel, camera and truck load.
#include "engine/anim/ScreenFader.h"
#include "engine/minimap/MinimapController.h"
#include "engine/vehicles/CarCamera.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/SmoothFollow.h"
#include "game/cameras/VehicleCamera.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

using SpawnTest = LevelTest;

// Full scene paths of the control panels, so that a test can require every one of them to be
// hidden. A panel added to the scene has to be added here too, or the "no panel" check won't look
// at it.
const char* kPanels[] = {"Canvas/Controls/SimpleControls", "Canvas/Controls/CraneControls",
                         "Canvas/Controls/ExcavatorControls", "Canvas/Controls/GrinderControls",
                         "Canvas/Controls/PainterControls"};

// Compares each component on its own with a tolerance of 1e-4. Euler angles go through here as
// well and aren't wrapped: 0 and 360 degrees count as different although they are the same
// rotation.
void ExpectNear(const bs::Vector3& a, const bs::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SpawnTest, HouseLevelUsesItsOwnVehicleWhateverWasChosen) {
  // Must be set before StartLevel, since the vehicle is picked while the level starts. The value 1
  // would mean Players[1]; level 3 has to ignore it and take Players[2].
  GameManager::Instance().CurrentPlayer = 1;
  GSF_GameController* c = StartLevel(0, 3);
  bs::GameObject* car = Obj("Vehicles/PlayerCar");  // Players[2]
  EXPECT_EQ(c->PlayerMain.Get(), car);
  EXPECT_TRUE(car->activeSelf());
  for (const char* other : {"Vehicles/Truck2", "Vehicles/Crane", "Vehicles/Excavator"})
    EXPECT_FALSE(Active(other)) << other;
  bs::Transform* spawn = Obj("Spawns/House3_Spawn")->transform();
  ExpectNear(car->transform()->position(), spawn->position());
  // The spawn point gives the heading as well as the place, so both are compared.
  ExpectNear(car->transform()->eulerAngles(), spawn->eulerAngles());
  // The record shows the house base.
  EXPECT_TRUE(Active("SiteObjects/houseBase"));
  // The minimap follows it and the player may drive it.
  EXPECT_EQ(bs::MinimapController::Instance()->player.Get(), car->transform());
  EXPECT_TRUE(car->GetComponent<bs::CarController>()->canControl);
}

// On this site the car is followed by the separate CarCam object, so MainCam has to be off. The
// framing comes from the level's record: at level 3 the distance is 6 + 3 = 9 and the height 2 + 3
// * 0.5 = 3.5.
TEST_F(SpawnTest, PhysicsCameraSetUpFollowsTheCarAtTheLevelsFraming) {
  GSF_GameController* c = StartLevel(0, 3);
  EXPECT_TRUE(Active("Canvas/Controls/SimpleControls"));
  EXPECT_FALSE(Active("Cameras/MainCam"));
  EXPECT_TRUE(Active("Cameras/CarCam"));
  auto* cam = Obj("Cameras/CarCam")->GetComponent<bs::CarCamera>();
  EXPECT_EQ(cam->car.Get(), c->PlayerMain->GetComponent<bs::CarController>());
  EXPECT_FLOAT_EQ(cam->distance, 9.0f);  // fixture framing of house level 3
  EXPECT_FLOAT_EQ(cam->height, 3.5f);
}

TEST_F(SpawnTest, TooFewVehiclesForTheChoiceSpawnsNothing) {
  bs::LogCapture log;
  // The choice is a zero-based index, so with ten vehicles the last valid value is 9. The error
  // message counts from one, which is why index 10 is reported as Player->11.
  GameManager::Instance().CurrentPlayer = 10;  // Players holds 10
  GSF_GameController* c = StartLevel(0, 1);
  EXPECT_TRUE(
      log.Contains(bs::LogLevel::Error, "Player->11 has not been assigned in the inspector !"));
  // After the error the controller holds no vehicle, so nothing in this test may dereference
  // PlayerMain.
  EXPECT_FALSE(c->PlayerMain);
  EXPECT_FALSE(Active("Vehicles/Truck2"));
}

// The crane is the set-up that needs two panels at once: the simple one stays up beside the
// crane's own. Its camera is CarCam, as for the car, and not MainCam as for the truck.
TEST_F(SpawnTest, CraneOnTheHospitalShowsBothPanelsAndTheCarCamera) {
  GSF_GameController* c = StartLevel(1, 5);
  EXPECT_EQ(c->PlayerMain.Get(), Obj("Vehicles/Crane"));
  EXPECT_TRUE(Active("Canvas/Controls/SimpleControls"));
  EXPECT_TRUE(Active("Canvas/Controls/CraneControls"));
  EXPECT_FALSE(Active("Cameras/MainCam"));
  EXPECT_TRUE(Active("Cameras/CarCam"));
  ExpectNear(c->PlayerMain->transform()->position(),
             Obj("Spawns/Hospital5_Spawn")->transform()->position());
}

TEST_F(SpawnTest, TruckFollowCameraTakesTheLevelsFraming) {
  GSF_GameController* c = StartLevel(1, 3);
  bs::GameObject* truck = Obj("Vehicles/Truck2");
  EXPECT_EQ(c->PlayerMain.Get(), truck);
  EXPECT_TRUE(Active("Canvas/Controls/SimpleControls"));
  EXPECT_TRUE(Active("Cameras/MainCam"));
  auto* vc = Obj("Cameras/MainCam")->GetComponent<VehicleCamera>();
  // MainCam carries both VehicleCamera and SmoothFollow. Checking that the object is active is
  // therefore not enough; the right component must be enabled too.
  EXPECT_TRUE(vc->enabled());
  EXPECT_EQ(vc->target.Get(), truck->transform());
  EXPECT_FLOAT_EQ(vc->distance, 9.0f);
  EXPECT_FLOAT_EQ(vc->height, 3.5f);
}

// These machines are followed by a child part, not by their root, so the target is compared with
// the part's transform. VehicleCamera must be off while SmoothFollow is on, as both sit on the
// same camera object.
TEST_F(SpawnTest, SmoothFollowTargetsTheWorkingPart) {
  struct Case {
    int level;
    const char* vehicle;
    const char* target;
    const char* panel;
  } cases[] = {
      {5, "Vehicles/Floor_Grinder", "Vehicles/Floor_Grinder/GrinderHead",
       "Canvas/Controls/GrinderControls"},
      {6, "Vehicles/Painter", "Vehicles/Painter/Boom/Brush", "Canvas/Controls/PainterControls"}};
  for (const Case& k : cases) {
    // Each case starts a level afresh, so the controller and the scene objects are looked up again
    // inside the loop and not carried over from the previous case.
    GSF_GameController* c = StartLevel(0, k.level);
    EXPECT_EQ(c->PlayerMain.Get(), Obj(k.vehicle));
    EXPECT_TRUE(Active("Cameras/MainCam"));
    EXPECT_TRUE(Active(k.panel));
    bs::GameObject* cam = Obj("Cameras/MainCam");
    EXPECT_FALSE(cam->GetComponent<VehicleCamera>()->enabled());
    auto* sf = cam->GetComponent<bs::SmoothFollow>();
    EXPECT_TRUE(sf->enabled());
    EXPECT_EQ(sf->target.Get(), Obj(k.target)->transform());
    // Level 5 gives distance 11 and height 4.5, level 6 gives 12 and 5. Different numbers per
    // level show that the framing is read from the level being played.
    EXPECT_FLOAT_EQ(sf->distance, 6.0f + k.level);
    EXPECT_FLOAT_EQ(sf->height, 2.0f + k.level * 0.5f);
  }
}

// Placement, minimap and driving control don't depend on the site knowing the vehicle; only the
// panel and camera do. The test checks both halves, so an unknown vehicle can still be driven.
TEST_F(SpawnTest, UnlistedVehicleIsPlacedButGetsNoPanelOrCamera) {
  // A cement machine on the animal farm.
  GSF_GameController* c = StartLevel(3, 1, [this](GSF_GameController& g) {
    Level_Data rec;
    rec.LevelObject = Obj("Levels/House1");
    rec.levelPlayer = Obj("Vehicles/CementMachine");
    rec.SpawnPoint = Obj("Spawns/House4_Spawn")->transform();
    rec.Objectives.push_back({Obj("Levels/House1/FP1"), "Mix"});
    // Fills the whole site with copies of one record, borrowing a house level's objects. The
    // callback runs before the level starts, so the start already sees these records.
    g.Levels_AnimalFarm.assign(10, rec);
  });
  EXPECT_EQ(c->PlayerMain.Get(), Obj("Vehicles/CementMachine"));
  ExpectNear(c->PlayerMain->transform()->position(),
             Obj("Spawns/House4_Spawn")->transform()->position());
  for (const char* p : kPanels) EXPECT_FALSE(Active(p)) << p;
  EXPECT_TRUE(Active("Cameras/MainCam"));  // as the scene left it
  EXPECT_FALSE(Active("Cameras/CarCam"));
  EXPECT_EQ(bs::MinimapController::Instance()->player.Get(), c->PlayerMain->transform());
  EXPECT_TRUE(c->PlayerMain->GetComponent<bs::CarController>()->canControl);
}

// The load depends on site, level and flags together. On site 4, footballSeats shows sittingShades
// at level 8 but realFootballSeats at level 3, and level 9 shows the scoreBoard unless
// footballfield is set. When two flags are set, one load wins: steelPipes over hospitalBuild,
// steelBlocks over fence.
TEST_F(SpawnTest, TruckShowsAtMostOneLoad) {
  struct Case {
    int mode, level;
    std::function<void(Level_Data&)> flags;
    const char* shown;  // null: none
  } cases[] = {
      {4, 9, [](Level_Data&) {}, "SiteObjects/scoreBoard"},
      {4, 9, [](Level_Data& r) { r.footballfield = true; }, "SiteObjects/footballFieldParts"},
      {4, 8, [](Level_Data& r) { r.footballSeats = true; }, "SiteObjects/sittingShades"},
      {4, 3, [](Level_Data& r) { r.footballSeats = true; }, "SiteObjects/realFootballSeats"},
      {4, 3, [](Level_Data&) {}, nullptr},
      {6, 3, [](Level_Data&) {}, nullptr},
      {6, 1, [](Level_Data&) {}, "SiteObjects/DockParts"},
      {6, 4, [](Level_Data&) {}, "SiteObjects/ShipLoad"},
      {1, 2, [](Level_Data& r) { r.t_Pipes = r.t_HospitalBuilding = true; },
       "SiteObjects/steelPipes"},
      {1, 2, [](Level_Data& r) { r.t_HospitalEquipment = true; }, "SiteObjects/hospitalEquipment"},
      {0, 1, [](Level_Data& r) { r.t_SteelBlocks = r.t_Fence = true; }, "SiteObjects/steelBlocks"},
      // The house does not know hospital loads.
      {0, 1, [](Level_Data& r) { r.t_Pipes = true; }, nullptr},
  };
  const char* loads[] = {"steelRods",          "steelBlocks",       "fence",
                         "steelPipes",         "hospitalBuild",     "hospitalEquipment",
                         "footballFieldParts", "footballSeatParts", "realFootballSeats",
                         "floodLights",        "sittingShades",     "scoreBoard",
                         "DockParts",          "ShipLoad"};
  for (const Case& k : cases) {
    GSF_GameController* c = StartLevel(k.mode, k.level, [&k](GSF_GameController& g) {
      // Levels count from one and records from zero, so level 9 changes entry 8. The flags are
      // added to the fixture's record, whose other fields stay.
      k.flags((*g.LevelArray(k.mode))[k.level - 1]);
    });
    // Confirms that the truck was spawned, so that a case expecting no load can't pass merely
    // because the start failed.
    EXPECT_EQ(c->PlayerMain->name(), "Truck2");
    for (const char* l : loads) {
      std::string path = std::string("SiteObjects/") + l;
      // The null test has to come first: comparing a std::string with a null pointer is undefined.
      // With shown null, every load must be hidden.
      EXPECT_EQ(Active(path), k.shown && path == k.shown)
          << "mode " << k.mode << " level " << k.level << ": " << path;
    }
  }
}

// Sites count from zero, so site 5 is the sixth and the first on which h_Base has no effect.
TEST_F(SpawnTest, BaseFlagCountsOnlyOnTheFirstFiveSites) {
  GSF_GameController* c = StartLevel(5, 1, [this](GSF_GameController& g) {
    Level_Data rec;
    rec.LevelObject = Obj("Levels/House1");
    rec.levelPlayer = Obj("Vehicles/Truck2");
    rec.SpawnPoint = Obj("Spawns/House1_Spawn")->transform();
    rec.h_Base = true;
    g.Levels_SpaceStation.assign(10, rec);
  });
  // Shows that the level did spawn its vehicle, so the hidden base below comes from the site and
  // not from a failed start.
  EXPECT_EQ(c->PlayerMain.Get(), Obj("Vehicles/Truck2"));
  EXPECT_FALSE(Active("SiteObjects/houseBase"));
}

TEST_F(SpawnTest, ResetPutsTheVehicleOnTheSitesOwnResetPlace) {
  GSF_GameController* c = StartLevel(1, 2);
  // Moves the vehicle well away first, so that only ResetPosition can explain where it ends up.
  c->PlayerMain->transform()->SetPosition({500, 3, 500});
  c->ResetPosition();
  bs::Transform* reset = Obj("Spawns/Hospital2_Reset")->transform();
  ExpectNear(c->PlayerMain->transform()->position(), reset->position());
  ExpectNear(c->PlayerMain->transform()->eulerAngles(), reset->eulerAngles());
}

TEST_F(SpawnTest, VehicleSwapFadesRenamesAndHandsOver) {
  GSF_GameController* c = StartLevel(1, 3);  // spawns the truck
  bs::GameObject* next = Obj("Vehicles/PlayerCar");
  next->SetActive(true);
  // Switched off beforehand, so that finding it on later proves the swap handed over control.
  next->GetComponent<bs::CarController>()->canControl = false;
  // ChangePlayer works on whatever PlayerMain points to, so the new vehicle has to be assigned
  // before the call. The name passed in picks the set-up: the car, renamed Crane, gets the crane's
  // panels and camera.
  c->PlayerMain = next;
  c->ChangePlayer("Crane");
  // The swap is checked in three stages. By 1.1 the screen is covered and the vehicle renamed, but
  // the panels haven't changed; by 2.1 panels, camera, minimap and control have moved over; by 3.2
  // the screen is clear again.
  Run(1.1);
  EXPECT_NEAR(bs::ScreenFader::Alpha(), 1.0f, 1e-3f);
  EXPECT_EQ(next->name(), "Crane");
  EXPECT_FALSE(Active("Canvas/Controls/CraneControls"));
  Run(1.0);
  EXPECT_TRUE(Active("Canvas/Controls/SimpleControls"));
  EXPECT_TRUE(Active("Canvas/Controls/CraneControls"));
  EXPECT_TRUE(Active("Cameras/CarCam"));
  EXPECT_FALSE(Active("Cameras/MainCam"));
  EXPECT_EQ(bs::MinimapController::Instance()->player.Get(), next->transform());
  EXPECT_TRUE(next->GetComponent<bs::CarController>()->canControl);
  Run(1.1);
  EXPECT_NEAR(bs::ScreenFader::Alpha(), 0.0f, 1e-3f);
}

TEST_F(SpawnTest, SwapToATruckUsesTheHouseFraming) {
  GSF_GameController* c = StartLevel(1, 5);  // spawns the crane
  bs::GameObject* truck = Obj("Vehicles/Truck2");
  truck->SetActive(true);
  c->PlayerMain = truck;
  c->ChangePlayer("Truck2");
  // Long enough to pass the handover, which the test above finds done by 2.1; the fade back
  // needn't be finished for the camera checks.
  Run(2.2);
  EXPECT_TRUE(Active("Cameras/MainCam"));
  auto* vc = Obj("Cameras/MainCam")->GetComponent<VehicleCamera>();
  EXPECT_EQ(vc->target.Get(), truck->transform());
  // Site 1 is being played, yet a swap takes its framing from the house record of the same level
  // number: distance 11, height 4.5.
  EXPECT_FLOAT_EQ(vc->distance, 6.0f + 5);  // house level 5's framing
  EXPECT_FLOAT_EQ(vc->height, 2.0f + 2.5f);
}

}  // namespace
}  // namespace leveltest
