// A cabin's two doors and two windows, each opened and closed by its own key with a smooth
// swing and a door sound.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace bs {
class AudioSource;
class Transform;
}  // namespace bs

namespace game {

class Cabin : public bs::Behaviour {
  BS_COMPONENT(Cabin)

 public:
  // Keys and pointer motion reach Input only while the input system gathers events.
  void Awake() override;
  bs::Handle<bs::Transform> Door_Left;
  bs::KeyCode keyLeftDoor = bs::KeyCode::None;
  float angelFB_LeftDoor = 0;
  bs::Handle<bs::Transform> Door_Right;
  bs::KeyCode keyRightDoor = bs::KeyCode::None;
  float angelFB_RightDoor = 0;
  bs::Handle<bs::Transform> Window_Left;
  bs::KeyCode keyLeftWindow = bs::KeyCode::None;
  float angelFB_LeftWindow = 0;
  bs::Handle<bs::Transform> Window_Right;
  bs::KeyCode keyRightWindow = bs::KeyCode::None;
  float angelFB_RightWindow = 0;
  bs::AudioClipRef doorS;

  void Start() override;
  void Update() override;

 private:
  struct Panel {
    bs::Quaternion target;
    bool plus = true;  // the next press swings by +angle
  };
  void Toggle(Panel& p, bs::Transform* t, bs::KeyCode key, float angle);
  void Swing(Panel& p, bs::Transform* t);

  float smooth = 0.3f;
  Panel leftDoor, rightDoor, leftWindow, rightWindow;
  bs::AudioSource* sound_Door = nullptr;
};

}  // namespace game
