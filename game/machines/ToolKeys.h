// Keyboard and gamepad for the excavator-loader's panel: the shoulder buttons (or R and F)
// step through the rear and front tools, the right stick (or I, J, K, L) works the arm's
// joystick and the triggers raise and lower the front tool. It sits on
// the panel and, like the panel's buttons, does nothing while the panel is locked (a scoop or
// a cut is playing).
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class InputHandler;

class ToolKeys : public bs::Behaviour {
  BS_COMPONENT(ToolKeys)

 public:
  bs::Handle<InputHandler> input;
  bs::KeyCode nextRearPad = bs::KeyCode::JoystickButton5;
  bs::KeyCode nextFrontPad = bs::KeyCode::JoystickButton4;
  bs::KeyCode nextRearKey = bs::KeyCode::R;
  bs::KeyCode nextFrontKey = bs::KeyCode::F;

  void Update() override;
  void OnDisable() override;

 private:
  void StickFromKeys();
  void LiftFromTriggers(InputHandler& in);
  bool stickFromKeys_ = false;
  bool liftFromTriggers_ = false;
};

}  // namespace game
