#include "game/bot/BotDriver.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TouchButton.h"

namespace game {

namespace {

// Steering dead band, in degrees either side of straight ahead.
constexpr float kDeadBand = 5.0f;
// Inside this distance a goal well off to the side is not driven round but backed onto.
constexpr float kTightTurn = 9.0f;
// Stopped although the throttle is held this long: back off.
constexpr float kStuckAfter = 1.2f;
constexpr float kStuckSpeed = 0.25f;
constexpr float kBackOffSeconds = 1.6f;
// Forward held this long, a vehicle has stopped rolling the other way.
constexpr float kRollOut = 1.0f;

constexpr float kRadToDeg = 57.29578f;

// The signed angle from `from` to `to` on the ground, in degrees; positive turns right.
float GroundAngle(bs::Vector3 from, bs::Vector3 to) {
  float cross = from.z * to.x - from.x * to.z;
  float dot = from.x * to.x + from.z * to.z;
  return std::atan2(cross, dot) * kRadToDeg;
}

bs::Vector3 PartPosition(bs::GameObject* vehicle, const DriveGoal& goal) {
  return (goal.part ? goal.part : vehicle->transform())->position();
}

}  // namespace

DriveButtons FindDriveButtons(bs::GameObject* panel) {
  DriveButtons b;
  if (!panel || !panel->activeInHierarchy()) return b;
  for (bs::TouchButton* t : panel->GetComponentsInChildren<bs::TouchButton>()) {
    const std::string& n = t->buttonName.empty() ? t->gameObject()->name() : t->buttonName;
    if (n == "Forward") b.forward = t->gameObject();
    if (n == "Reverse") b.reverse = t->gameObject();
    if (n == "Left") b.left = t->gameObject();
    if (n == "Right") b.right = t->gameObject();
  }
  return b;
}

bool BotDriver::Arrived(bs::GameObject* vehicle, const DriveGoal& goal) {
  bs::Vector3 d = goal.target - PartPosition(vehicle, goal);
  return std::sqrt(d.x * d.x + d.z * d.z) <= goal.arrive;
}

void BotDriver::Reset() {
  gear_ = Gear::Forward;
  stillFor_ = 0;
  backOffLeft_ = 0;
  havePrev_ = false;
}

void BotDriver::Stop(BotHands& hands) {
  hands.Lift(BotHands::kThrottle);
  hands.Lift(BotHands::kSteer);
  havePrev_ = false;
  stillFor_ = 0;
}

void BotDriver::Drive(bs::GameObject* vehicle, const DriveButtons& buttons, const DriveGoal& goal,
                      float dt, BotHands& hands) {
  if (!vehicle || !buttons.complete()) {
    Stop(hands);
    return;
  }
  if (vehicle != vehicle_) {
    vehicle_ = vehicle;
    headingSign_ = 1;
    calibrated_ = false;
    havePrev_ = haveMark_ = false;
  }
  bs::Transform* body = vehicle->transform();
  const bs::Vector3 here = body->position();
  float speed = 0;
  const bool speedKnown = havePrev_ && dt > 0;
  if (speedKnown) {
    bs::Vector3 moved = here - prev_;
    speed = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
  }
  prev_ = here;
  havePrev_ = true;

  // Which way is the front: the way the vehicle goes while forward is held. (The grinder and
  // the painter drive towards their model's back.) The stretch is measured from a standstill,
  // or after forward has been held a while: a vehicle still rolling back from a reverse when
  // forward is pressed would otherwise read its back as its front, and from then on drive away
  // from every goal tail first.
  if (hands.holding(BotHands::kThrottle, buttons.forward) && gear_ != Gear::BackOff) {
    forwardFor_ += dt;
    if (!haveMark_ && ((speedKnown && speed < kStuckSpeed) || forwardFor_ > kRollOut)) {
      mark_ = here;
      haveMark_ = true;
    }
    const bs::Vector3 moved = here - mark_;
    if (haveMark_ && std::sqrt(moved.x * moved.x + moved.z * moved.z) > 0.5f) {
      headingSign_ = bs::Vector3::Dot(moved, body->forward()) >= 0 ? 1.0f : -1.0f;
      calibrated_ = true;
      mark_ = here;
    }
  } else {
    haveMark_ = false;
    forwardFor_ = 0;
  }
  const bs::Vector3 heading = body->forward() * headingSign_;

  bs::Vector3 to = goal.target - PartPosition(vehicle, goal);
  to.y = 0;
  const float dist = std::sqrt(to.x * to.x + to.z * to.z);
  const float angle = GroundAngle(heading, to);

  // Stuck: the throttle is held and nothing moves (a wall, a kerb, a parked machine).
  const bool pushing = hands.holding(BotHands::kThrottle, buttons.forward) ||
                       hands.holding(BotHands::kThrottle, buttons.reverse);
  if (gear_ != Gear::BackOff && pushing) {
    stillFor_ = speed < kStuckSpeed ? stillFor_ + dt : 0;
  } else {
    stillFor_ = 0;
  }
  if (gear_ != Gear::BackOff && stillFor_ > kStuckAfter) {
    // Back away the other way from where the vehicle was pushing, turning off the line.
    backOffTurn_ = angle >= 0 ? -1 : 1;
    backOffReverse_ = !hands.holding(BotHands::kThrottle, buttons.reverse);
    gear_ = Gear::BackOff;
    backOffLeft_ = kBackOffSeconds;
    ++backOffs_;
    stillFor_ = 0;
  }

  bs::GameObject* pedal = nullptr;
  bs::GameObject* turn = nullptr;
  if (gear_ == Gear::BackOff) {
    backOffLeft_ -= dt;
    pedal = backOffReverse_ ? buttons.reverse : buttons.forward;
    turn = backOffTurn_ > 0 ? buttons.right : buttons.left;
    if (backOffLeft_ <= 0) gear_ = Gear::Forward;
  } else if (turnsOnSpot_ && !goal.reverse) {
    pedal = std::abs(angle) < 20.0f ? buttons.forward : nullptr;
    if (angle > kDeadBand) turn = buttons.right;
    if (angle < -kDeadBand) turn = buttons.left;
    if (goal.maxSpeed > 0 && speed > goal.maxSpeed) pedal = nullptr;
    // Until the front is known, drive a little to find it.
    if (!calibrated_) {
      pedal = buttons.forward;
      turn = nullptr;
    }
  } else if (goal.reverse) {
    // Backing onto the goal: the same as forward with the tail for a nose. Steering while
    // reversing swings the tail the other way; a goal too far round for that is met by
    // pulling forward with the tail swinging towards it.
    const float tail = GroundAngle(heading * -1.0f, to);
    const bool tightTail = dist < kTightTurn && std::abs(tail) > 60.0f;
    if (gear_ == Gear::Reverse && tightTail) gear_ = Gear::Forward;
    if (gear_ == Gear::Forward && (std::abs(tail) < 25.0f || dist >= kTightTurn + 3.0f))
      gear_ = Gear::Reverse;
    if (gear_ == Gear::Reverse) {
      pedal = buttons.reverse;
      if (tail > kDeadBand) turn = buttons.left;
      if (tail < -kDeadBand) turn = buttons.right;
    } else {
      pedal = buttons.forward;
      turn = tail > 0 ? buttons.right : buttons.left;
    }
    if (goal.maxSpeed > 0 && speed > goal.maxSpeed) pedal = nullptr;
  } else {
    // A goal well beside or behind the part and too close to drive a circle onto it: back up
    // turning away from it, which swings the nose round towards it.
    const bool tight = dist < kTightTurn && std::abs(angle) > 60.0f;
    if (gear_ == Gear::Forward && tight) gear_ = Gear::Reverse;
    if (gear_ == Gear::Reverse && (std::abs(angle) < 25.0f || dist >= kTightTurn + 3.0f))
      gear_ = Gear::Forward;
    if (gear_ == Gear::Forward) {
      pedal = buttons.forward;
      if (angle > kDeadBand) turn = buttons.right;
      if (angle < -kDeadBand) turn = buttons.left;
    } else {
      pedal = buttons.reverse;
      turn = angle > 0 ? buttons.left : buttons.right;
    }
    // Slow jobs (tiles, dig cells): the pedal is let go while the vehicle is too fast.
    if (goal.maxSpeed > 0 && speed > goal.maxSpeed) pedal = nullptr;
  }

  if (pedal)
    hands.Hold(BotHands::kThrottle, pedal);
  else
    hands.Lift(BotHands::kThrottle);
  if (turn)
    hands.Hold(BotHands::kSteer, turn);
  else
    hands.Lift(BotHands::kSteer);
}

}  // namespace game
