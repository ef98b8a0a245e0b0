/*
 * Key presses move a panel's target rotation, and each frame the panel's transform turns part of
 * the way towards that target. Start must run first, because it takes the placed rotations as the
 * first targets. Update handles the four keys before the four swings, so a press shows in the same
 * frame.
 */
#include "game/machines/Cabin.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

BS_REGISTER_COMPONENT(Cabin) {
  r.Field("Door_Left", &Cabin::Door_Left);
  r.Field("keyLeftDoor", &Cabin::keyLeftDoor);
  r.Field("angelFB_LeftDoor", &Cabin::angelFB_LeftDoor);
  r.Field("Door_Right", &Cabin::Door_Right);
  r.Field("keyRightDoor", &Cabin::keyRightDoor);
  r.Field("angelFB_RightDoor", &Cabin::angelFB_RightDoor);
  r.Field("Window_Left", &Cabin::Window_Left);
  r.Field("keyLeftWindow", &Cabin::keyLeftWindow);
  r.Field("angelFB_LeftWindow", &Cabin::angelFB_LeftWindow);
  r.Field("Window_Right", &Cabin::Window_Right);
  r.Field("keyRightWindow", &Cabin::keyRightWindow);
  r.Field("angelFB_RightWindow", &Cabin::angelFB_RightWindow);
  r.Field("doorS", &Cabin::doorS);
}

void Cabin::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

void Cabin::Start() {
  sound_Door = GetComponent<bs::AudioSource>();
  // Without this a panel would swing away from its placed rotation before any key was pressed.
  auto init = [](Panel& p, bs::Transform* t) {
    p.target = t ? t->localRotation() : bs::Quaternion::identity();
  };
  init(leftDoor, Door_Left.Get());
  init(rightDoor, Door_Right.Get());
  init(leftWindow, Window_Left.Get());
  init(rightWindow, Window_Right.Get());
}

void Cabin::Toggle(Panel& p, bs::Transform* t, bs::KeyCode key, float angle) {
  if (!t || key == bs::KeyCode::None || !bs::Input::GetKeyDown(key)) return;
  // The turn is added to the target, not to the current rotation, so a press in mid-swing adds no
  // error. With angle 90 the target goes 0, 90, 0.
  p.target = p.target * bs::Quaternion::AngleAxis(p.plus ? angle : -angle, bs::Vector3::up());
  p.plus = !p.plus;
  if (sound_Door && doorS) sound_Door->PlayOneShot(doorS, 0.7f);
}

void Cabin::Swing(Panel& p, bs::Transform* t) {
  if (!t) return;
  // Covers 3 * deltaTime of the remaining turn: 6% in a 0.02 s frame, so the swing slows towards
  // its end.
  t->SetLocalRotation(
      bs::Quaternion::Slerp(t->localRotation(), p.target, smooth * 10.0f * bs::Time::deltaTime()));
}

void Cabin::Update() {
  Toggle(leftDoor, Door_Left.Get(), keyLeftDoor, angelFB_LeftDoor);
  Toggle(rightDoor, Door_Right.Get(), keyRightDoor, angelFB_RightDoor);
  Toggle(leftWindow, Window_Left.Get(), keyLeftWindow, angelFB_LeftWindow);
  Toggle(rightWindow, Window_Right.Get(), keyRightWindow, angelFB_RightWindow);
  Swing(rightDoor, Door_Right.Get());
  Swing(leftDoor, Door_Left.Get());
  Swing(rightWindow, Window_Right.Get());
  Swing(leftWindow, Window_Left.Get());
}

}  // namespace game
