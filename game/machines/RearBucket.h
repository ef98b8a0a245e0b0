// The excavator arm's bucket. A dirt pile it touches starts a scoop or a tip: the machine is
// held, the panel goes, the arm plays "Pick" or "Drop", the load appears or goes half way
// through, and at the end the panel comes back and listeners hear of it.
#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "game/machines/IBucket.h"
#include "game/machines/RearMachine.h"
#include "game/machines/StaticEvent.h"
#include "game/machines/ToolSequence.h"

namespace bs {
class GameObject;
class ParticleSystem;
}  // namespace bs

namespace game {

class RearBucket : public RearMachine, public IBucket {
  BS_COMPONENT(RearBucket)

 public:
  // The load shown in the bucket.
  bs::Handle<bs::GameObject> DirtPile;
  // From the start of a scoop to the start of the next tip.
  bool picked = false;
  // Earth falling out, played as a tip starts.
  bs::Handle<bs::ParticleSystem> dirt;

  static inline StaticEvent OnBucketDrop;
  static inline StaticEvent OnBucketPick;

  void Tick() override;
  void Activate() override;
  void DeActivate() override;
  using IBucket::RearBucketPick;
  void RearBucketDrop() override;
  void OnDisable() override;

  // True while a scoop or tip holds the machine.
  bool busy() const { return hold_.holding(); }

 protected:
  void StartPick(std::function<void()> scooped) override;

 private:
  bs::Routine PickRoutine(std::function<void()> scooped);
  bs::Routine DropRoutine();
  void Begin(const char* state);
  void End();
  bool CanStart() const;

  VehicleHold hold_;
};

}  // namespace game
