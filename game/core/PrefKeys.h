// Every preference key the game uses, with its type and the default a read gets when the key
// is missing. Game code names keys only through this table:
//
//   int mode = PrefKeys::SelectedMode.Get();
//   PrefKeys::HospitalLocked.Set(1);
//   PrefKeys::ModeCertificate[chainIndex].Set(1);
//   PrefKeys::Flush();  // where a count must reach storage at once
//
// Keys are case-sensitive and are part of the players' stored data: never rename one.
#pragma once

#include <array>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace game {

struct IntPref {
  const char* name;
  int defaultValue;

  int Get() const { return bs::PlayerPrefs::GetInt(name, defaultValue); }
  void Set(int v) const { bs::PlayerPrefs::SetInt(name, v); }
  bool Has() const { return bs::PlayerPrefs::HasKey(name); }
  void Delete() const { bs::PlayerPrefs::DeleteKey(name); }
};

struct StringPref {
  const char* name;
  const char* defaultValue;

  std::string Get() const { return bs::PlayerPrefs::GetString(name, defaultValue); }
  void Set(const std::string& v) const { bs::PlayerPrefs::SetString(name, v); }
  bool Has() const { return bs::PlayerPrefs::HasKey(name); }
  void Delete() const { bs::PlayerPrefs::DeleteKey(name); }
};

