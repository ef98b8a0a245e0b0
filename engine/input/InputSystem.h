// The input system: reads the platform layer's events at the start of every frame (the platform
// system pumps the device just before) and keeps the frame's key, pointer, finger and gamepad
// state.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"

namespace bs {

class PlatformSystem;

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  int Order() const override { return -100; }  // before everything else in the input phase
  void BeginFrame() override;
  void EndFrame() override;

  // True while the input phase of the frame runs (input and UI routing). Presses and releases
  // made then belong to this frame; those made later (game code, bots) to the next one.
  static bool inInputPhase() { return inPhase_; }
  static void SetInputPhase(bool on) { inPhase_ = on; }
  // The UI system ends the input phase itself, after its pointer routing.
  static inline bool uiEndsInputPhase = false;
  // The frame a press or release made now belongs to.
  static int EdgeFrame();

  // One pointer as the UI routes it: each finger, and the mouse's left button (id -1) when it
  // is a real mouse (a finger's copy of the mouse is not routed twice).
  struct Pointer {
    int id = -1;
    Vector2 position;  // pixels, bottom-left origin
    Vector2 delta;
    bool down = false;      // went down this frame
    bool held = false;      // down at the end of this frame
    bool up = false;        // went up this frame
    bool canceled = false;  // taken away (app paused, focus lost): a release that clicks nothing
  };
  std::vector<Pointer> Pointers() const;

  // False when the platform's event layer could not start; simulated input still works.
  bool platformEvents() const;

  struct State;
  State& state() { return *state_; }

 private:
  void Poll();
  void Process();
  std::unique_ptr<State> state_;
  PlatformSystem* platform_ = nullptr;
  static inline bool inPhase_ = false;
};

}  // namespace bs
