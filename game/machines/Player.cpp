/*
 * Walks a machine through a list of guide arrows, showing one at a time. Awake picks the level's
 * list and hides all of it, Start shows the first entry, and each accepted trigger contact hides
 * the current entry and moves arrowIndex on. The separate arrow object is switched at the last but
 * one entry and by EnableArrow.
 */
#include "game/machines/Player.h"

#include "engine/data/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

BS_REGISTER_COMPONENT(Player) {
  r.Field("distance", &Player::distance);
  r.Field("height", &Player::height);
  r.Field("cameraAngle", &Player::cameraAngle);
  r.Field("arrowPointing", &Player::arrowPointing);
  r.Field("arrow", &Player::arrow);
  r.Field("arrowPointingLevelSix", &Player::arrowPointingLevelSix);
  r.Field("arrowPointingLevel3_2", &Player::arrowPointingLevel3_2);
  r.Field("arrowIndex", &Player::arrowIndex);
  r.Op("EnableArrow", &Player::EnableArrow);
}

namespace {
void Show(const bs::Handle<bs::GameObject>& h, bool on) {
  if (bs::GameObject* go = h.Get()) go->SetActive(on);
}
}  // namespace

void Player::Awake() {
  GameManager& gm = GameManager::Instance();
  arrowIndex = 0;
  bs::Log::Info("GameManager.Instance.Objectives = " + std::to_string(gm.Objectives));
  // The level's own list replaces the default one before anything is hidden, so Start and the
  // trigger need to know only arrowPointing.
  if (gm.CurrentLevel == 6) {
    arrowPointing = arrowPointingLevelSix;
  } else if (gm.CurrentLevel == 3 && gm.Objectives == 1) {
    bs::Log::Info("Enter in Arrow");
    arrowPointing = arrowPointingLevel3_2;
  }
  for (auto& a : arrowPointing) Show(a, false);
}

void Player::Start() {
  if (arrowIndex >= 0 && arrowIndex < static_cast<int>(arrowPointing.size()))
    Show(arrowPointing[arrowIndex], true);
  Show(arrow, true);
}

void Player::OnTriggerEnter(bs::Collider* other) {
  if (!other || other->gameObject()->name() != "ParkingPoint" || other->CompareTag("ParkingPoint"))
    return;
  // Kept signed so that n - 2 and n - 1 go below zero for short lists instead of wrapping.
  const int n = static_cast<int>(arrowPointing.size());
  // A contact past the end of the chain has no arrow left to hide; the chain just stays done.
  if (arrowIndex < 0 || arrowIndex >= n) return;
  // With n = 3, the contact at index 1 lands here. The check at the end then fails for index 2 (2
  // < 2), so the last entry appears only through the level 1 branch.
  if (arrowIndex == n - 2) {
    if (GameManager::Instance().CurrentLevel == 1) {
      Show(arrow, true);
      Show(arrowPointing[n - 1], true);
    } else {
      Show(arrow, false);
    }
  }
  Show(arrowPointing[arrowIndex], false);
  ++arrowIndex;
  if (arrowIndex < n - 1) Show(arrowPointing[arrowIndex], true);
}

void Player::EnableArrow() {
  Show(arrow, true);
}

}  // namespace game
