/*
 * Turns the stored site number into a Site, and a Site into its folder name, and registers the
 * names and values that scene files may use. A new site needs an entry in both lists here as well
 * as in the enum and kSiteCount.
 */
#include "game/core/Site.h"

#include "engine/data/Registry.h"
#include "game/core/PrefKeys.h"

namespace game {

std::optional<Site> SelectedSite() {
  // A stored 3 gives AnimalFarm, while -1 or 9 gives an empty result that the caller must handle.
  return SiteFromNumber(PrefKeys::SelectedMode.Get());
}

const char* SiteFolder(Site s) {
  switch (s) {
    case Site::House:
      return "house";
    case Site::Hospital:
      return "hospital";
    case Site::PoliceStation:
      return "police_station";
    case Site::AnimalFarm:
      return "animal_farm";
    case Site::FootballStadium:
      return "football_stadium";
    case Site::SpaceStation:
      return "space_station";
    case Site::ShipPort:
      return "ship_port";
    case Site::Airport:
      return "airport";
    case Site::Castle:
      return "castle";
  }
  // Reached only when a number outside the enum was cast to Site, such as 9.
  return "";
}

// Scene files name a site by its name or its number.
BS_REGISTER_ENUM(Site, {{"House", Site::House},
                        {"Hospital", Site::Hospital},
                        {"PoliceStation", Site::PoliceStation},
                        {"AnimalFarm", Site::AnimalFarm},
                        {"FootballStadium", Site::FootballStadium},
                        {"SpaceStation", Site::SpaceStation},
                        {"ShipPort", Site::ShipPort},
                        {"Airport", Site::Airport},
                        {"Castle", Site::Castle}});

}  // namespace game
