#include "game/bot/BotHands.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool BotHands::ScreenCentre(const bs::GameObject* control, bs::Vector2& out) {
  if (!control || !control->activeInHierarchy()) return false;
  auto* rt = control->GetComponent<bs::RectTransform>();
  if (!rt) return false;
  bs::Canvas::ForceUpdateCanvases();
  bs::Rect r = rt->screenRect();
  if (r.width <= 0 || r.height <= 0) return false;
  out = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  return true;
}

bool BotHands::Hold(Finger finger, bs::GameObject* control) {
  if (holding(finger, control)) return true;
  bs::Vector2 at;
  if (!ScreenCentre(control, at)) {
    Lift(finger);
    return false;
  }
  Lift(finger);
  bs::Input::SimulateTouch(finger, bs::TouchPhase::Began, at);
  held_[finger] = {control, at};
  return true;
}

bool BotHands::holding(Finger finger, const bs::GameObject* control) const {
  auto it = held_.find(finger);
  return it != held_.end() && it->second.control == control;
}

void BotHands::Lift(Finger finger) {
  auto it = held_.find(finger);
  if (it == held_.end()) return;
  bs::Input::SimulateTouch(finger, bs::TouchPhase::Ended, it->second.at);
  held_.erase(it);
}

void BotHands::LiftAll() {
  while (!held_.empty()) Lift(static_cast<Finger>(held_.begin()->first));
}

bool BotHands::Tap(bs::GameObject* control) {
  bs::Vector2 at;
  if (!ScreenCentre(control, at)) return false;
  TapAt(at);
  return true;
}

void BotHands::TapAt(bs::Vector2 screenPoint) {
  // One tap finger: a second tap in the same frame waits for the first to come up.
  if (tapDown_) BetweenFrames();
  bs::Input::SimulateTouch(kTap, bs::TouchPhase::Began, screenPoint);
  tapsToLift_.push_back(screenPoint);
  tapDown_ = true;
}

void BotHands::BetweenFrames() {
  for (const bs::Vector2& p : tapsToLift_) bs::Input::SimulateTouch(kTap, bs::TouchPhase::Ended, p);
  tapsToLift_.clear();
  tapDown_ = false;
}

}  // namespace game
