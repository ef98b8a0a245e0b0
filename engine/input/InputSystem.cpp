// The input system: the platform's events of the frame turned into key, pointer, finger and
// gamepad state.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace bs {

namespace {
// Set by the constructor and cleared by the destructor; CurrentInputState reads the live system's
// state through it.
InputSystem* g_input = nullptr;
}  // namespace

// Null before an input system is constructed and after the current one is destroyed, so callers
// must check the result.
InputSystem::State* CurrentInputState() {
  return g_input ? &g_input->state() : nullptr;
}

// With frameCount at 10, a press made inside the input phase belongs to frame 10. One made later
// belongs to 11, because its event waits in the queue until the next BeginFrame.
int InputSystem::EdgeFrame() {
  return Time::frameCount() + (inPhase_ ? 0 : 1);
}

// The PlatformSystem must already be in the engine, since its backend is fetched and used right
// here.
InputSystem::InputSystem() : state_(std::make_unique<State>()) {
  g_input = this;
  platform_ = &Engine::Get().GetSystem<PlatformSystem>();
  state_->platform = platform_->backend();
  if (!state_->platform->eventsAvailable())
    Log::Warning("Input: platform events unavailable; only simulated input works");
  // Text events only while an input field has the focus.
  state_->platform->SetTextInput(false);
}

InputSystem::~InputSystem() {
  // A newer instance may have registered itself since, and its pointer must survive this one's
  // destruction.
  if (g_input == this) g_input = nullptr;
  // The phase flag is static and outlives the instance, so it is lowered here in case destruction
  // comes in mid-phase.
  inPhase_ = false;
  VirtualInput::Reset();
}

bool InputSystem::platformEvents() const {
  return state_->platform->eventsAvailable();
}

// Translates platform events into InputEvents and appends them behind whatever was queued since
// the last frame. Apart from the pad count, nothing changes state here; that happens in Process,
// so simulated and real events follow one path.
void InputSystem::Poll() {
  State& s = *state_;
  using T = PlatformEvent::Type;
  for (const PlatformEvent& e : platform_->events()) {
    InputEvent ev;
    switch (e.type) {
      // Keys and fingers held when the game goes away never report their release: let go of
      // them as cancelled, so a stuck finger cannot keep a vehicle driving.
      case T::Background:
      case T::Minimized:
      case T::FocusLost:
        s.ReleaseAll();
        break;
      case T::Key:
        // Repeats are dropped because Apply adds a character to the text for each Backspace or
        // Return press it sees, even when the key is already held. The range check matters because
        // the code later indexes the held, down and up arrays.
        if (e.repeat || e.code <= 0 || e.code >= kKeyCodeCount) break;
        ev.type = InputEvent::Type::Key;
        ev.code = e.code;
        ev.down = e.down;
        s.queue.push_back(ev);
        break;
      case T::Text:
        ev.type = InputEvent::Type::Text;
        ev.text = e.text;
        s.queue.push_back(ev);
        break;
      case T::PointerMove:
        ev.type = InputEvent::Type::MouseMove;
        ev.position = e.position;
        ev.hasPosition = true;
        s.queue.push_back(ev);
        break;
      case T::PointerButton:
        ev.type = InputEvent::Type::MouseButton;
        ev.code = e.code;
        ev.down = e.down;
        ev.position = e.position;
        ev.hasPosition = true;
        s.queue.push_back(ev);
        break;
      case T::Scroll:
        ev.type = InputEvent::Type::Scroll;
        ev.value = e.value;
        s.queue.push_back(ev);
        break;
      case T::TouchDown:
      case T::TouchMove:
      case T::TouchUp:
        ev.type = InputEvent::Type::Touch;
        ev.device = e.device;
        ev.phase = e.type == T::TouchDown ? TouchPhase::Began
                   : e.type == T::TouchUp ? TouchPhase::Ended
                                          : TouchPhase::Moved;
        ev.position = e.position;
        // For a touch the value carries the pressure; Apply reads it on Began and takes 1 when it
        // is not above zero.
        ev.value = e.value;
        s.queue.push_back(ev);
        break;
      case T::GamepadAdded:
        s.pads++;
        break;
      case T::GamepadRemoved:
        // Clamped so that a removal without a matching add cannot make the count negative.
        s.pads = std::max(0, s.pads - 1);
        ev.type = InputEvent::Type::PadRemoved;
        ev.device = e.device;
        s.queue.push_back(ev);
        break;
      case T::GamepadAxis:
        // Codes come in pairs: 0 and 1 for the left stick's x and y, 2 and 3 for the right stick,
        // 4 and 5 for the left and right trigger. Apply relies on this layout to choose a map and
        // a component.
        if (e.code < 0 || e.code > 5) break;
        ev.type = InputEvent::Type::PadAxis;
        ev.code = e.code;
        // Triggers rest at 0 and only ever pull one way.
        ev.value = std::clamp(e.value, e.code >= 4 ? 0.0f : -1.0f, 1.0f);
        ev.device = e.device;
        s.queue.push_back(ev);
        break;
      case T::GamepadButton:
        if (e.code < 0 || e.code > 13) break;
        ev.type = InputEvent::Type::Key;
        // Buttons 0 to 13 become consecutive key codes from JoystickButton0, so they get held,
        // down and up states from ApplyKey like keyboard keys. The device is not passed on: all
        // pads share one set of button keys.
        ev.code = static_cast<int>(KeyCode::JoystickButton0) + e.code;
        ev.down = e.down;
        s.queue.push_back(ev);
        break;
      default:
        break;
    }
  }
}

