// The input system: gathers the platform's events at the start of every frame.
//
// It owns the only event loop of the process: window and application events that other systems
// care about (size changes, focus) are handed on to raw listeners, which receive a pointer to
// the platform event (an SDL_Event inside the engine's .cpp files only).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"

namespace bs {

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

  // Receives every platform event before the input system reads it. Returns an id.
  int AddRawEventListener(std::function<void(const void* platformEvent)> fn);
  void RemoveRawEventListener(int id);

  // False when the platform's event layer could not start; simulated input still works.
  bool platformEvents() const;

  struct State;
  State& state() { return *state_; }

 private:
  void Poll();
  void Process();
  std::unique_ptr<State> state_;
  static inline bool inPhase_ = false;
};

}  // namespace bs
