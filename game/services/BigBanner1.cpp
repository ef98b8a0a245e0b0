/*
 * Ties the shared banner to a panel's life: enabling asks for it, disabling hides it, and without
 * a manager or banner nothing happens.
 */
#include "game/services/BigBanner1.h"

#include "engine/data/Registry.h"
#include "game/services/AdsManager.h"
#include "game/services/BigBanner.h"

namespace game {

void BigBanner1::OnEnable() {
  if (AdsManager* ads = AdsManager::Instance())
    if (BigBanner* b = ads->BigBanner.Get()) b->ShowAd();
}

void BigBanner1::OnDisable() {
  if (AdsManager* ads = AdsManager::Instance())
    if (BigBanner* b = ads->BigBanner.Get()) b->HideAd();
}

BS_REGISTER_COMPONENT(BigBanner1) {}

}  // namespace game
