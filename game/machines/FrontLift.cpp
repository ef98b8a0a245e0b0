/*
 * Slides two lift arms between stored positions, each on its own keys or both at once on the input
 * handler's flags. Update calls the slide methods again on each frame the input lasts, so an arm
 * is driven only while a key pair is held or a flag is set.
 */
#include "game/machines/FrontLift.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/scene/Transform.h"
#include "game/machines/InputHandler.h"
#include "game/machines/RearArron.h"

namespace game {

namespace {
// Both keys must be down; the enabling key alone moves nothing.
bool Held(bs::KeyCode enable, bs::KeyCode direction) {
  return bs::Input::GetKey(enable) && bs::Input::GetKey(direction);
}
}  // namespace

void FrontLift::Activate() {
  SetToolActive(true);
}
void FrontLift::DeActivate() {
  SetToolActive(false);
}

void FrontLift::FrontliftupL() {
  SlideToward(targetA_L.Get(), forwardPos_L, speed);
}
void FrontLift::FrontliftupR() {
  SlideToward(targetB_R.Get(), forwardPos_R, speed);
}
void FrontLift::FrontliftdowenL() {
  SlideToward(targetA_L.Get(), rearPos_L, speed);
}
void FrontLift::FrontliftdowenR() {
  SlideToward(targetB_R.Get(), rearPos_R, speed);
}

void FrontLift::Update() {
  InputHandler* input = InputHandler::Instance();
  // Without a handler both flags read false and the keys still work.
  const bool down = input && input->frontDownInput;
  const bool up = input && input->frontUpInput;
  // Flag and method names cross here: frontDownInput, set by a slider above 0, sends the arms to
  // their forward positions through the "up" methods, and frontUpInput sends them to the rear
  // ones. A slider at 0.4 thus moves both arms forward.
  if (Held(KeyAB_L, KeyFOR_L) || down) FrontliftupL();
  if (Held(KeyAB_L, KeyBAK_L) || up) FrontliftdowenL();
  if (Held(KeyAB_R, KeyFOR_R) || down) FrontliftupR();
  // Only the right arm's way back sounds: the arms move together, one note is enough.
  bs::AudioSource* audio = soundG ? soundG->audioF.Get() : nullptr;
  if (Held(KeyAB_R, KeyBAK_R) || up) {
    FrontliftdowenR();
    // The source is optional; the arm has already been moved by the time it is tested.
    if (audio) audio->SetPitch(1.14f);
  } else if (bs::Input::GetKeyUp(KeyBAK_R)) {
    if (audio) audio->SetPitch(1.0f);
  }
}

BS_REGISTER_COMPONENT(FrontLift) {
  r.Base<FrontObjects>();
  r.Field("targetA_L", &FrontLift::targetA_L)
      .Field("targetB_R", &FrontLift::targetB_R)
      .Field("speed", &FrontLift::speed)
      .Field("KeyFOR_L", &FrontLift::KeyFOR_L)
      .Field("KeyAB_L", &FrontLift::KeyAB_L)
      .Field("KeyBAK_L", &FrontLift::KeyBAK_L)
      .Field("forwardPos_L", &FrontLift::forwardPos_L)
      .Field("rearPos_L", &FrontLift::rearPos_L)
      .Field("KeyFOR_R", &FrontLift::KeyFOR_R)
      .Field("KeyAB_R", &FrontLift::KeyAB_R)
      .Field("KeyBAK_R", &FrontLift::KeyBAK_R)
      .Field("forwardPos_R", &FrontLift::forwardPos_R)
      .Field("rearPos_R", &FrontLift::rearPos_R)
      .Field("soundG", &FrontLift::soundG);
  r.Op("FrontliftupL", &FrontLift::FrontliftupL)
      .Op("FrontliftupR", &FrontLift::FrontliftupR)
      .Op("FrontliftdowenL", &FrontLift::FrontliftdowenL)
      .Op("FrontliftdowenR", &FrontLift::FrontliftdowenR);
}

}  // namespace game
