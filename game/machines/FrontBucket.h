// The loader bucket at the front. It tilts on a keyboard pair (raising the arm's hydraulic
// note) and can play the same scoop and tip as the arm's bucket on its own animator.
#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "game/machines/FrontObjects.h"
#include "game/machines/IBucket.h"
#include "game/machines/RearArron.h"
#include "game/machines/ToolSequence.h"

namespace bs {
class Animator;
class GameObject;
class Transform;
}  // namespace bs

namespace game {

class FrontBucket : public FrontObjects, public IBucket {
  BS_COMPONENT(FrontBucket)

 public:
  using RotAxis = ArmAxis;

  bs::Handle<bs::Transform> Pis1T, Pis2T;
  bs::KeyCode KeyFOR = bs::KeyCode::None, KeyAB = bs::KeyCode::None, KeyBAK = bs::KeyCode::None;
  float speed = 0;
  float minValue = 0, maxValue = 0;
  bs::Handle<bs::Transform> target;
  bs::Handle<bs::GameObject> DirtPile;
  // From half way through a scoop to half way through the next tip.
  bool picked = false;
  bs::Handle<bs::Animator> frontAnim;
  RotAxis myRotAxis = RotAxis::XAxis;
  bs::Handle<RearArron> soundT;

  void Activate() override;
  void DeActivate() override;
  using IBucket::RearBucketPick;
  void RearBucketDrop() override;
  void Frontbucketfor();
  void Frontbucketrea();

  const bs::Vector3& storedAngles() const { return myRotation; }
  bool busy() const { return hold_.holding(); }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  void StartPick(std::function<void()> scooped) override;

 private:
  bs::Routine Sequence(bool pick);
  void SetPitch(float p);

  bs::Vector3 myRotation;
  VehicleHold hold_;
  int running_ = 0;
};

}  // namespace game
