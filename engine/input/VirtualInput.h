// The on-screen controls layer: named virtual axes and buttons that on-screen joysticks, touch
// pads and hold buttons register and drive, and that game code reads by name.
//
// Reading falls back to the hardware: an axis whose virtual value is 0 (or that nothing
// registered) reads the engine axis of the same name ("Mouse X", "Horizontal"), and a button
// reads held when either its virtual button or the engine button of that name ("Jump") is.
// Bots and tests drive the layer directly with SetAxis / SetButtonDown / SetButtonUp.
#pragma once

#include <string>
#include <vector>

namespace bs {

class VirtualInput {
 public:
  // Registration keeps a count, so two controls may share a name; the last unregister removes
  // it. An unregistered name still works for Set*/Get* (bots need no control on screen).
  static void RegisterAxis(const std::string& name);
  static void UnregisterAxis(const std::string& name);
  static bool AxisExists(const std::string& name);
  static void RegisterButton(const std::string& name);
  static void UnregisterButton(const std::string& name);
  static bool ButtonExists(const std::string& name);

  static void SetAxis(const std::string& name, float value);
  static void SetAxisPositive(const std::string& name) { SetAxis(name, 1.0f); }
  static void SetAxisNegative(const std::string& name) { SetAxis(name, -1.0f); }
  static void SetAxisZero(const std::string& name) { SetAxis(name, 0.0f); }
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);
  // The virtual value alone, without the hardware fallback.
  static float GetVirtualAxis(const std::string& name);

  // Press and release; a press and a release within one frame are both seen as edges.
  static void SetButtonDown(const std::string& name);
  static void SetButtonUp(const std::string& name);
  static void SetButton(const std::string& name, bool down) {
    down ? SetButtonDown(name) : SetButtonUp(name);
  }
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);

  // Drops every value and registration (between tests and on engine shutdown).
  static void Reset();
  static std::vector<std::string> AxisNames();
  static std::vector<std::string> ButtonNames();
};

}  // namespace bs
