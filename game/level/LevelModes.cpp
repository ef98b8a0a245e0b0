#include "game/level/LevelModes.h"

#include <cstdio>

namespace game {

namespace {

using namespace PrefKeys;

// Certificates are numbered by a site's place in the unlock chain (house, hospital, police
// station, animal farm, stadium, ship port, airport, space station, castle), which differs from
// the site number from the space station on.
const LevelMode kModes[kSiteCount] = {
    {Site::House, 10, "House Design Level ", "House Design Level ", "House Design Level ", "Win",
     nullptr, &HospitalLocked, &ModeCertificate[0], true, true},
    {Site::Hospital, 11, "Hospital Design Level ", "Hospital Design Level ",
     "Hospital Design Level ", " Win", &HospitalProgression, &PoliceLocked, &ModeCertificate[1],
     false, true},
    {Site::PoliceStation, 11, "Police Station Design Level ", "Polcie Station Design Level ",
     "Police Station Design Level ", " Win", &PoliceProgression, &AnimalFarmLock,
     &ModeCertificate[2], false, true},
    {Site::AnimalFarm, 10, "Animal Farm Design Level ", "Animal Farm Design Level ",
     "Animal Farm Design Level ", " Win", &AnimalFarmProgression, &FootballStadiumLock,
     &ModeCertificate[3], false, true},
    {Site::FootballStadium, 11, "Football Stadium Design Level ", "Football Stadium Design Level ",
     "Football Stadium Design Level ", " Win", &FootballStadiumProgression, &ShipPortLock,
     &ModeCertificate[4], false, true},
    {Site::SpaceStation, 10, "Space Station Design Level ", "Space Station Design Level ",
     "Space Station Design Level ", " Win", &SpaceStationProgression, &CastleLock,
     &ModeCertificate[7], false, false},
    {Site::ShipPort, 10, "Ship Port Design Level ", "Ship Port Design Level ",
     "Ship Port Desgin Level ", " Win", &ShipPortProgression, &AirPortLock, &ModeCertificate[5],
     false, false},
    {Site::Airport, 10, "Airport Design Level ", "Airport Design Level ", "Airport Design Level ",
     " Win", &AirPortProgression, &SpaceStationPortLock, &ModeCertificate[6], false, false},
    {Site::Castle, 10, "Castle Design Level ", "Castle Design Level ", "Castle Design Level ",
     " Win", &CastleProgression, nullptr, &ModeCertificate[8], false, false},
};

}  // namespace

const LevelMode& ModeOf(Site site) {
  return kModes[SiteNumber(site)];
}

const LevelMode* FindLevelMode(int mode) {
  std::optional<Site> site = SiteFromNumber(mode);
  return site ? &ModeOf(*site) : nullptr;
}

const LevelMode* SelectedLevelMode() {
  std::optional<Site> site = SelectedSite();
  return site ? &ModeOf(*site) : nullptr;
}

std::string FormatClock(int seconds) {
  // The clock never shows a negative time; a level without a limit would otherwise count past 0.
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

}  // namespace game
