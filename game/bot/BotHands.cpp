/*
 * Turns requests to hold or tap a control into simulated touches on bs::Input. Held fingers are
 * kept in held_ with the point where they went down, so that Lift can end the touch there. Taps
 * share the kTap finger and wait in tapsToLift_ until BetweenFrames ends them, so that call has to
 * come between frames or a tap stays down.
 */
#include "game/bot/BotHands.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchButton.h"

namespace game {

bool BotHands::ScreenCentre(const bs::GameObject* control, bs::Vector2& out) {
  if (!control || !control->activeInHierarchy()) return false;
  auto* rt = control->GetComponent<bs::RectTransform>();
  if (!rt) return false;
  // The canvases are updated before the rectangle is read, so that the point fits the current
  // layout.
  bs::Canvas::ForceUpdateCanvases();
  bs::Rect r = rt->screenRect();
  if (r.width <= 0 || r.height <= 0) return false;
  out = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  return true;
}

bool BotHands::Hold(Finger finger, bs::GameObject* control) {
  if (holding(finger, control)) {
    // A hold button that lost its press (a card shown over the screen takes the finger) is
    // pressed again, as a child would.
    auto* button = control->GetComponent<bs::TouchButton>();
    // A control without a TouchButton cannot tell of a lost press, so its finger is taken to be
    // still down and no second Began is sent.
    if (!button || button->isHeld()) return true;
  }
  bs::Vector2 at;
  if (!ScreenCentre(control, at)) {
    // A control that has gone from the screen must not keep the finger down.
    Lift(finger);
    return false;
  }
  // Ends the finger's earlier touch, on this control or another, before the new one begins.
  Lift(finger);
  bs::Input::SimulateTouch(finger, bs::TouchPhase::Began, at);
  held_[finger] = {control, at, {}};
  return true;
}

// Only the same control with exactly the same offset keeps the touch; any change lifts the finger
// and puts it down again rather than dragging it.
bool BotHands::HoldAt(Finger finger, bs::GameObject* control, bs::Vector2 offset) {
  auto it = held_.find(finger);
  if (it != held_.end() && it->second.control == control && it->second.offset.x == offset.x &&
      it->second.offset.y == offset.y)
    return true;
  bs::Vector2 at;
  Lift(finger);
  if (!ScreenCentre(control, at)) return false;
  bs::Canvas::ForceUpdateCanvases();
  const bs::Rect r = control->GetComponent<bs::RectTransform>()->screenRect();
  // On a rectangle 200 pixels wide an offset.x of 0.5 lands 50 pixels right of the centre; 1 is
  // the edge.
  at.x += offset.x * r.width * 0.5f;
  at.y += offset.y * r.height * 0.5f;
  bs::Input::SimulateTouch(finger, bs::TouchPhase::Began, at);
  held_[finger] = {control, at, offset};
  return true;
}

bool BotHands::holding(Finger finger, const bs::GameObject* control) const {
  auto it = held_.find(finger);
  return it != held_.end() && it->second.control == control;
}

void BotHands::Lift(Finger finger) {
  auto it = held_.find(finger);
  // Lifting an idle finger does nothing, so callers need not check first.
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

bool BotHands::TapSlider(bs::Slider* slider, float value) {
  if (!slider || !slider->gameObject()->activeInHierarchy()) return false;
  // The track the handle slides on: the handle's parent, or the slider itself.
  bs::RectTransform* track = nullptr;
  if (bs::RectTransform* h = slider->handleRect.Get())
    if (h->transform()->parent())
      track = h->transform()->parent()->GetComponent<bs::RectTransform>();
  if (!track) track = slider->GetComponent<bs::RectTransform>();
  if (!track) return false;
  bs::Canvas::ForceUpdateCanvases();
  const bs::Rect r = track->screenRect();
  const float span = slider->maxValue - slider->minValue;
  // Equal limits give 0, which avoids dividing by zero, and values beyond the limits go to the
  // nearer end. With limits 0 and 10, a value of 2.5 gives 0.25: on a track 400 pixels wide that
  // is 100 from the left for LeftToRight and 300 for RightToLeft.
  float t = span > 0 ? (value - slider->minValue) / span : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  bs::Vector2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  switch (slider->direction) {
    case bs::SliderDirection::LeftToRight:
      p.x = r.x + r.width * t;
      break;
    case bs::SliderDirection::RightToLeft:
      p.x = r.x + r.width * (1 - t);
      break;
    case bs::SliderDirection::BottomToTop:
      p.y = r.y + r.height * t;
      break;
    case bs::SliderDirection::TopToBottom:
      p.y = r.y + r.height * (1 - t);
      break;
  }
  TapAt(p);
  return true;
}

void BotHands::BetweenFrames() {
  for (const bs::Vector2& p : tapsToLift_) bs::Input::SimulateTouch(kTap, bs::TouchPhase::Ended, p);
  tapsToLift_.clear();
  tapDown_ = false;
}

}  // namespace game
