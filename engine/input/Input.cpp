// The static input API game code reads, over the running engine's input system.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Registry.h"
#include "engine/input/InputState.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Platform.h"

namespace bs {

namespace {

// Stick travel below this, on each axis, reads as 0.
constexpr float kStickDeadZone = 0.19f;
// Unlike the sticks, triggers are not rescaled: 0.09 reads 0 and 0.1 reads 0.1.
constexpr float kTriggerDeadZone = 0.1f;
// Turns pointer travel into an axis value: 25 pixels in a frame read 2.5, so the look axes are not
// limited to -1..1.
constexpr float kMouseAxisPerPixel = 0.1f;
// Three notches read 0.3.
constexpr float kScrollPerNotch = 0.1f;

using State = InputSystem::State;

// Guards the index into the held, down and up tables. Code 0 is refused as well, so it never reads
// as pressed.
bool Valid(KeyCode k) {
  int c = static_cast<int>(k);
  return c > 0 && c < kKeyCodeCount;
}

// Joins the sticks of all pads into one. The order matters: first the sum, then the clamp, then
// the dead zone. Two pads pushed fully the same way give 1 and opposite ones cancel, but two small
// drifts of 0.1 add up to 0.2 and just pass the dead zone.
Vector2 Stick(const std::map<int64_t, Vector2>& sticks) {
  Vector2 v;
  for (auto& [id, st] : sticks) v += st;
  v.x = std::clamp(v.x, -1.0f, 1.0f);
  v.y = std::clamp(v.y, -1.0f, 1.0f);
  // Worked on each axis alone: 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and 1 stays 1. A push of
  // (0.15, 1) therefore reads straight along y, with x at 0.
  auto dead = [](float f) {
    if (std::fabs(f) < kStickDeadZone) return 0.0f;
    // Rescale so that just past the dead zone reads near 0, not 0.19.
    return (f - Mathf::Sign(f) * kStickDeadZone) / (1.0f - kStickDeadZone);
  };
  return {dead(v.x), -dead(v.y)};  // pads report down as positive
}

// Each direction has two keys that count once together: D with RightArrow is 1, not 2. Opposite
// directions held together give 0.
float KeysRaw(const State& s, KeyCode p1, KeyCode p2, KeyCode n1, KeyCode n2) {
  float v = 0;
  if (s.held[static_cast<int>(p1)] || s.held[static_cast<int>(p2)]) v += 1;
  if (s.held[static_cast<int>(n1)] || s.held[static_cast<int>(n2)]) v -= 1;
  return v;
}

// Pointer motion that moves the look axes: the real mouse unless the UI took its press, and
// the first finger that the UI did not take.
Vector2 LookDelta(const State& s) {
  Vector2 d;
  // The mouse goes by pointer id -1 in the captured set; fingers go by their own ids.
  if (!s.captured.count(-1)) d += s.mouseDelta;
  // A captured finger is passed over and the search goes on, so one finger on a button does not
  // stop another from looking around. The break keeps two free fingers from doubling the motion.
  // "First" means first in the map's key order.
  for (auto& [key, f] : s.fingers) {
    if (s.captured.count(f.id)) continue;
    d += f.touch.deltaPosition;
    break;
  }
  return d;
}

// Value of a named axis from the devices alone, without overrides. Names must match exactly, and
// an unknown one reads 0 with no error. `raw` matters only for Horizontal and Vertical; the other
// axes read the same either way.
float HardwareAxis(const State& s, const std::string& name, bool raw) {
  if (name == "Horizontal") {
    // Keys win over the stick, which is used only while the key value is exactly 0. In the eased
    // case the stick thus waits until smoothH is back at 0; in the raw case holding A and D
    // together also hands over to the stick.
    float k = raw ? KeysRaw(s, KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A)
                  : s.smoothH;
    return k != 0.0f ? k : Stick(s.padSticks).x;
  }
  if (name == "Vertical") {
    // Same rule as Horizontal, with up as positive. Stick has already turned the sign of y, so
    // keys and pads agree.
    float k =
        raw ? KeysRaw(s, KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S) : s.smoothV;
    return k != 0.0f ? k : Stick(s.padSticks).y;
  }
  if (name == "Left Stick X") return Stick(s.padSticks).x;
  if (name == "Left Stick Y") return Stick(s.padSticks).y;
  if (name == "Left Trigger" || name == "Right Trigger") {
    // Adds the triggers of all pads, x being the left one and y the right. The dead zone is tested
    // on the sum: 0.06 on each of two pads reads 0.12, while 0.6 and 0.7 stop at 1.
    float v = 0;
    for (auto& [id, t] : s.padTriggers) v += name == "Left Trigger" ? t.x : t.y;
    // A resting trigger that does not quite come back reads 0.
    return v < kTriggerDeadZone ? 0.0f : std::min(1.0f, v);
  }
  if (name == "Right Stick X") return Stick(s.padRightSticks).x;
  if (name == "Right Stick Y") return Stick(s.padRightSticks).y;
  // Mouse and finger travel are both in this value, so a touch screen drives the look axes without
  // code of its own.
  if (name == "Mouse X") return LookDelta(s).x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return LookDelta(s).y * kMouseAxisPerPixel;
  if (name == "Mouse ScrollWheel") return s.scroll.y * kScrollPerNotch;
  return 0.0f;
}

// The keys behind a named button, or null for a name that is not listed, which callers must test.
// The lists are static, so the pointer stays good for the whole run. A new button needs a list and
// a line here, and then works in GetButton, GetButtonDown and GetButtonUp alike.
const std::vector<KeyCode>* ButtonKeys(const std::string& name) {
  static const std::vector<KeyCode> jump{KeyCode::Space, KeyCode::JoystickButton0};
  static const std::vector<KeyCode> fire1{KeyCode::LeftControl, KeyCode::Mouse0};
  static const std::vector<KeyCode> submit{KeyCode::Return, KeyCode::KeypadEnter};
  static const std::vector<KeyCode> cancel{KeyCode::Escape, KeyCode::JoystickButton1};
  if (name == "Jump") return &jump;
  if (name == "Fire1") return &fire1;
  if (name == "Submit") return &submit;
  if (name == "Cancel") return &cancel;
  return nullptr;
}

// Every Simulate call ends here. The event only joins the queue and the key and pointer tables are
// not touched, so a getter called right after it still gives the old answer. With no current input
// state the event is dropped.
void Queue(InputEvent e) {
  if (State* s = CurrentInputState()) s->queue.push_back(std::move(e));
}

}  // namespace

// Like the other getters here, this answers as if nothing were pressed when no input state is
// current, so callers need no check of their own.
bool Input::GetKey(KeyCode key) {
  const State* s = CurrentInputState();
  return s && Valid(key) && s->held[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  const State* s = CurrentInputState();
  return s && Valid(key) && s->down[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  const State* s = CurrentInputState();
  return s && Valid(key) && s->up[static_cast<int>(key)];
}
bool Input::anyKey() {
  const State* s = CurrentInputState();
  // Walks the whole key table on each call, whereas anyKeyDown reads a ready flag.
  return s && std::any_of(s->held.begin(), s->held.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
  const State* s = CurrentInputState();
  return s && s->anyDown;
}
const std::string& Input::inputString() {
  // The result is a reference, so it needs a lasting empty string to point at when there is no
  // state. Callers that keep the text should copy it, as the state's own string can change.
  static const std::string empty;
  const State* s = CurrentInputState();
  return s ? s->text : empty;
}

Vector3 Input::mousePosition() {
  const State* s = CurrentInputState();
  // z is always 0; the third part is there only to fill the Vector3.
  return s ? Vector3{s->mousePos.x, s->mousePos.y, 0} : Vector3{};
}
Vector2 Input::mouseScrollDelta() {
  const State* s = CurrentInputState();
  return s ? s->scroll : Vector2{};
}
bool Input::GetMouseButton(int b) {
  const State* s = CurrentInputState();
  // Only buttons 0 to 2 exist here. Other numbers read as not pressed instead of reaching outside
  // the array; the down and up versions keep the same range.
  return s && b >= 0 && b < 3 && s->mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
  const State* s = CurrentInputState();
  return s && b >= 0 && b < 3 && s->mouseDown[b];
}
bool Input::GetMouseButtonUp(int b) {
  const State* s = CurrentInputState();
  return s && b >= 0 && b < 3 && s->mouseUp[b];
}
bool Input::mousePresent() {
  const State* s = CurrentInputState();
  // Stays false until the state has marked a mouse as seen.
  return s && s->mouseSeen;
}

int Input::touchCount() {
  const State* s = CurrentInputState();
  return s ? static_cast<int>(s->fingers.size()) : 0;
}
// Returns a fresh list of copies, so changing it does not affect the input state.
std::vector<Touch> Input::touches() {
  std::vector<Touch> out;
  if (const State* s = CurrentInputState()) {
    // The map runs in the order of its keys, which need not be the order of finger ids, hence the
    // sort.
    for (auto& [k, f] : s->fingers) out.push_back(f.touch);
    // In the order the fingers went down is what a player expects of "touch 0".
    std::sort(out.begin(), out.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  }
  return out;
}
Touch Input::GetTouch(int index) {
  // Builds and sorts the whole list for one entry. Code that goes through all touches does better
  // to call touches() once.
  auto all = touches();
  // A default Touch looks like any other to the caller, so compare the index with touchCount()
  // first.
  if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
  return all[static_cast<size_t>(index)];
}

// The eased value of an axis. An override replaces the devices completely: it is returned as set,
// without easing, dead zone or limits, and an override of 0 holds the axis still whatever is
// pressed.
float Input::GetAxis(const std::string& name) {
  const State* s = CurrentInputState();
  if (!s) return 0.0f;
  if (auto it = s->overrides.find(name); it != s->overrides.end()) return it->second;
  return HardwareAxis(*s, name, false);
}
float Input::GetAxisRaw(const std::string& name) {
  const State* s = CurrentInputState();
  if (!s) return 0.0f;
  // The same overrides serve both versions, so an overridden axis reads alike in GetAxis and
  // GetAxisRaw.
  if (auto it = s->overrides.find(name); it != s->overrides.end()) return it->second;
  return HardwareAxis(*s, name, true);
}

// True while at least one of the button's keys is held. A name without keys reads false.
bool Input::GetButton(const std::string& name) {
  auto* keys = ButtonKeys(name);
  return keys && std::any_of(keys->begin(), keys->end(), [](KeyCode k) { return GetKey(k); });
}
// Goes key by key, not by the button as a whole: with Space held, pressing JoystickButton0 makes
// "Jump" go down a second time.
bool Input::GetButtonDown(const std::string& name) {
  auto* keys = ButtonKeys(name);
  return keys && std::any_of(keys->begin(), keys->end(), [](KeyCode k) { return GetKeyDown(k); });
}
// The same holds for letting go: if Space is released while JoystickButton0 stays held, this and
// GetButton are both true.
bool Input::GetButtonUp(const std::string& name) {
  auto* keys = ButtonKeys(name);
  return keys && std::any_of(keys->begin(), keys->end(), [](KeyCode k) { return GetKeyUp(k); });
}

int Input::gamepadCount() {
  const State* s = CurrentInputState();
  // Without a state there are no pads to count.
  return s ? s->pads : 0;
}

void Input::StartTextInput() {
  State* s = CurrentInputState();
  if (!s) return;
  // The flag is set even when there is no platform to tell, so textInputActive answers the same
  // without a window.
  s->textInput = true;
  if (s->platform) s->platform->SetTextInput(true);
}
void Input::StopTextInput() {
  State* s = CurrentInputState();
  if (!s) return;
  // The flag and the platform are switched together, as in StartTextInput. Calls are not counted,
  // so one stop ends any number of starts.
  s->textInput = false;
  if (s->platform) s->platform->SetTextInput(false);
}
bool Input::textInputActive() {
  const State* s = CurrentInputState();
  return s && s->textInput;
}

// Queues one change only; a full key press takes two calls, with `down` true and then false. The
// code is not checked here.
void Input::SimulateKey(KeyCode key, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.code = static_cast<int>(key);
  e.down = down;
  Queue(e);
}
// Queues the text by itself, with no key events. Code that watches keys as well needs SimulateKey
// too.
void Input::SimulateText(const std::string& utf8) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = utf8;
  Queue(e);
}
void Input::SimulateMouseMove(Vector2 position) {
  InputEvent e;
  e.type = InputEvent::Type::MouseMove;
  e.position = position;
  // Says that the event carries a position. SimulateMouseButton gives none, so to click at a
  // place, queue the move first and the button after it.
  e.hasPosition = true;
  Queue(e);
}
void Input::SimulateMouseButton(int button, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::MouseButton;
  // The plain button number, 0 to 2 as in GetMouseButton, and not a KeyCode such as Mouse0.
  e.code = button;
  e.down = down;
  Queue(e);
}
void Input::SimulateScroll(float notches) {
  InputEvent e;
  e.type = InputEvent::Type::Scroll;
  // Counted in notches; the axis scale is applied only when "Mouse ScrollWheel" is read.
  e.value = notches;
  Queue(e);
}
// Use the same `finger` number for all phases of one touch, since the device id is made from it:
// finger 0 becomes -1000 and finger 3 becomes -1003.
void Input::SimulateTouch(int finger, TouchPhase phase, Vector2 position) {
  InputEvent e;
  e.type = InputEvent::Type::Touch;
  // Kept apart from the platform's finger ids, which are large numbers.
  e.device = -1000 - static_cast<int64_t>(finger);
  // A resting finger is sent as a move to the given position; with the position unchanged, that is
  // a move of no length.
  e.phase = phase == TouchPhase::Stationary ? TouchPhase::Moved : phase;
  e.position = position;
  Queue(e);
}
// Fixes an axis at `value` until it is cleared or set again. The name is not checked, so one that
// HardwareAxis does not know becomes readable this way.
void Input::SetAxisOverride(const std::string& name, float value) {
  if (State* s = CurrentInputState()) s->overrides[name] = value;
}
void Input::ClearAxisOverride(const std::string& name) {
  // Clearing a name that has no override does nothing.
  if (State* s = CurrentInputState()) s->overrides.erase(name);
}
void Input::ResetInputAxes() {
  if (State* s = CurrentInputState()) {
    s->Clear();
  }
}
// Marks a pointer as taken, so that LookDelta leaves out its motion; -1 is the mouse and other ids
// are fingers. The getters for buttons and touches still report it. Captures are not counted: one
// release undoes any number of them, so two users of the same pointer must agree on who lets go.
void Input::SetPointerCaptured(int pointerId, bool captured) {
  State* s = CurrentInputState();
  if (!s) return;
  if (captured)
    s->captured.insert(pointerId);
  else
    s->captured.erase(pointerId);
}

// Key names for scene files ("LeftShift", "A", "Alpha1", "Space").
BS_REGISTER_ENUM(KeyCode, {{"None", KeyCode::None},
                           {"Backspace", KeyCode::Backspace},
                           {"Tab", KeyCode::Tab},
                           {"Clear", KeyCode::Clear},
                           {"Return", KeyCode::Return},
                           {"Pause", KeyCode::Pause},
                           {"Escape", KeyCode::Escape},
                           {"Space", KeyCode::Space},
                           {"Quote", KeyCode::Quote},
                           {"Comma", KeyCode::Comma},
                           {"Minus", KeyCode::Minus},
                           {"Period", KeyCode::Period},
                           {"Slash", KeyCode::Slash},
                           {"Alpha0", KeyCode::Alpha0},
                           {"Alpha1", KeyCode::Alpha1},
                           {"Alpha2", KeyCode::Alpha2},
                           {"Alpha3", KeyCode::Alpha3},
                           {"Alpha4", KeyCode::Alpha4},
                           {"Alpha5", KeyCode::Alpha5},
                           {"Alpha6", KeyCode::Alpha6},
                           {"Alpha7", KeyCode::Alpha7},
                           {"Alpha8", KeyCode::Alpha8},
                           {"Alpha9", KeyCode::Alpha9},
                           {"Semicolon", KeyCode::Semicolon},
                           {"Equals", KeyCode::Equals},
                           {"LeftBracket", KeyCode::LeftBracket},
                           {"Backslash", KeyCode::Backslash},
                           {"RightBracket", KeyCode::RightBracket},
                           {"BackQuote", KeyCode::BackQuote},
                           {"A", KeyCode::A},
                           {"B", KeyCode::B},
                           {"C", KeyCode::C},
                           {"D", KeyCode::D},
                           {"E", KeyCode::E},
                           {"F", KeyCode::F},
                           {"G", KeyCode::G},
                           {"H", KeyCode::H},
                           {"I", KeyCode::I},
                           {"J", KeyCode::J},
                           {"K", KeyCode::K},
                           {"L", KeyCode::L},
                           {"M", KeyCode::M},
                           {"N", KeyCode::N},
                           {"O", KeyCode::O},
                           {"P", KeyCode::P},
                           {"Q", KeyCode::Q},
                           {"R", KeyCode::R},
                           {"S", KeyCode::S},
                           {"T", KeyCode::T},
                           {"U", KeyCode::U},
                           {"V", KeyCode::V},
                           {"W", KeyCode::W},
                           {"X", KeyCode::X},
                           {"Y", KeyCode::Y},
                           {"Z", KeyCode::Z},
                           {"Delete", KeyCode::Delete},
                           {"Keypad0", KeyCode::Keypad0},
                           {"Keypad1", KeyCode::Keypad1},
                           {"Keypad2", KeyCode::Keypad2},
                           {"Keypad3", KeyCode::Keypad3},
                           {"Keypad4", KeyCode::Keypad4},
                           {"Keypad5", KeyCode::Keypad5},
                           {"Keypad6", KeyCode::Keypad6},
                           {"Keypad7", KeyCode::Keypad7},
                           {"Keypad8", KeyCode::Keypad8},
                           {"Keypad9", KeyCode::Keypad9},
                           {"KeypadPeriod", KeyCode::KeypadPeriod},
                           {"KeypadDivide", KeyCode::KeypadDivide},
                           {"KeypadMultiply", KeyCode::KeypadMultiply},
                           {"KeypadMinus", KeyCode::KeypadMinus},
                           {"KeypadPlus", KeyCode::KeypadPlus},
                           {"KeypadEnter", KeyCode::KeypadEnter},
                           {"KeypadEquals", KeyCode::KeypadEquals},
                           {"UpArrow", KeyCode::UpArrow},
                           {"DownArrow", KeyCode::DownArrow},
                           {"RightArrow", KeyCode::RightArrow},
                           {"LeftArrow", KeyCode::LeftArrow},
                           {"Insert", KeyCode::Insert},
                           {"Home", KeyCode::Home},
                           {"End", KeyCode::End},
                           {"PageUp", KeyCode::PageUp},
                           {"PageDown", KeyCode::PageDown},
                           {"F1", KeyCode::F1},
                           {"F2", KeyCode::F2},
                           {"F3", KeyCode::F3},
                           {"F4", KeyCode::F4},
                           {"F5", KeyCode::F5},
                           {"F6", KeyCode::F6},
                           {"F7", KeyCode::F7},
                           {"F8", KeyCode::F8},
                           {"F9", KeyCode::F9},
                           {"F10", KeyCode::F10},
                           {"F11", KeyCode::F11},
                           {"F12", KeyCode::F12},
                           {"Numlock", KeyCode::Numlock},
                           {"CapsLock", KeyCode::CapsLock},
                           {"ScrollLock", KeyCode::ScrollLock},
                           {"RightShift", KeyCode::RightShift},
                           {"LeftShift", KeyCode::LeftShift},
                           {"RightControl", KeyCode::RightControl},
                           {"LeftControl", KeyCode::LeftControl},
                           {"RightAlt", KeyCode::RightAlt},
                           {"LeftAlt", KeyCode::LeftAlt},
                           {"Mouse0", KeyCode::Mouse0},
                           {"Mouse1", KeyCode::Mouse1},
                           {"Mouse2", KeyCode::Mouse2},
                           {"JoystickButton0", KeyCode::JoystickButton0},
                           {"JoystickButton1", KeyCode::JoystickButton1},
                           {"JoystickButton2", KeyCode::JoystickButton2},
                           {"JoystickButton3", KeyCode::JoystickButton3},
                           {"JoystickButton4", KeyCode::JoystickButton4},
                           {"JoystickButton5", KeyCode::JoystickButton5},
                           {"JoystickButton6", KeyCode::JoystickButton6},
                           {"JoystickButton7", KeyCode::JoystickButton7},
                           {"JoystickButton8", KeyCode::JoystickButton8},
                           {"JoystickButton9", KeyCode::JoystickButton9},
                           {"JoystickButton10", KeyCode::JoystickButton10},
                           {"JoystickButton11", KeyCode::JoystickButton11},
                           {"JoystickButton12", KeyCode::JoystickButton12},
                           {"JoystickButton13", KeyCode::JoystickButton13}});

}  // namespace bs