// The order matters: last frame's edges are cleared first, then events are gathered and applied,
// and the axes are eased last so that they see the keys as they stand this frame.
void InputSystem::BeginFrame() {
  inPhase_ = true;
  State& s = *state_;
  // Last frame's transitions are over.
  s.down.fill(false);
  s.up.fill(false);
  s.anyDown = false;
  s.text.clear();
  s.mouseDelta = {};
  s.scroll = {};
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.mouseCanceled = false;
  for (auto it = s.fingers.begin(); it != s.fingers.end();) {
    auto& f = it->second;
    // A lifted finger stays in the map for the rest of its frame so that readers can see the
    // release. It is dropped here, which frees its number and the primary role. A finger already
    // down does not inherit that role, since it is claimed only on a Began.
    if (f.ended) {
      if (s.primaryFinger == it->first) s.primaryFinger = -1;
      it = s.fingers.erase(it);
      continue;
    }
    f.began = false;
    // Stationary is the default for a finger that is still down; a move applied later in this
    // frame changes it to Moved.
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = {};
    ++it;
  }

  Poll();
  Process();

  // Keys ease the named axes; sticks are read as they are.
  float dt = Time::unscaledDeltaTime();
  // With dt 0.1 a step is 0.3. From -0.6 with target 1 the value drops to 0 and then reaches 0.3
  // in the same frame; with target 0 it would go to -0.3 without a snap.
  auto ease = [dt](float value, float target) {
    constexpr float kRate = 3.0f;
    if (target != 0.0f) {
      if (value != 0.0f && (value > 0.0f) != (target > 0.0f)) value = 0.0f;  // snap on reversal
      return Mathf::MoveTowards(value, target, kRate * dt);
    }
    return Mathf::MoveTowards(value, 0.0f, kRate * dt);
  };
  // Two keys for the same direction still count as 1, and opposite directions cancel: D with the
  // right arrow gives 1, D with A gives 0.
  auto keyAxis = [&](KeyCode pos1, KeyCode pos2, KeyCode neg1, KeyCode neg2) {
    float v = 0;
    if (s.held[static_cast<int>(pos1)] || s.held[static_cast<int>(pos2)]) v += 1;
    if (s.held[static_cast<int>(neg1)] || s.held[static_cast<int>(neg2)]) v -= 1;
    return v;
  };
  s.smoothH =
      ease(s.smoothH, keyAxis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A));
  s.smoothV =
      ease(s.smoothV, keyAxis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S));

  // When the flag is set the phase stays open past this call, until SetInputPhase(false) or, at
  // the latest, EndFrame.
  if (!uiEndsInputPhase) inPhase_ = false;
}

void InputSystem::Process() {
  State& s = *state_;
  // Apply may queue nothing new, but copy in case a listener simulates while we run.
  std::vector<InputEvent> events;
  // The swap also empties the queue. Anything queued while the loop runs waits for the next
  // Process and cannot invalidate the iteration.
  events.swap(s.queue);
  for (const InputEvent& e : events) s.Apply(e);
}

void InputSystem::EndFrame() {
  inPhase_ = false;
}

