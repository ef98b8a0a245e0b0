// Keyboard, pointer (mouse and touch as one), gamepad and named axes, as game code reads them.
//
// Everything read here is the state of the current frame: the input system gathers the
// platform's events at the start of each frame (the input phase) and every transition that
// happened since the last frame is seen, even a key that went down and up between two frames
// (both GetKeyDown and GetKeyUp then read true for that frame).
//
// Pointer positions are screen pixels with the origin at the bottom-left corner, y up, like the
// UI's canvas space and the cameras' screen-point rays.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace bs {

// Key codes as scene files name them (numbers or these names).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,  // also the phone's back key
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Mouse0 = 323,  // mouse buttons as keys: left, right, middle
  Mouse1 = 324,
  Mouse2 = 325,
  JoystickButton0 = 330,  // gamepad A (south)
  JoystickButton1 = 331,  // B (east)
  JoystickButton2 = 332,  // X (west)
  JoystickButton3 = 333,  // Y (north)
  JoystickButton4 = 334,  // left shoulder
  JoystickButton5 = 335,  // right shoulder
  JoystickButton6 = 336,  // back
  JoystickButton7 = 337,  // start
  JoystickButton8 = 338,  // left stick press
  JoystickButton9 = 339,  // right stick press
};

// Largest key code value + 1; tables indexed by key code use it.
inline constexpr int kKeyCodeCount = 350;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;       // stable while the finger is down; the lowest free number
  Vector2 position;       // pixels, bottom-left origin
  Vector2 deltaPosition;  // since the last frame
  Vector2 rawPosition;    // where it went down
  TouchPhase phase = TouchPhase::Began;
  float pressure = 1.0f;
  int tapCount = 1;
};

class Input {
 public:
  // Keys: held, went down this frame, went up this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Text typed this frame (UTF-8), for input fields; a backspace reads '\b' and Return '\n',
  // in the order they came.
  static const std::string& inputString();

  // The pointer: the mouse, or the first finger on touch screens. Button 0 is the primary
  // (left button or a finger), 1 the right, 2 the middle button.
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool mousePresent();

  // Touches (fingers) of this frame, including those that ended this frame.
  static int touchCount();
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static bool touchSupported() { return true; }
  static bool multiTouchEnabled() { return true; }

  // Named axes: "Horizontal", "Vertical" (arrow keys, WASD, gamepad left stick), "Mouse X",
  // "Mouse Y" (pointer motion not taken by the UI), "Mouse ScrollWheel". GetAxis eases toward
  // the keys' target (3 units per second, snapping to 0 on a reversal); GetAxisRaw reads -1, 0
  // or 1 for keys and the stick's value. Unknown names read 0.
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);
  // Named buttons: "Jump" (space, gamepad A), "Fire1" (left control, mouse 0), "Submit"
  // (return), "Cancel" (escape).
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);

  // Gamepads that are connected now.
  static int gamepadCount();

  // Text entry (shows the phone keyboard; on desktop starts SDL text events).
  static void StartTextInput();
  static void StopTextInput();
  static bool textInputActive();

  // --- For tests, bots and the UI ----------------------------------------------------------
  // Simulated events go through the same queue as the platform's and are seen in the next
  // input phase. Positions are pixels with a bottom-left origin.
  static void SimulateKey(KeyCode key, bool down);
  static void SimulateText(const std::string& utf8);
  static void SimulateMouseMove(Vector2 position);
  static void SimulateMouseButton(int button, bool down);
  static void SimulateScroll(float notches);
  // A finger: id is the caller's own number for that finger.
  static void SimulateTouch(int finger, TouchPhase phase, Vector2 position);
  // Forces a named axis (hardware names like "Vertical" too) until cleared; bots drive with it.
  static void SetAxisOverride(const std::string& name, float value);
  static void ClearAxisOverride(const std::string& name);
  // Forgets held keys, touches, overrides and the mouse state (between tests).
  static void ResetInputAxes();

  // The UI marks a pointer as taken when a press landed on it; its motion then does not move
  // "Mouse X"/"Mouse Y". Pointer id -1 is the mouse, others are finger ids.
  static void SetPointerCaptured(int pointerId, bool captured);
};

}  // namespace bs
