#include "game/level/LevelModes.h"

#include <cstdio>

namespace game {

namespace {

using namespace PrefKeys;

// Certificates are numbered by a site's place in the unlock chain (house, hospital, police
// station, animal farm, stadium, ship port, airport, space station, castle), which differs from
// the mode number from the space station on.
const LevelMode kModes[kModeCount] = {
    {0, 10, "House Design Level ", "House Design Level ", "House Design Level ", nullptr,
     &HospitalLocked, &ModeCertificate[0]},
    {1, 11, "Hospital Design Level ", "Hospital Design Level ", "Hospital Design Level ",
     &HospitalProgression, &PoliceLocked, &ModeCertificate[1]},
    {2, 11, "Police Station Design Level ", "Polcie Station Design Level ",
     "Police Station Design Level ", &PoliceProgression, &AnimalFarmLock, &ModeCertificate[2]},
    {3, 10, "Animal Farm Design Level ", "Animal Farm Design Level ", "Animal Farm Design Level ",
     &AnimalFarmProgression, &FootballStadiumLock, &ModeCertificate[3]},
    {4, 11, "Football Stadium Design Level ", "Football Stadium Design Level ",
     "Football Stadium Design Level ", &FootballStadiumProgression, &ShipPortLock,
     &ModeCertificate[4]},
    {5, 10, "Space Station Design Level ", "Space Station Design Level ",
     "Space Station Design Level ", &SpaceStationProgression, &CastleLock, &ModeCertificate[7]},
    {6, 10, "Ship Port Design Level ", "Ship Port Design Level ", "Ship Port Desgin Level ",
     &ShipPortProgression, &AirPortLock, &ModeCertificate[5]},
    {7, 10, "Airport Design Level ", "Airport Design Level ", "Airport Design Level ",
     &AirPortProgression, &SpaceStationPortLock, &ModeCertificate[6]},
    {8, 10, "Castle Design Level ", "Castle Design Level ", "Castle Design Level ",
     &CastleProgression, nullptr, &ModeCertificate[8]},
};

}  // namespace

const LevelMode* FindLevelMode(int mode) {
  if (mode < 0 || mode >= kModeCount) return nullptr;
  return &kModes[mode];
}

std::string FormatClock(int seconds) {
  // The clock never shows a negative time; a level without a limit would otherwise count past 0.
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

}  // namespace game
