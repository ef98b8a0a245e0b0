// The registry of on-screen virtual axes and buttons.
#include "engine/input/VirtualInput.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace bs {

namespace {

// The value and the count are independent: SetAxis on an unregistered name makes an entry with
// refs 0, which GetVirtualAxis reads while AxisExists still says false.
struct VAxis {
  float value = 0;
  int refs = 0;
};
struct VButton {
  bool held = false;
  int pressFrame = -1;
  int releaseFrame = -1;
  int refs = 0;
};

std::map<std::string, VAxis>& Axes() {
  static std::map<std::string, VAxis> m;
  return m;
}
std::map<std::string, VButton>& Buttons() {
  static std::map<std::string, VButton> m;
  return m;
}

}  // namespace

void VirtualInput::RegisterAxis(const std::string& name) {
  Axes()[name].refs++;
}
void VirtualInput::UnregisterAxis(const std::string& name) {
  auto it = Axes().find(name);
  if (it == Axes().end()) return;
  // The value goes with the entry. One made by SetAxis alone has refs 0, so a single unregister
  // takes it to -1 and erases it too.
  if (--it->second.refs <= 0) Axes().erase(it);
}
bool VirtualInput::AxisExists(const std::string& name) {
  auto it = Axes().find(name);
  return it != Axes().end() && it->second.refs > 0;
}
void VirtualInput::RegisterButton(const std::string& name) {
  Buttons()[name].refs++;
}
void VirtualInput::UnregisterButton(const std::string& name) {
  auto it = Buttons().find(name);
  if (it == Buttons().end()) return;
  if (--it->second.refs <= 0) Buttons().erase(it);
}
bool VirtualInput::ButtonExists(const std::string& name) {
  auto it = Buttons().find(name);
  return it != Buttons().end() && it->second.refs > 0;
}

void VirtualInput::SetAxis(const std::string& name, float value) {
  Axes()[name].value = value;
}
float VirtualInput::GetVirtualAxis(const std::string& name) {
  auto it = Axes().find(name);
  return it == Axes().end() ? 0.0f : it->second.value;
}
float VirtualInput::GetAxis(const std::string& name) {
  float v = GetVirtualAxis(name);
  // The virtual value replaces the hardware one and is not added to it: 0.2 here hides a hardware
  // 1.0, and only exactly 0 lets the hardware through.
  return v != 0.0f ? v : Input::GetAxis(name);
}
float VirtualInput::GetAxisRaw(const std::string& name) {
  float v = GetVirtualAxis(name);
  return v != 0.0f ? v : Input::GetAxisRaw(name);
}

void VirtualInput::SetButtonDown(const std::string& name) {
  VButton& b = Buttons()[name];
  // A control may call this every frame while touched; keeping the first pressFrame stops
  // GetButtonDown from firing again during the hold.
  if (b.held) return;
  b.held = true;
  b.pressFrame = InputSystem::EdgeFrame();
}
void VirtualInput::SetButtonUp(const std::string& name) {
  auto it = Buttons().find(name);
  // A release without a press leaves no edge, and find() avoids creating an entry for it.
  if (it == Buttons().end() || !it->second.held) return;
  it->second.held = false;
  it->second.releaseFrame = InputSystem::EdgeFrame();
}
bool VirtualInput::GetButton(const std::string& name) {
  auto it = Buttons().find(name);
  // The pressFrame test keeps a quick tap visible: pressed and released in frame 120, held is
  // already false, yet this reads true in 120 and false in 121.
  bool v =
      it != Buttons().end() && (it->second.held || it->second.pressFrame == Time::frameCount());
  return v || Input::GetButton(name);
}
bool VirtualInput::GetButtonDown(const std::string& name) {
  auto it = Buttons().find(name);
  bool v = it != Buttons().end() && it->second.pressFrame == Time::frameCount();
  return v || Input::GetButtonDown(name);
}
bool VirtualInput::GetButtonUp(const std::string& name) {
  auto it = Buttons().find(name);
  bool v = it != Buttons().end() && it->second.releaseFrame == Time::frameCount();
  return v || Input::GetButtonUp(name);
}

// The counts go as well, so a control that unregisters after this finds no entry and returns
// quietly.
void VirtualInput::Reset() {
  Axes().clear();
  Buttons().clear();
}
std::vector<std::string> VirtualInput::AxisNames() {
  std::vector<std::string> out;
  for (auto& [n, a] : Axes()) out.push_back(n);
  return out;
}
std::vector<std::string> VirtualInput::ButtonNames() {
  std::vector<std::string> out;
  for (auto& [n, b] : Buttons()) out.push_back(n);
  return out;
}

}  // namespace bs
