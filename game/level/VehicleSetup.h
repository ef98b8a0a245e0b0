// What goes with a vehicle when the level controller hands it to the player: its on-screen
// control panel, the camera that follows it and, for the truck, the load it carries. Vehicles
// are told apart by their object's name; each row says on which sites a name is known.
//
// A new machine is one more row of kVehicleSetups (VehicleSetup.cpp); a new truck load is one
// more row of kTruckLoads.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/core/Site.h"

namespace bs {
class GameObject;
class Transform;
}  // namespace bs

namespace game {

class GSF_GameController;
struct Level_Data;

// A set of sites, written as a list: SiteSet{Site::House, Site::Castle}.
class SiteSet {
 public:
  constexpr SiteSet(std::initializer_list<Site> sites) {
    for (Site s : sites) bits_ |= static_cast<uint16_t>(1u << SiteNumber(s));
  }
  static constexpr SiteSet All() {
    SiteSet s{};
    s.bits_ = (1u << kSiteCount) - 1;
    return s;
  }
  constexpr bool Has(Site s) const { return (bits_ >> SiteNumber(s)) & 1u; }

 private:
  uint16_t bits_ = 0;
};

// The camera a vehicle is watched through.
enum class CameraRig {
  None,
  Excavator,     // excavatorCam instead of mainCam
  CarCamera,     // car_Cam instead of mainCam, following the vehicle's car controller
  Chase,         // mainCam's vehicle camera, aimed at the vehicle
  SmoothFollow,  // mainCam's smooth follow instead of its vehicle camera, aimed at a part
};

// One of the controller's object fields (a panel, a camera, a site object).
using ControllerObject = bs::Handle<bs::GameObject> GSF_GameController::*;

struct VehicleSetup {
  std::string_view vehicle;  // the vehicle object's name
  SiteSet sites;             // where the name is known; elsewhere the vehicle gets nothing
  std::array<ControllerObject, 2> panels;  // control panels shown, in this order
  CameraRig camera;
  int targetDepth = 0;     // smooth follow: aims at the first child this many levels down
  bool truckLoad = false;  // shows the level's load (kTruckLoads)
};

// A load a truck level shows. A site's rows are tried in order and the first that holds
// is shown, so a truck carries one load at most.
struct TruckLoad {
  Site site;
  bool Level_Data::*flag;     // holds when the level record sets it...
  std::array<int, 4> levels;  // ...or when the level number is one of these (0: unused)
  ControllerObject object;    // what is shown; null: the level record's truckLoadObject
};

std::span<const VehicleSetup> VehicleSetups();
std::span<const TruckLoad> TruckLoads();

// The row of a vehicle name on a site; null when the site does not know the name.
const VehicleSetup* FindVehicleSetup(std::string_view vehicle, Site site);

// Shows the panels and sets up the camera (and the load) of the controller's PlayerMain.
void ApplyVehicleSetup(GSF_GameController& gc, const Level_Data& rec, Site site);
// Shows the first load of the site that the record or level number asks for.
void ShowTruckLoad(GSF_GameController& gc, const Level_Data& rec, Site site);
// Aims mainCam's vehicle camera at `target` with the level's framing.
void AimChaseCamera(GSF_GameController& gc, bs::Transform* target, const Level_Data* framing,
                    bool enable);

}  // namespace game
