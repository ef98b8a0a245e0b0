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

#include "engine/platform/KeyCode.h"
#include "engine/scene/Math.h"

namespace bs {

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
  // "Mouse Y" (pointer motion not taken by the UI), "Mouse ScrollWheel", "Right Stick X",
  // "Right Stick Y" (a gamepad's second stick, up positive), "Left Stick X", "Left Stick Y"
  // (the gamepad's first stick alone, without the keys), "Left Trigger", "Right Trigger"
  // (0 at rest, 1 pulled). GetAxis eases toward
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

  // Text entry (shows the phone keyboard; on desktop the window starts sending text).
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
