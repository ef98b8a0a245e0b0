// A marked spot the vehicle drives onto. On arrival the screen dips, the vehicle is held
// where it stands (or placed), and the objective is reported; a site's last level plays its
// closing show first, and a parking point may hand the level over to another vehicle.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace bs {
class GameObject;
class Transform;
}  // namespace bs

namespace game {

class ParkingPoint : public bs::Behaviour {
  BS_COMPONENT(ParkingPoint)

 public:
  bool updatePlayer = false;
  std::string updatePlayerName;
  bs::Handle<bs::GameObject> extraPlayer;
  bs::Handle<bs::Transform> extraPlayerSpawnPoint;
  bool isCementMachine = false;
  bs::Handle<bs::GameObject> cementMachineBtn;
  bool block = false;
  bs::Handle<bs::GameObject> blocksCamera;
  bs::Handle<bs::Transform> parkingPoint;
  bool last_Level = false;
  bs::Handle<bs::GameObject> livers;
  bs::Handle<bs::GameObject> livers1;
  bs::Handle<bs::GameObject> sideCamera;
  bs::Handle<bs::GameObject> sideCamera1;
  bs::Handle<bs::GameObject> sideCamera2;
  bs::Handle<bs::GameObject> animObjects;
  std::vector<float> animTime;
  bs::Handle<bs::GameObject> rrrr;
  bs::Handle<bs::Transform> ParkingPosition;

  // The opening pause of a site's closing level: side view and banners for `time` seconds,
  // then back to the vehicle behind a dip of the screen.
  void LastLevelStart(float time);

  void Start() override;
  void OnTriggerEnter(bs::Collider* other) override;

  // The vehicle that drove on (empty until then).
  bs::GameObject* currentVehicle() const { return currentPlayer.Get(); }
  bool armed() const { return once; }

 private:
  bs::Routine Arrival();
  bs::Routine ClosingShow();
  bs::Routine LastLevelStartRoutine(float time);
  void Finish();

  bs::Handle<bs::GameObject> currentPlayer;
  bool once = false;
};

}  // namespace game
