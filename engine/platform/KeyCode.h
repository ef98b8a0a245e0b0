// Key codes: the numbers the scene files and the machines' key fields use. The platform layer
// reports keys in these numbers, so nothing above it ever sees a platform's own key symbols.
#pragma once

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
  JoystickButton0 = 330,   // gamepad A (south)
  JoystickButton1 = 331,   // B (east)
  JoystickButton2 = 332,   // X (west)
  JoystickButton3 = 333,   // Y (north)
  JoystickButton4 = 334,   // left shoulder
  JoystickButton5 = 335,   // right shoulder
  JoystickButton6 = 336,   // back
  JoystickButton7 = 337,   // start
  JoystickButton8 = 338,   // left stick press
  JoystickButton9 = 339,   // right stick press
  JoystickButton10 = 340,  // d-pad up
  JoystickButton11 = 341,  // d-pad down
  JoystickButton12 = 342,  // d-pad left
  JoystickButton13 = 343,  // d-pad right
};

// Largest key code value + 1; tables indexed by key code use it.
inline constexpr int kKeyCodeCount = 350;

}  // namespace bs
