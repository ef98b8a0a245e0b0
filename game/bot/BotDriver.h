// The bot's driving: a pursuit controller on the on-screen drive buttons (forward, reverse,
// left, right). Each frame it looks at where the working part of the vehicle is and where it
// has to go, and holds the buttons a child would: forward while the goal is ahead, a turn
// towards it, a reverse-and-turn when the goal is beside or behind and too close to turn onto,
// and a back-off when the vehicle has stopped moving although the throttle is held.
#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "game/bot/BotHands.h"

namespace bs {
class GameObject;
class Transform;
}  // namespace bs

namespace game {

// The hold buttons of the drive panel on screen, found by the virtual button they register.
struct DriveButtons {
  bs::GameObject* forward = nullptr;
  bs::GameObject* reverse = nullptr;
  bs::GameObject* left = nullptr;
  bs::GameObject* right = nullptr;
  bool complete() const { return forward && reverse && left && right; }
};

// The drive buttons under a shown panel; incomplete when the panel has none.
DriveButtons FindDriveButtons(bs::GameObject* panel);

struct DriveGoal {
  bs::Vector3 target;
  bs::Transform* part = nullptr;  // the part that must reach the target; null: the vehicle
  float maxSpeed = 0;             // metres a second; 0: as fast as the vehicle goes
  float arrive = 0.6f;            // the part is there once this close (horizontally)
  bool reverse = false;           // backed onto (a part at the vehicle's back: the digger arm)
};

class BotDriver {
 public:
  // One frame of driving towards the goal with the vehicle's panel buttons.
  void Drive(bs::GameObject* vehicle, const DriveButtons& buttons, const DriveGoal& goal, float dt,
             BotHands& hands);
  // Lets go of every drive button.
  void Stop(BotHands& hands);
  // The part is within `arrive` of the target (horizontal distance).
  static bool Arrived(bs::GameObject* vehicle, const DriveGoal& goal);

  // Machines that turn on the spot (the grinder, the painter) are turned to face the goal
  // before they drive to it: they would circle a close goal for ever.
  void SetTurnsOnSpot(bool on) { turnsOnSpot_ = on; }

  int backOffs() const { return backOffs_; }
  void Reset();

 private:
  enum class Gear { Forward, Reverse, BackOff };
  Gear gear_ = Gear::Forward;
  bool turnsOnSpot_ = false;
  float stillFor_ = 0;
  float backOffLeft_ = 0;
  int backOffTurn_ = 1;
  bool backOffReverse_ = true;
  int backOffs_ = 0;
  bool havePrev_ = false;
  bs::Vector3 prev_;
  const bs::GameObject* vehicle_ = nullptr;
  float headingSign_ = 1;
  bool calibrated_ = false;
  bool haveMark_ = false;
  float forwardFor_ = 0;
  bs::Vector3 mark_;
};

}  // namespace game
