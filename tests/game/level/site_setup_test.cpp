// The vehicle set-ups and truck loads of the sites the fixture has no tables for: each case
// gives a site one level of its own (a copy of hospital level 1 with the vehicle and the load
// flags of the case), as a site's designer would.
#include <functional>
#include <string>
#include <vector>

#include "game/cameras/VehicleCamera.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace leveltest {
namespace {

using SiteSetupTest = LevelTest;

std::vector<Level_Data>& SiteLevels(GSF_GameController& g, int mode) {
  switch (mode) {
    case 1:
      return g.Levels_Hospital;
    case 2:
      return g.Levels_Police;
    case 3:
      return g.Levels_AnimalFarm;
    case 5:
      return g.Levels_SpaceStation;
    case 6:
      return g.Levels_Shipport;
    case 7:
      return g.Levels_Airport;
    case 8:
      return g.Levels_Castle;
    default:
      return g.Levels_FootballStadium;
  }
}

const char* kSiteObjects[] = {"steelRods",         "steelBlocks",        "fence",
                              "steelPipes",        "hospitalBuild",      "policeBuild",
                              "hospitalEquipment", "policeWindows",      "policeEquipment",
                              "farmBuildingParts", "footballFieldParts", "footballSeatParts",
                              "farmFence",         "grassObj",           "farmAnimals",
                              "ShipLoad"};

using SiteSetup = SiteSetupTest;

TEST_F(SiteSetup, EachMachineGetsItsPanelAndCameraOnTheSitesThatKnowIt) {
  struct Case {
    int mode;
    const char* vehicle;
    const char* panel;   // nullptr: no panel at all
    const char* camera;  // the camera switched on; nullptr: none
  };
  const Case cases[] = {
      // The excavator: its own panel and camera, the main camera off.
      {1, "Excavator", "ExcavatorControls", "ExcavatorCam"},
      {3, "Excavator", "ExcavatorControls", "ExcavatorCam"},
      {8, "Excavator", "ExcavatorControls", "ExcavatorCam"},
      {6, "Excavator", nullptr, nullptr},  // unknown at the ship port
      // The road builder: the simple panel and the chase camera on it.
      {3, "RoadBuilder", "SimpleControls", "MainCam"},
      {7, "RoadBuilder", "SimpleControls", "MainCam"},
      {8, "RoadBuilder", "SimpleControls", "MainCam"},
      {1, "RoadBuilder", nullptr, nullptr},
      // The farm's own machines, on the farm only.
      {3, "FarmingVehicle", "SimpleControls", "MainCam"},
      {3, "FarmerTruck", "SimpleControls", "MainCam"},
      {2, "FarmingVehicle", nullptr, nullptr},
      {7, "FarmerTruck", nullptr, nullptr},
  };
  const char* panels[] = {"SimpleControls", "CraneControls", "ExcavatorControls", "GrinderControls",
                          "PainterControls"};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.mode) + " " + k.vehicle);
    // The main camera is on in the scene; a rig that takes another camera switches it off.
    GSF_GameController* c = StartLevel(k.mode, 1, [&](GSF_GameController& g) {
      Level_Data rec = g.Levels_Hospital[0];
      rec.levelPlayer = Obj(std::string("Vehicles/") + k.vehicle);
      SiteLevels(g, k.mode) = {rec};
      Obj("Cameras/MainCam")->SetActive(true);
    });
    ASSERT_NE(c, nullptr);
    bs::GameObject* vehicle = Obj(std::string("Vehicles/") + k.vehicle);
    ASSERT_EQ(c->PlayerMain.Get(), vehicle);
    EXPECT_TRUE(vehicle->activeSelf());
    for (const char* p : panels)
      EXPECT_EQ(Active(std::string("Canvas/Controls/") + p), k.panel && std::string(p) == k.panel)
          << p;
    if (!k.camera) {
      EXPECT_FALSE(Active("Cameras/ExcavatorCam"));
      continue;
    }
    EXPECT_TRUE(Active(std::string("Cameras/") + k.camera));
    if (std::string(k.camera) == "ExcavatorCam") {
      EXPECT_FALSE(Active("Cameras/MainCam"));
    } else {
      auto* vc = Obj("Cameras/MainCam")->GetComponent<VehicleCamera>();
      ASSERT_NE(vc, nullptr);
      EXPECT_TRUE(vc->enabled());
      EXPECT_EQ(vc->target.Get(), vehicle->transform());
      EXPECT_FALSE(Active("Cameras/ExcavatorCam"));
    }
  }
}

TEST_F(SiteSetup, TheTruckCarriesTheLoadOfItsSiteAndLevel) {
  struct Case {
    const char* what;
    int mode;
    std::function<void(Level_Data&)> shape;
    const char* load;  // the one site object shown; nullptr: none
  };
  auto flag = [](bool Level_Data::*f) { return [f](Level_Data& r) { r.*f = true; }; };
  auto own = [this](Level_Data& r) { r.truckLoadObject = Obj("SiteObjects/ShipLoad"); };
  const Case cases[] = {
      {"farm buildings", 3, flag(&Level_Data::farmBuildings), "farmBuildingParts"},
      {"farm animals", 3, flag(&Level_Data::animals), "farmAnimals"},
      {"farm fence", 3, flag(&Level_Data::t_Fence), "farmFence"},
      {"farm grass", 3, flag(&Level_Data::grass), "grassObj"},
      {"farm, two flags: the first row wins", 3, [](Level_Data& r) { r.grass = r.animals = true; },
       "farmAnimals"},
      {"farm, no flag", 3, {}, nullptr},
      {"police rods", 2, flag(&Level_Data::t_steelRods), "steelRods"},
      {"police pipes", 2, flag(&Level_Data::t_Pipes), "steelPipes"},
      {"police building", 2, flag(&Level_Data::t_PoliceBuilding), "policeBuild"},
      {"police windows", 2, flag(&Level_Data::t_windows), "policeWindows"},
      {"police equipment", 2, flag(&Level_Data::t_policeEquipment), "policeEquipment"},
      {"police, a hospital flag", 2, flag(&Level_Data::t_HospitalBuilding), nullptr},
      {"space station", 5, own, "ShipLoad"},
      {"airport", 7, own, "ShipLoad"},
      {"castle", 8, own, "ShipLoad"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    GSF_GameController* c = StartLevel(k.mode, 1, [&](GSF_GameController& g) {
      Level_Data rec = g.Levels_Hospital[0];
      rec.levelPlayer = Obj("Vehicles/Truck2");
      if (k.shape) k.shape(rec);
      SiteLevels(g, k.mode) = {rec};
      // Every load starts hidden, so whatever shows was shown by the level.
      for (const char* o : kSiteObjects) Obj(std::string("SiteObjects/") + o)->SetActive(false);
    });
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->PlayerMain.Get(), Obj("Vehicles/Truck2"));
    for (const char* o : kSiteObjects)
      EXPECT_EQ(Active(std::string("SiteObjects/") + o), k.load && std::string(o) == k.load) << o;
  }
}

}  // namespace
}  // namespace leveltest
