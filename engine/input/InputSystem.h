// The input system: gathers the platform's events at the start of every frame.
//
// It owns the only event loop of the process: window and application events that other systems
// care about (size changes, focus) are handed on to raw listeners, which receive a pointer to
// the platform event (an SDL_Event inside the engine's .cpp files only).
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Engine.h"

namespace bs {

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  int Order() const override { return -100; }  // before everything else in the input phase
  void BeginFrame() override;
  void EndFrame() override;

  // Number of input phases run so far; virtual button edges are stamped with it.
  int frame() const { return frame_; }
  // True from the end of this frame's input phase until the next one begins.
  bool afterInputPhase() const { return afterInput_; }

  // Receives every platform event before the input system reads it. Returns an id.
  int AddRawEventListener(std::function<void(const void* platformEvent)> fn);
  void RemoveRawEventListener(int id);

  // False when the platform's event layer could not start; simulated input still works.
  bool platformEvents() const;

  struct State;
  State& state() { return *state_; }

 private:
  std::unique_ptr<State> state_;
  int frame_ = 0;
  bool afterInput_ = false;
};

}  // namespace bs
