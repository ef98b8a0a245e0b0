// Shakes the camera: the first child of this object (the camera itself) jitters round its
// rest position for a while and then eases back. The on-screen "Jump" button starts it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"

namespace bs {
class Transform;
}

namespace game {

class Shaker : public bs::Behaviour {
  BS_COMPONENT(Shaker)

 public:
  float shakeDuration = 0.5f;
  float shakeSpeed = 5.0f;
  float shakeAmount = 0.2f;

  // The scene's shaker: the cached one, or the first switched-on one found when the cache is
  // empty.
  static Shaker* Instance() { return SceneSingleton<Shaker>::Find(false); }

  void StartShake();
  void StartShake(float duration, float am);

  bool shaking() const { return startShake; }
  float timeLeft() const { return time; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bs::Handle<bs::Transform> camTransform;
  float time = 0.0f;
  bool startShake = false;
  float targetShakeAmount = 0.0f;
  bs::Vector3 shakeVelocity;
  bs::Vector3 basePosition;
};

}  // namespace game
