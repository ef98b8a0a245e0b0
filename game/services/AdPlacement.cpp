/*
 * Gives ad placements their shared settings check, unit swap, indicator switch and log formats.
 */
#include "game/services/AdPlacement.h"

#include <charconv>

#include "game/core/PrefKeys.h"
#include "game/services/AdsManager.h"

namespace game {

bool AdPlacement::AdsOff() {
  return PrefKeys::AdsOff.Get() != 0;
}

// Must run before the first load, which reads _adUnitId; the placement's own id is overwritten,
// not kept.
void AdPlacement::ApplyTestMode() {
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->TestMode) _adUnitId = _testAdUnitId;
}

void AdPlacement::SetLoadedStatus(bool on) {
  if (bs::GameObject* s = AdLoadedStatus.Get()) s->SetActive(on);
}

std::string FormatAmount(double amount) {
  char buf[64];
  // Writes the shortest text that reads back as the same double, with no terminator, so the end
  // comes from res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, amount);
  return std::string(buf, res.ptr);
}

std::string FormatAdValue(const bs::AdValue& v) {
  // An amount of 1.5 US dollars arrives as 1500000 and gives "1500000 USD".
  return std::to_string(v.valueMicros) + " " + v.currencyCode;
}

}  // namespace game
