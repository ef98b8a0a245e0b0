/*
 * Chooses the control panels, camera and truck load that go with the player's vehicle on a level.
 * ApplyVehicleSetup finds a row by the vehicle's name and the site, shows its panels and sets up
 * its camera rig. Rows that ask for a load go on to ShowTruckLoad, which searches a second table
 * by site, record flag and level number. The objects come from the controller or the level record,
 * so PlayerMain and Current must be set before the call.
 */
#include "game/level/VehicleSetup.h"

#include <algorithm>

#include "engine/scene/Layers.h"
#include "engine/vehicles/CarCamera.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/SmoothFollow.h"
#include "game/cameras/VehicleCamera.h"
#include "game/level/GSF_GameController.h"
#include "game/level/LevelSupport.h"

namespace game {

using level::Show;
using level::StatsOf;
using C = GSF_GameController;

namespace {

constexpr SiteSet kAll = SiteSet::All();
using enum Site;

// The designers' table: which panel and camera each vehicle gets on the sites that know it.
constexpr VehicleSetup kVehicleSetups[] = {
    {"Crane",
     {House, Hospital, PoliceStation, AnimalFarm, FootballStadium},
     {&C::simpleControls, &C::cranControls},
     CameraRig::CarCamera},
    {"Excavator",
     {Hospital, PoliceStation, AnimalFarm, FootballStadium, Castle},
     {&C::excavatorController},
     CameraRig::Excavator},
    {"Truck2", kAll, {&C::simpleControls}, CameraRig::Chase, 0, true},
    {"CementMachine",
     {House, Hospital, PoliceStation, FootballStadium, SpaceStation},
     {&C::simpleControls},
     CameraRig::CarCamera},
    {"Floor_Grinder",
     {House, Hospital, PoliceStation, FootballStadium, SpaceStation, ShipPort},
     {&C::grinderControls},
     CameraRig::SmoothFollow,
     1},
    {"Painter", kAll, {&C::painterControls}, CameraRig::SmoothFollow, 2},
    {"PlayerCar",
     {House, Hospital, PoliceStation, FootballStadium, SpaceStation, Airport, Castle},
     {&C::simpleControls},
     CameraRig::CarCamera},
    {"AmbulancePlayer", {Hospital}, {&C::simpleControls}, CameraRig::CarCamera},
    {"PoliceCarPlayer", {PoliceStation}, {&C::simpleControls}, CameraRig::CarCamera},
    {"FarmingVehicle", {AnimalFarm}, {&C::simpleControls}, CameraRig::Chase},
    {"FarmerTruck", {AnimalFarm}, {&C::simpleControls}, CameraRig::Chase},
    {"RoadBuilder", {AnimalFarm, Airport, Castle}, {&C::simpleControls}, CameraRig::Chase},
};

// All zeros means the row isn't tied to level numbers. Shorter lists are padded with zeros too,
// {9} being {9, 0, 0, 0}, which is why Holds refuses level 0 before it searches the list.
constexpr std::array<int, 4> kAnyLevel{};

// Order matters within a site, because the first row that holds wins: a House record with both
// t_steelRods and t_Fence set shows only steelRods. A row with a null object shows the record's
// own truckLoadObject. On ShipPort, level 4 does that, level 1 shows DockParts, and level 3
// matches no row and shows nothing.
constexpr TruckLoad kTruckLoads[] = {
    {House, &Level_Data::t_steelRods, kAnyLevel, &C::steelRods},
    {House, &Level_Data::t_SteelBlocks, kAnyLevel, &C::steelBlocks},
    {House, &Level_Data::t_Fence, kAnyLevel, &C::fence},

    {Hospital, &Level_Data::t_steelRods, kAnyLevel, &C::steelRods},
    {Hospital, &Level_Data::t_SteelBlocks, kAnyLevel, &C::steelBlocks},
    {Hospital, &Level_Data::t_Fence, kAnyLevel, &C::fence},
    {Hospital, &Level_Data::t_Pipes, kAnyLevel, &C::steelPipes},
    {Hospital, &Level_Data::t_HospitalBuilding, kAnyLevel, &C::hospitalBuild},
    {Hospital, &Level_Data::t_HospitalEquipment, kAnyLevel, &C::hospitalEquipment},

    {PoliceStation, &Level_Data::t_steelRods, kAnyLevel, &C::steelRods},
    {PoliceStation, &Level_Data::t_SteelBlocks, kAnyLevel, &C::steelBlocks},
    {PoliceStation, &Level_Data::t_Fence, kAnyLevel, &C::fence},
    {PoliceStation, &Level_Data::t_Pipes, kAnyLevel, &C::steelPipes},
    {PoliceStation, &Level_Data::t_PoliceBuilding, kAnyLevel, &C::policeBuild},
    {PoliceStation, &Level_Data::t_windows, kAnyLevel, &C::policeWindows},
    {PoliceStation, &Level_Data::t_policeEquipment, kAnyLevel, &C::policeEquipment},

    {AnimalFarm, &Level_Data::farmBuildings, kAnyLevel, &C::farmBuildingParts},
    {AnimalFarm, &Level_Data::animals, kAnyLevel, &C::farmAnimals},
    {AnimalFarm, &Level_Data::t_Fence, kAnyLevel, &C::farmFence},
    {AnimalFarm, &Level_Data::grass, kAnyLevel, &C::grassObj},

    {FootballStadium, &Level_Data::footballfield, kAnyLevel, &C::footballFieldParts},
    {FootballStadium, &Level_Data::footballfieldSeatings, kAnyLevel, &C::footballSeatParts},
    {FootballStadium, nullptr, {9}, &C::scoreBoard},
    {FootballStadium, nullptr, {8}, &C::sittingShades},
    {FootballStadium, nullptr, {7}, &C::floodLights},
    {FootballStadium, &Level_Data::footballSeats, kAnyLevel, &C::realFootballSeats},

    {SpaceStation, nullptr, kAnyLevel, nullptr},
    {ShipPort, nullptr, {2, 4, 6, 7}, nullptr},
    {ShipPort, nullptr, {1}, &C::DockParts},
    {Airport, nullptr, kAnyLevel, nullptr},
    {Castle, nullptr, kAnyLevel, nullptr},
};

// A row without a flag and without levels holds on every level.
bool Holds(const TruckLoad& row, const Level_Data& rec, int level) {
  const bool anyLevel = row.levels == kAnyLevel;
  // A flag decides alone; the level list of such a row isn't looked at.
  if (row.flag) return rec.*row.flag;
  return anyLevel ||
         (level > 0 && std::find(row.levels.begin(), row.levels.end(), level) != row.levels.end());
}

// Walks down through first children: depth 0 gives the vehicle's own transform, depth 2 the first
// child of its first child. The result is null when the chain is shorter than that.
bs::Transform* DescendantTarget(bs::GameObject* vehicle, int depth) {
  bs::Transform* t = vehicle->transform();
  for (int i = 0; i < depth && t; ++i) t = level::FirstChild(t);
  return t;
}

// Swaps the main camera for the car camera, then hands it the player's CarController. A level
// without LevelStats leaves the camera's distance and height as they were.
void CarCameraRig(C& gc, const Level_Data& rec) {
  Show(gc.mainCam, false);
  Show(gc.car_Cam, true);
  bs::GameObject* cam = gc.car_Cam.Get();
  bs::CarCamera* cc = cam ? cam->GetComponent<bs::CarCamera>() : nullptr;
  if (!cc) return;
  bs::GameObject* player = gc.PlayerMain.Get();
  // A missing player or controller clears the car, so the camera doesn't keep one from an earlier
  // setup.
  cc->SetCar(player ? player->GetComponent<bs::CarController>() : nullptr);
  if (LevelStats* st = StatsOf(rec)) {
    cc->SetDistance(st->distance);
    cc->SetHeight(st->height);
  }
}

void SmoothFollowRig(C& gc, const Level_Data& rec, bs::Transform* target) {
  Show(gc.mainCam, true);
  bs::GameObject* cam = gc.mainCam.Get();
  if (!cam) return;
  // Both follow components sit on the main camera's object, so the chase one is switched off
  // before SmoothFollow takes over; otherwise the two would compete for it.
  if (auto* vc = cam->GetComponent<VehicleCamera>()) vc->SetEnabled(false);
  auto* sf = cam->GetComponent<bs::SmoothFollow>();
  if (!sf) return;
  sf->SetEnabled(true);
  sf->SetTarget(target);
  if (LevelStats* st = StatsOf(rec)) {
    sf->distance = st->distance;
    sf->height = st->height;
  }
}

}  // namespace

std::span<const VehicleSetup> VehicleSetups() {
  // The span refers to a static table, so callers may keep it and the row pointers for as long as
  // the program runs.
  return kVehicleSetups;
}

std::span<const TruckLoad> TruckLoads() {
  return kTruckLoads;
}

// The first row with the vehicle's name settles the answer, whether or not it lists the site. A
// second row for the same name would never be reached, so all of a vehicle's sites belong in one
// row. "Crane" on Airport gives null, as does an unknown name.
const VehicleSetup* FindVehicleSetup(std::string_view vehicle, Site site) {
  for (const VehicleSetup& row : kVehicleSetups)
    if (row.vehicle == vehicle) return row.sites.Has(site) ? &row : nullptr;
  return nullptr;
}

static int SceneryLayers() {
  return bs::LayerMask::GetMask({"Default", "Water", "Ground"});
}

// Points the main camera's VehicleCamera at a target. Passing false for enable leaves the
// component on or off as it was. A null framing, or a level object without LevelStats, keeps the
// present distance and height.
void AimChaseCamera(C& gc, bs::Transform* target, const Level_Data* framing, bool enable) {
  bs::GameObject* cam = gc.mainCam.Get();
  VehicleCamera* vc = cam ? cam->GetComponent<VehicleCamera>() : nullptr;
  if (!vc) return;
  if (enable) vc->SetEnabled(true);
  vc->target = target;
  // A scene that gave the chase camera no line-of-sight layers gets the scenery's: it pulls in
  // before a wall, a post or a tree instead of sitting inside it.
  if (vc->lineOfSightMask == 0) vc->lineOfSightMask = SceneryLayers();
  if (LevelStats* st = framing ? StatsOf(*framing) : nullptr) {
    vc->distance = st->distance;
    vc->height = st->height;
  }
}

// Does nothing without a player or without a row for its name on this site. Panels are only shown
// here, never hidden, so those of another vehicle stay as the caller left them.
void ApplyVehicleSetup(C& gc, const Level_Data& rec, Site site) {
  bs::GameObject* player = gc.PlayerMain.Get();
  if (!player) return;
  const VehicleSetup* row = FindVehicleSetup(player->name(), site);
  if (!row) return;
  // Panel slots that a row leaves unfilled are null member pointers, which must be skipped before
  // they are applied to the controller.
  for (ControllerObject panel : row->panels)
    if (panel) Show(gc.*panel, true);
  switch (row->camera) {
    case CameraRig::None:
      break;
    case CameraRig::Excavator:
      Show(gc.excavatorCam, true);
      Show(gc.mainCam, false);
      break;
    case CameraRig::CarCamera:
      CarCameraRig(gc, rec);
      break;
    case CameraRig::Chase:
      Show(gc.mainCam, true);
      AimChaseCamera(gc, player->transform(), &rec, true);
      break;
    case CameraRig::SmoothFollow:
      // The row's depth picks the part to follow: 1 for Floor_Grinder and 2 for Painter, each a
      // first-child step below the vehicle's root.
      SmoothFollowRig(gc, rec, DescendantTarget(player, row->targetDepth));
      break;
  }
  if (row->truckLoad) ShowTruckLoad(gc, rec, site);
}

// Shows at most one load and hides none.
void ShowTruckLoad(C& gc, const Level_Data& rec, Site site) {
  for (const TruckLoad& row : kTruckLoads) {
    // The flags come from rec but the level number from gc.Current, so both must describe the same
    // level.
    if (row.site != site || !Holds(row, rec, gc.Current)) continue;
    Show(row.object ? gc.*row.object : rec.truckLoadObject, true);
    return;
  }
}

}  // namespace game
