/*
 * Shakes the first child by easing it towards a new random point round its resting place each
 * frame while a countdown runs, then easing it back. Its own transform is left alone.
 */
#include "game/cameras/Shaker.h"

#include "engine/data/Registry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

BS_REGISTER_COMPONENT(Shaker) {
  r.Field("shakeDuration", &Shaker::shakeDuration);
  r.Field("shakeSpeed", &Shaker::shakeSpeed);
  r.Field("shakeAmount", &Shaker::shakeAmount);
  r.Op("StartShake", static_cast<void (Shaker::*)()>(&Shaker::StartShake));
}

// The on-screen button's presses are told apart frame by frame by the input system.
void Shaker::Awake() {
  bs::Engine::Get().GetSystem<bs::InputSystem>();
}

void Shaker::Start() {
  bs::Transform* self = transform();
  camTransform = self->childCount() > 0 ? self->GetChild(0) : nullptr;
  // The resting place is read once; shakes are offsets from it and do not add up.
  if (bs::Transform* c = camTransform.Get()) basePosition = c->localPosition();
}

void Shaker::StartShake() {
  StartShake(shakeDuration, shakeAmount);
}

// Calling this during a shake replaces the time left and the strength.
void Shaker::StartShake(float duration, float am) {
  time = duration;
  targetShakeAmount = am;
  startShake = true;
}

void Shaker::Update() {
  if (bs::VirtualInput::GetButtonDown("Jump")) StartShake();
  float dt = bs::Time::deltaTime();
  bs::Vector3 goal = basePosition;
  if (startShake) {
    // The frame that ends the countdown still gets a random goal: 0.05 s at 0.02 s a frame shakes
    // for three frames.
    time -= dt;
    if (time <= 0.0f) {
      startShake = false;
      time = 0.0f;
    }
    goal = basePosition + bs::Random::insideUnitSphere() * targetShakeAmount;
  }
  bs::Transform* c = camTransform.Get();
  if (!c) return;
  // The smoothing time is shakeSpeed frames long, so a larger value makes the child follow more
  // slowly.
  c->SetLocalPosition(
      bs::Vector3::SmoothDamp(c->localPosition(), goal, shakeVelocity, shakeSpeed * dt, dt));
}

}  // namespace game