std::vector<InputSystem::Pointer> InputSystem::Pointers() const {
  const State& s = *state_;
  std::vector<Pointer> out;
  for (auto& [key, f] : s.fingers) {
    Pointer p;
    p.id = f.id;
    p.position = f.touch.position;
    p.delta = f.touch.deltaPosition;
    p.down = f.began;
    p.up = f.ended;
    p.held = !f.ended;
    p.canceled = f.touch.phase == TouchPhase::Canceled;
    out.push_back(p);
  }
  // The release frame counts too, when the button is no longer held, so the UI still gets its up.
  // The mouse comes last in the list, after the fingers.
  if (!s.mouseFromTouch && (s.mouseHeld[0] || s.mouseDown[0] || s.mouseUp[0])) {
    Pointer p;
    p.id = -1;
    p.position = s.mousePos;
    p.delta = s.mouseDelta;
    p.down = s.mouseDown[0];
    p.up = s.mouseUp[0];
    p.held = s.mouseHeld[0];
    p.canceled = s.mouseCanceled;
    out.push_back(p);
  }
  return out;
}

// --- State ----------------------------------------------------------------------------------

void InputSystem::State::Clear() {
  // Clearing held state raises no up edges, and a release that arrives afterwards is ignored
  // because the key no longer counts as held.
  held.fill(false);
  down.fill(false);
  up.fill(false);
  anyDown = false;
  text.clear();
  mouseDelta = {};
  scroll = {};
  mouseHeld.fill(false);
  mouseDown.fill(false);
  mouseUp.fill(false);
  mouseFromTouch = false;
  fingers.clear();
  primaryFinger = -1;
  // The pad count is left alone: it changes only on added and removed events, so a pad that stays
  // connected would not be counted again.
  padSticks.clear();
  padRightSticks.clear();
  padTriggers.clear();
  smoothH = smoothV = 0;
  overrides.clear();
  captured.clear();
  queue.clear();
}

// Works through the queue instead of touching the state, so that the releases show up as normal up
// edges. If several such platform events arrive in one frame the releases are queued twice, and
// Apply ignores the second set.
void InputSystem::State::ReleaseAll() {
  // Queued ahead of what is still waiting, so the releases land in this frame's order.
  for (int k = 1; k < kKeyCodeCount; ++k)
    if (held[k]) {
      InputEvent e;
      e.type = InputEvent::Type::Key;
      e.code = k;
      e.down = false;
      queue.push_back(e);
    }
  for (int b = 0; b < 3; ++b)
    if (mouseHeld[b] && !mouseFromTouch) {
      InputEvent e;
      e.type = InputEvent::Type::MouseButton;
      e.code = b;
      e.down = false;
      e.phase = TouchPhase::Canceled;
      queue.push_back(e);
    }
  for (auto& [device, f] : fingers)
    if (!f.ended) {
      InputEvent e;
      e.type = InputEvent::Type::Touch;
      e.device = device;
      e.phase = TouchPhase::Canceled;
      e.position = f.touch.position;
      queue.push_back(e);
    }
}

// With numbers 0 and 2 in use this returns 1. A finger that ended this frame still occupies its
// number until the next BeginFrame.
int InputSystem::State::LowestFreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = false;
    for (auto& [k, f] : fingers)
      if (f.id == id) used = true;
    if (!used) return id;
  }
}

void InputSystem::State::ApplyKey(int code, bool isDown) {
  if (code <= 0 || code >= kKeyCodeCount) return;
  if (isDown) {
    // Edges are raised only on a real change, so a second press of a held key does not set down
    // again.
    if (!held[code]) {
      held[code] = true;
      down[code] = true;
      anyDown = true;
    }
  } else if (held[code]) {
    held[code] = false;
    up[code] = true;
  }
}

