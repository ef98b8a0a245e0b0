// What every ad placement shares: its unit id and the test unit it swaps in under TestMode
// (both settings of the scene), the loaded-ad indicator, and the parents' "ads off" setting.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdProvider.h"

namespace game {

class AdPlacement : public bs::Behaviour {
 public:
  // Shown while an ad is loaded and ready.
  bs::Handle<bs::GameObject> AdLoadedStatus;
  // The placement's own unit, and the test unit it uses when the facade's TestMode is set.
  std::string _adUnitId;
  std::string _testAdUnitId;

  // A parent turned ads off: nothing loads and every show request is "not ready", quietly.
  static bool AdsOff();

 protected:
  // Swaps in the test unit when the facade asks for test ads.
  void ApplyTestMode();
  void SetLoadedStatus(bool on);
};

// "paid {0} {1}." as the placements log it: the value as the provider reports it (micros),
// then the currency.
std::string FormatAdValue(const bs::AdValue& v);
// A reward amount as the log shows it (1, 2.5).
std::string FormatAmount(double amount);

}  // namespace game
