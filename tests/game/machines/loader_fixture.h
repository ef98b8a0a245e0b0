// A small excavator-loader built in code: a body with its input handler, drive and arm, and
// stand-in tools that write down what is done to them. Each test sets only the parts it needs.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "game/machines/CarControllerEX.h"
#include "game/machines/FrontObjects.h"
#include "game/machines/InputHandler.h"
#include "game/machines/RearArron.h"
#include "game/machines/RearMachine.h"

namespace loader_test {

using namespace bs;
using namespace game;

// What the stand-in tools were asked to do, in order ("DeActivate 0", "Tick 2").
inline std::vector<std::string>& Calls() {
  // One list serves the whole test process and outlives each scene, so the Loader constructor
  // empties it; otherwise a test would also see the calls of the tests before it.
  static std::vector<std::string> calls;
  return calls;
}

// Writes the call down and then really switches the tool, so a test can check the order of calls
// and the resulting isActive and activeSelf together.
class RecordingRear : public RearMachine {
  BS_COMPONENT(RecordingRear)

 public:
  int index = 0;
  void Tick() override { Calls().push_back("Tick " + std::to_string(index)); }
  void Activate() override {
    Calls().push_back("Activate " + std::to_string(index));
    SetToolActive(true);
  }
  void DeActivate() override {
    Calls().push_back("DeActivate " + std::to_string(index));
    SetToolActive(false);
  }
};

// The "Front " prefix keeps these entries apart from the rear tools' in the shared list. Ticks are
// not recorded here.
class RecordingFront : public FrontObjects {
  BS_COMPONENT(RecordingFront)

 public:
  int index = 0;
  void Activate() override {
    Calls().push_back("Front Activate " + std::to_string(index));
    SetToolActive(true);
  }
  void DeActivate() override {
    Calls().push_back("Front DeActivate " + std::to_string(index));
    SetToolActive(false);
  }
};

inline GameObject* Child(GameObject* parent, const std::string& name, Vector3 local = {}) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(local);
  return go;
}

struct Loader {
  // Declared before the engine, so it is already capturing while the engine is built and still
  // capturing while the engine is torn down.
  LogCapture log;
  Engine engine;
  GameObject* root = nullptr;
  Rigidbody* body = nullptr;
  InputHandler* input = nullptr;
  CarControllerEX* car = nullptr;
  AudioSource* hydraulics = nullptr;

  Loader() {
    engine.GetSystem<InputSystem>();
    // Input state is static and not tied to this engine, so it is reset here against what ran
    // before and again in the destructor for what runs next.
    Input::ResetInputAxes();
    VirtualInput::Reset();
    Calls().clear();
    root = GameObject::Create("Excavator");
    body = root->AddComponent<Rigidbody>();
    // Without gravity and kinematic, the body stays where a test puts it.
    body->useGravity = false;
    body->isKinematic = true;
    input = root->AddComponent<InputHandler>();
    car = root->AddComponent<CarControllerEX>();
    car->inp = input;
    car->mobileInput = true;
    hydraulics = root->AddComponent<AudioSource>();
    hydraulics->playOnAwake = false;
  }
  ~Loader() {
    Input::ResetInputAxes();
    VirtualInput::Reset();
  }

  // Adds `n` rear stand-ins of the given types as children, the first one current at start.
  std::vector<RecordingRear*> AddRearTools(std::vector<RearMachineType> types) {
    // Call this once, before the first frame: `index` counts from 0 in each call, so a second call
    // would give numbers that no longer match the positions in rearMachines.
    std::vector<RecordingRear*> out;
    for (size_t i = 0; i < types.size(); ++i) {
      auto* t = Child(root, "Rear" + std::to_string(i))->AddComponent<RecordingRear>();
      t->index = static_cast<int>(i);
      t->machineType = types[i];
      input->rearMachines.push_back(t);
      out.push_back(t);
    }
    return out;
  }
  // Unlike the rear list, this leaves no tool current until ChangeFrontMachine is called.
  std::vector<RecordingFront*> AddFrontTools(std::vector<FrontMachineType> types) {
    std::vector<RecordingFront*> out;
    for (size_t i = 0; i < types.size(); ++i) {
      auto* t = Child(root, "Front" + std::to_string(i))->AddComponent<RecordingFront>();
      t->index = static_cast<int>(i);
      t->machineType = types[i];
      input->fronMachines.push_back(t);
      out.push_back(t);
    }
    return out;
  }

  // Both helpers advance by 0.02 s a frame, so Frames(10) is 0.2 s; the distances and angles
  // expected in the tests rest on that step.
  void Frame() { engine.Step(0.02); }
  void Frames(int n) { engine.RunFrames(n, 50); }
};

}  // namespace loader_test