void InputSystem::State::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Key:
      // Editing keys join the typed text in the order they came, so a field can replay them.
      if (e.down && e.code == static_cast<int>(KeyCode::Backspace)) text += '\b';
      if (e.down && (e.code == static_cast<int>(KeyCode::Return) ||
                     e.code == static_cast<int>(KeyCode::KeypadEnter)))
        text += '\n';
      ApplyKey(e.code, e.down);
      break;
    case InputEvent::Type::Text:
      text += e.text;
      break;
    case InputEvent::Type::MouseMove:
      // No motion is counted for the first mouse event, or for the first one after a finger moved
      // the pointer. Otherwise a finger at (900, 500) followed by a mouse event at (100, 100)
      // would read as a motion of (-800, -400).
      if (mouseSeen && !mouseFromTouch) mouseDelta += e.position - mousePos;
      mousePos = e.position;
      mouseSeen = true;
      mouseFromTouch = false;
      break;
    case InputEvent::Type::MouseButton: {
      if (e.code < 0 || e.code > 2) break;
      // Releases queued by ReleaseAll carry no position; without this check they would throw the
      // pointer to the origin.
      if (e.hasPosition) {
        if (mouseSeen && !mouseFromTouch) mouseDelta += e.position - mousePos;
        mousePos = e.position;
      }
      mouseSeen = true;
      mouseFromTouch = false;
      int b = e.code;
      if (e.down && !mouseHeld[b]) {
        mouseHeld[b] = mouseDown[b] = true;
        mousePressPos = mousePos;
      } else if (!e.down && mouseHeld[b]) {
        mouseHeld[b] = false;
        mouseUp[b] = true;
        // Only the left button needs the mark, as it is the only one Pointers reports.
        if (b == 0 && e.phase == TouchPhase::Canceled) mouseCanceled = true;
      }
      // Mouse buttons are mirrored as the key codes from Mouse0 on, so key queries see them as
      // well.
      ApplyKey(static_cast<int>(KeyCode::Mouse0) + b, e.down);
      break;
    }
    case InputEvent::Type::Scroll:
      scroll.y += e.value;
      break;
    case InputEvent::Type::Touch: {
      auto it = fingers.find(e.device);
      if (e.phase == TouchPhase::Began) {
        if (it != fingers.end() && !it->second.ended) break;  // already down
        if (it != fingers.end()) fingers.erase(it);  // lifted and pressed again in one frame
        Finger f;
        f.id = LowestFreeFingerId();
        f.began = true;
        f.touch.fingerId = f.id;
        f.touch.position = f.touch.rawPosition = e.position;
        f.touch.phase = TouchPhase::Began;
        f.touch.pressure = e.value > 0 ? e.value : 1.0f;
        fingers[e.device] = f;
        // The first finger becomes the pointer and presses the left button; fingers that join
        // while it holds the role leave the mouse state alone.
        if (primaryFinger < 0) {
          primaryFinger = e.device;
          mousePos = e.position;
          mouseFromTouch = true;
          if (!mouseHeld[0]) {
            mouseHeld[0] = mouseDown[0] = true;
            mousePressPos = mousePos;
            ApplyKey(static_cast<int>(KeyCode::Mouse0), true);
          }
        }
        break;
      }
      if (it == fingers.end() || it->second.ended) break;
      Finger& f = it->second;
      // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
      f.touch.deltaPosition += e.position - f.touch.position;
      f.touch.position = e.position;
      if (e.phase == TouchPhase::Moved) {
        // A finger that lands and moves within one frame keeps Began, so the start of the touch is
        // not hidden.
        if (!f.began) f.touch.phase = TouchPhase::Moved;
      } else {
        f.ended = true;
        f.touch.phase = e.phase == TouchPhase::Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      }
      if (primaryFinger == e.device) {
        mousePos = e.position;
        mouseFromTouch = true;
        if (f.ended && mouseHeld[0]) {
          mouseHeld[0] = false;
          mouseUp[0] = true;
          ApplyKey(static_cast<int>(KeyCode::Mouse0), false);
        }
      }
      break;
    }
    case InputEvent::Type::PadAxis: {
      // The entry is created by a pad's first axis event. Code 3, for example, picks
      // padRightSticks and, being odd, sets y.
      Vector2& st = (e.code < 2 ? padSticks : e.code < 4 ? padRightSticks : padTriggers)[e.device];
      if (e.code % 2 == 0)
        st.x = e.value;
      else
        st.y = e.value;
      break;
    }
    case InputEvent::Type::PadRemoved:
      // Without the erase, the last stick and trigger values of an unplugged pad would remain in
      // the maps.
      padSticks.erase(e.device);
      padRightSticks.erase(e.device);
      padTriggers.erase(e.device);
      break;
    // Nothing to do here, because Poll counts added pads directly.
    case InputEvent::Type::PadAdded:
      break;
  }
}

}  // namespace bs
