// The excavator-loader's routing point between the player's controls and its moving parts: the
// rear joystick becomes four direction flags for the arm, the front slider four lift flags, the
// tool buttons swap the current rear and front tools, and the drive pedals set the smoothed
// throttle and steering that the wheels read.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/machines/FrontObjects.h"
#include "game/machines/RearMachine.h"

namespace bs {
class Material;
class MeshRenderer;
class Rigidbody;
class Slider;
}  // namespace bs

namespace game {

class InputHandler : public bs::Behaviour {
  BS_COMPONENT(InputHandler)

 public:
  // Smoothing time of Accel and Steer in seconds; 0 takes each value as it comes.
  // Eased values within this of their target land on it.
  static constexpr float kSnap = 0.01f;
  float moveThreshold = 0;
  float accel = 0;
  float steer = 0;
  std::vector<bs::Handle<RearMachine>> rearMachines;
  std::vector<bs::Handle<FrontObjects>> fronMachines;
  bool arrow2UpInput = false;
  bool arrow2DownInput = false;
  bool arrow3UpInput = false;
  bool arrow3DownInput = false;
  RearMachineType curRearMachine = RearMachineType::bucket;
  bs::Handle<bs::MeshRenderer> cabinRenderer;
  std::vector<std::shared_ptr<bs::Material>> bodyMats;
  bs::Handle<bs::Slider> frontSlider;
  bool frontUpInput = false;
  bool frontDownInput = false;
  bool rearUpInput = false;
  bool rearDownInput = false;
  bs::Handle<bs::Rigidbody> rigid;

  // The scene's handler: the cached one, or the first found when the cache is empty or its
  // object has gone. Logs "No Instance" when the scene has none.
  static InputHandler* Instance();

  void ChangeRearMachine(int index);
  void ChangeFrontMachine(int index);
  void ChangeColor(int index);
  // One smoothing step toward the value; a held pedal calls it every frame.
  void Accel(float val);
  void Steer(float val);

  // The pieces of the frame's routing, one by one.
  void HandleRearMachines();
  void HandleArrow2Input();
  void HandleArrow3Input();
  void HandleLifter();

  RearMachine* currentRearMachine() const { return currRearMachine.Get(); }
  FrontObjects* currentFrontMachine() const { return currFrontMachine.Get(); }

  void Start() override;
  void Update() override;

 private:
  float Smooth(float current, float target) const;

  float h = 0;
  float v = 0;
  bs::Handle<RearMachine> currRearMachine;
  bs::Handle<FrontObjects> currFrontMachine;
  static inline bs::Handle<InputHandler> _instance;
};

}  // namespace game
