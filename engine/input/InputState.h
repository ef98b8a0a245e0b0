// The input system's state, shared by its .cpp files (not for game code).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace bs {

class PlatformBackend;

// One input event, from the platform or from a Simulate call, in our own terms.
struct InputEvent {
  enum class Type {
    Key,
    Text,
    MouseMove,
    MouseButton,
    Scroll,
    Touch,
    PadAxis,
    PadAdded,
    PadRemoved
  };
  Type type = Type::Key;
  int code = 0;  // key code, mouse button, touch finger key, pad axis (0 x, 1 y)
  bool down = false;
  TouchPhase phase = TouchPhase::Began;  // touches; Canceled also marks a cancelled button
  Vector2 position;                      // pixels, bottom-left origin
  bool hasPosition = false;
  float value = 0;     // scroll notches, pad axis value
  int64_t device = 0;  // touch finger (platform id) or pad instance
  std::string text;
};

struct InputSystem::State {
  std::vector<InputEvent> queue;

  std::array<bool, kKeyCodeCount> held{};
  std::array<bool, kKeyCodeCount> down{};
  std::array<bool, kKeyCodeCount> up{};
  bool anyDown = false;
  std::string text;

  Vector2 mousePos;
  Vector2 mouseDelta;  // real mouse motion this frame
  Vector2 scroll;
  bool mouseSeen = false;       // a real mouse has sent events
  bool mouseFromTouch = false;  // the pointer is a finger's copy this frame
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  bool mouseCanceled = false;  // the left button's release this frame was a cancel
  Vector2 mousePressPos;

  struct Finger {
    int id = 0;
    Touch touch;
    bool began = false;  // began this frame
    bool ended = false;  // ended this frame
  };
  std::map<int64_t, Finger> fingers;  // platform finger id -> finger
  int64_t primaryFinger = -1;         // the finger that moves the pointer, -1 none
  bool primaryActive = false;

  // Gamepad left stick, summed over pads (clamped); raw values before the dead zone.
  std::map<int64_t, Vector2> padSticks;
  std::map<int64_t, Vector2> padRightSticks;
  std::map<int64_t, Vector2> padTriggers;  // x the left trigger, y the right, 0..1
  int pads = 0;

  // Key-driven axis values eased toward their target.
  float smoothH = 0, smoothV = 0;
  std::map<std::string, float> overrides;
  std::set<int> captured;

  // Held here too, so text input can still be switched off while the engine goes down.
  std::shared_ptr<PlatformBackend> platform;
  bool textInput = false;

  void Clear();
  // Queues the release of every held key, button and finger (focus lost, app paused).
  void ReleaseAll();
  int LowestFreeFingerId() const;
  void ApplyKey(int code, bool isDown);
  void Apply(const InputEvent& e);
};

// The state of the running engine's input system, or null when there is none.
InputSystem::State* CurrentInputState();

}  // namespace bs
