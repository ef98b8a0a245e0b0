// The building sites. A site's number is what the preference key "SelectedMode" stores and
// what the scenes and level tables are indexed by, so the numbers never change.
#pragma once

#include <cstdint>
#include <optional>

namespace game {

enum class Site : int32_t {
  House = 0,
  Hospital = 1,
  PoliceStation = 2,
  AnimalFarm = 3,
  FootballStadium = 4,
  SpaceStation = 5,
  ShipPort = 6,
  Airport = 7,
  Castle = 8,
};

inline constexpr int kSiteCount = 9;

constexpr int SiteNumber(Site s) {
  return static_cast<int>(s);
}

// The site of a stored number; empty outside 0 to 8.
constexpr std::optional<Site> SiteFromNumber(int n) {
  if (n < 0 || n >= kSiteCount) return std::nullopt;
  return static_cast<Site>(n);
}

// The site chosen in the front end ("SelectedMode"); empty when the stored number names none.
std::optional<Site> SelectedSite();

// The site's folder under content/sites/ ("house", "ship_port").
const char* SiteFolder(Site s);

}  // namespace game
