#include "game/core/BackKey.h"

#include "engine/input/Input.h"

namespace game {

bool BackKeyPressed() {
  // A gamepad's B and Back buttons go back too, as they do on every console menu.
  return bs::Input::GetKeyDown(bs::KeyCode::Escape) ||
         bs::Input::GetKeyDown(bs::KeyCode::JoystickButton1) ||
         bs::Input::GetKeyDown(bs::KeyCode::JoystickButton6);
}

}  // namespace game
