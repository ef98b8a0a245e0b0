// One vehicle of the garage: its name, ratings, display model and the house level that opens it.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace game {

struct PlayerAttributes {
  std::string Name;
  std::string Info;  // shown while the vehicle is locked
  bs::Handle<bs::GameObject> PlayerObject;
  int Speed = 0;
  int Handling = 0;
  int Acceleration = 0;
  bool Locked = false;  // worked out each time the vehicle is shown
  int LevelRequired = 0;
};

}  // namespace game