namespace PrefKeys {

// Selection and site progress. The "...Lock(ed)" keys read 1 once the site is open.
inline constexpr IntPref SelectedMode{"SelectedMode", 0};
inline constexpr IntPref HouseDirect{"HouseDirect", 0};
inline constexpr IntPref HospitalLocked{"HospitalLocked", 0};
inline constexpr IntPref PoliceLocked{"PoliceLocked", 0};
inline constexpr IntPref AnimalFarmLock{"AnimalFarmLock", 0};
inline constexpr IntPref FootballStadiumLock{"FootballStadiumLock", 0};
inline constexpr IntPref ShipPortLock{"ShipPortLock", 0};
inline constexpr IntPref AirPortLock{"AirPortLock", 0};
inline constexpr IntPref SpaceStationPortLock{"SpaceStationPortLock", 0};
inline constexpr IntPref CastleLock{"CastleLock", 0};
// Levels won in order on each site after the house; levels 1 to value + 1 are open.
inline constexpr IntPref HospitalProgression{"HospitalProgression", 0};
inline constexpr IntPref PoliceProgression{"PoliceProgression", 0};
inline constexpr IntPref AnimalFarmProgression{"AnimalFarmProgression", 0};
inline constexpr IntPref FootballStadiumProgression{"FootballStadiumProgression", 0};
inline constexpr IntPref SpaceStationProgression{"SpaceStationProgression", 0};
inline constexpr IntPref ShipPortProgression{"ShipPortProgression", 0};
inline constexpr IntPref AirPortProgression{"AirPortProgression", 0};
inline constexpr IntPref CastleProgression{"CastleProgression", 0};
// Indexed by the site's place in the unlock chain, not by its mode number.
inline constexpr std::array<IntPref, 9> ModeCertificate{{
    {"ModeCertificate0", 0},
    {"ModeCertificate1", 0},
    {"ModeCertificate2", 0},
    {"ModeCertificate3", 0},
    {"ModeCertificate4", 0},
    {"ModeCertificate5", 0},
    {"ModeCertificate6", 0},
    {"ModeCertificate7", 0},
    {"ModeCertificate8", 0},
}};

// Per-level counters that task objects share.
inline constexpr IntPref rodDrop{"rodDrop", 0};
inline constexpr IntPref rodPick{"rodPick", 0};
inline constexpr IntPref fenceDrop{"fenceDrop", 0};
inline constexpr IntPref fencePick{"fencePick", 0};
inline constexpr IntPref f_Drop{"f_Drop", 0};
inline constexpr IntPref f_Pick{"f_Pick", 0};
inline constexpr IntPref DestroyMap{"DestroyMap", 0};
inline constexpr IntPref PaintValue{"PaintValue", 0};
inline constexpr IntPref mc_Value{"mc_Value", 0};

// Profile and first-run flags.
inline constexpr IntPref FirstProfile{"FirstProfile", 0};
inline constexpr StringPref PlayerName{"PlayerName", "Guest"};
inline constexpr IntPref PlayerAge{"PlayerAge", 5};
inline constexpr IntPref PlayerCountry{"PlayerCountry", 0};
inline constexpr IntPref SelectedAvatar{"SelectedAvatar", 0};
inline constexpr IntPref Gender{"Gender", 0};
inline constexpr IntPref IsFirstTime{"IsFirstTime", 0};
inline constexpr IntPref isFirstTime1{"isFirstTime1", 0};

// Our own settings. 1: a parent turned ads off; no ad loads or shows.
inline constexpr IntPref AdsOff{"AdsOff", 0};
// Looks from the coin store (game/core/Looks.h). "Bought" followed by a store item's key
// ("BoughtPaint2", "BoughtSky1") reads 1 once that item is bought; the chosen paint and sky are
// look numbers, 0 for the site's own.
inline constexpr IntPref BodyPaint{"BodyPaint", 0};
inline constexpr IntPref LevelSky{"LevelSky", 0};
inline constexpr const char* BoughtPrefix = "Bought";
// The settings screen. Volumes are percentages (0..100); the voice and the left-handed drive
// panel are 1 for on. The picture quality beside them, "bs.quality" (0 Auto, 1 High, 2 Low), is
// the renderer's key: engine/render/Quality.h reads and writes it.
inline constexpr IntPref MusicVolume{"bs.musicVolume", 80};
inline constexpr IntPref SoundVolume{"bs.soundVolume", 100};
inline constexpr IntPref VoiceOn{"bs.voice", 1};
inline constexpr IntPref LeftHanded{"bs.leftHanded", 0};

// The values the level controller writes when the game-play scene starts. The footpath and
// repair tallies start afresh too: carried over, they run past the level's pipes and fill the
// repair bars after a few plays.
struct LevelStartValue {
  IntPref key;
  int value;
};
inline constexpr std::array<LevelStartValue, 9> kLevelStartValues{{
    {rodDrop, 0},
    {rodPick, 3},
    {fenceDrop, 0},
    {fencePick, 3},
    {f_Drop, 0},
    {f_Pick, 0},
    {DestroyMap, 0},
    {PaintValue, 0},
    {mc_Value, 0},
}};
inline void ResetLevelCounters() {
  for (const auto& r : kLevelStartValues) r.key.Set(r.value);
}

// The whole table, for listings, support tools and checks.
enum class PrefType { Int, String };
struct PrefKeyInfo {
  const char* name;
  PrefType type;
  int intDefault;
  const char* stringDefault;
};
constexpr PrefKeyInfo Info(IntPref k) {
  return {k.name, PrefType::Int, k.defaultValue, nullptr};
}
constexpr PrefKeyInfo Info(StringPref k) {
  return {k.name, PrefType::String, 0, k.defaultValue};
}
inline constexpr std::array kAll{Info(SelectedMode),
                                 Info(HouseDirect),
                                 Info(HospitalLocked),
                                 Info(PoliceLocked),
                                 Info(AnimalFarmLock),
                                 Info(FootballStadiumLock),
                                 Info(ShipPortLock),
                                 Info(AirPortLock),
                                 Info(SpaceStationPortLock),
                                 Info(CastleLock),
                                 Info(HospitalProgression),
                                 Info(PoliceProgression),
                                 Info(AnimalFarmProgression),
                                 Info(FootballStadiumProgression),
                                 Info(SpaceStationProgression),
                                 Info(ShipPortProgression),
                                 Info(AirPortProgression),
                                 Info(CastleProgression),
                                 Info(ModeCertificate[0]),
                                 Info(ModeCertificate[1]),
                                 Info(ModeCertificate[2]),
                                 Info(ModeCertificate[3]),
                                 Info(ModeCertificate[4]),
                                 Info(ModeCertificate[5]),
                                 Info(ModeCertificate[6]),
                                 Info(ModeCertificate[7]),
                                 Info(ModeCertificate[8]),
                                 Info(rodDrop),
                                 Info(rodPick),
                                 Info(fenceDrop),
                                 Info(fencePick),
                                 Info(f_Drop),
                                 Info(f_Pick),
                                 Info(DestroyMap),
                                 Info(PaintValue),
                                 Info(mc_Value),
                                 Info(FirstProfile),
                                 Info(PlayerName),
                                 Info(PlayerAge),
                                 Info(PlayerCountry),
                                 Info(SelectedAvatar),
                                 Info(Gender),
                                 Info(IsFirstTime),
                                 Info(isFirstTime1),
                                 Info(AdsOff),
                                 Info(BodyPaint),
                                 Info(LevelSky)};

// Writes the store to storage now instead of at the next save or at quit.
inline bool Flush() {
  return bs::PlayerPrefs::Save();
}

}  // namespace PrefKeys

}  // namespace game
