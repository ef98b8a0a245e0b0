// What the device tells the game, in our own terms: the window and app events, keys, the
// pointer, fingers and gamepads. Every backend (the desktop window, the headless one that tests
// and the level bot feed) speaks only these.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/KeyCode.h"
#include "engine/scene/Math.h"

namespace bs {

struct PlatformEvent {
  enum class Type {
    Quit,            // the window was closed, or the system asks the game to end
    FocusLost,       // the window stopped getting keys and the pointer
    FocusGained,     //
    Minimized,       // a desktop window went to the task bar
    Restored,        // ...and came back (or was maximised)
    Background,      // a phone put the game away (a call, the home key)
    Foreground,      // ...and brought it back
    Key,             // code: a KeyCode number; down; repeat
    Text,            // text: typed UTF-8
    PointerMove,     // position
    PointerButton,   // code: 0 left, 1 right, 2 middle; down; position
    Scroll,          // value: notches, positive away from the player
    TouchDown,       // device: finger; position; value: pressure
    TouchMove,       //
    TouchUp,         //
    GamepadAdded,    // device: pad; text: its name
    GamepadRemoved,  // device: pad
    GamepadAxis,     // device: pad; code: 0, 1 left stick x, y; 2, 3 right stick x, y;
                     // value -1..1, down +; 4, 5 left and right trigger, value 0..1
    GamepadButton,   // device: pad; code 0..9: A, B, X, Y, shoulders L R, back, start, sticks;
                     // 10..13: d-pad up, down, left, right
  };

  Type type = Type::Key;
  int code = 0;
  bool down = false;
  bool repeat = false;  // a key held long enough for the system to send it again
  Vector2 position;     // pixels of the drawn surface, bottom-left origin, y up
  float value = 0;
  int64_t device = 0;
  std::string text;

  static PlatformEvent Of(Type t) {
    PlatformEvent e;
    e.type = t;
    return e;
  }
  static PlatformEvent KeyEvent(KeyCode key, bool isDown) {
    PlatformEvent e = Of(Type::Key);
    e.code = static_cast<int>(key);
    e.down = isDown;
    return e;
  }
  static PlatformEvent TextEvent(std::string utf8) {
    PlatformEvent e = Of(Type::Text);
    e.text = std::move(utf8);
    return e;
  }
  static PlatformEvent Pointer(Type t, Vector2 at, int button = 0, bool isDown = false) {
    PlatformEvent e = Of(t);
    e.position = at;
    e.code = button;
    e.down = isDown;
    return e;
  }
  static PlatformEvent Finger(Type t, int64_t finger, Vector2 at, float pressure = 1.0f) {
    PlatformEvent e = Of(t);
    e.device = finger;
    e.position = at;
    e.value = pressure;
    return e;
  }
};

}  // namespace bs
