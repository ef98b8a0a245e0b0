// The crane's own moving parts: the telescopic extender runs in and out while its button is
// held, the rope length follows the rope slider, and the arm buttons hum while they are held.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace bs {
class AudioSource;
class GameObject;
class Slider;
class Transform;
}  // namespace bs

namespace game {

class CraneController : public bs::Behaviour {
  BS_COMPONENT(CraneController)

 public:
  // The extender travels along its local x between these two ends, at kExtendSpeed.
  static constexpr float kRetractedX = -95.0f;
  static constexpr float kExtendedX = -12.0f;
  static constexpr float kExtendSpeed = 2.0f;

  bs::Handle<bs::Transform> mainArm;      // the rope: its local y scale is -(slider value)
  bs::Handle<bs::Transform> extenderArm;  // moves along its local x
  bool isPlusExtend = false;
  bool isUpArm = false;
  bs::Handle<bs::Transform> box;
  bs::Handle<bs::Slider> ropeLength;
  bs::AudioClipRef ropeSound;
  bs::AudioClipRef extensionSound;
  bs::Handle<bs::GameObject> craneButtonPressed;  // its audio source hums while a button is held

  void OnExtenderUp(bool state);
  void OnExtenderDown(bool state);
  void OnArmControllUp(bool state);
  void OnArmControllDown(bool state);
  void RopeLengthChange();

  bool minusExtend() const { return isMinusExtend; }
  bool downArm() const { return isDownArm; }

  void Update() override;

 private:
  bs::AudioSource* ButtonSound() const;
  void PlayOnce(const bs::AudioClipRef& clip) const;
  void PlayExtension();
  float extensionUntil_ = 0;
  bool isMinusExtend = false;
  bool isDownArm = false;
};

}  // namespace game
