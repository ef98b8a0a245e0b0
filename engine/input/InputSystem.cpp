// The platform side of input: SDL events turned into our own input events.
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace bs {

namespace {

int MapKey(SDL_Keycode k) {
  if (k >= 'a' && k <= 'z') return static_cast<int>(k);
  if (k >= '0' && k <= '9') return static_cast<int>(k);
  switch (k) {
    case SDLK_BACKSPACE:
      return static_cast<int>(KeyCode::Backspace);
    case SDLK_TAB:
      return static_cast<int>(KeyCode::Tab);
    case SDLK_CLEAR:
      return static_cast<int>(KeyCode::Clear);
    case SDLK_RETURN:
      return static_cast<int>(KeyCode::Return);
    case SDLK_PAUSE:
      return static_cast<int>(KeyCode::Pause);
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return static_cast<int>(KeyCode::Escape);
    case SDLK_SPACE:
      return static_cast<int>(KeyCode::Space);
    case SDLK_QUOTE:
      return static_cast<int>(KeyCode::Quote);
    case SDLK_COMMA:
      return static_cast<int>(KeyCode::Comma);
    case SDLK_MINUS:
      return static_cast<int>(KeyCode::Minus);
    case SDLK_PERIOD:
      return static_cast<int>(KeyCode::Period);
    case SDLK_SLASH:
      return static_cast<int>(KeyCode::Slash);
    case SDLK_SEMICOLON:
      return static_cast<int>(KeyCode::Semicolon);
    case SDLK_EQUALS:
      return static_cast<int>(KeyCode::Equals);
    case SDLK_LEFTBRACKET:
      return static_cast<int>(KeyCode::LeftBracket);
    case SDLK_BACKSLASH:
      return static_cast<int>(KeyCode::Backslash);
    case SDLK_RIGHTBRACKET:
      return static_cast<int>(KeyCode::RightBracket);
    case SDLK_BACKQUOTE:
      return static_cast<int>(KeyCode::BackQuote);
    case SDLK_DELETE:
      return static_cast<int>(KeyCode::Delete);
    case SDLK_KP_0:
      return static_cast<int>(KeyCode::Keypad0);
    case SDLK_KP_1:
      return static_cast<int>(KeyCode::Keypad1);
    case SDLK_KP_2:
      return static_cast<int>(KeyCode::Keypad2);
    case SDLK_KP_3:
      return static_cast<int>(KeyCode::Keypad3);
    case SDLK_KP_4:
      return static_cast<int>(KeyCode::Keypad4);
    case SDLK_KP_5:
      return static_cast<int>(KeyCode::Keypad5);
    case SDLK_KP_6:
      return static_cast<int>(KeyCode::Keypad6);
    case SDLK_KP_7:
      return static_cast<int>(KeyCode::Keypad7);
    case SDLK_KP_8:
      return static_cast<int>(KeyCode::Keypad8);
    case SDLK_KP_9:
      return static_cast<int>(KeyCode::Keypad9);
    case SDLK_KP_PERIOD:
      return static_cast<int>(KeyCode::KeypadPeriod);
    case SDLK_KP_DIVIDE:
      return static_cast<int>(KeyCode::KeypadDivide);
    case SDLK_KP_MULTIPLY:
      return static_cast<int>(KeyCode::KeypadMultiply);
    case SDLK_KP_MINUS:
      return static_cast<int>(KeyCode::KeypadMinus);
    case SDLK_KP_PLUS:
      return static_cast<int>(KeyCode::KeypadPlus);
    case SDLK_KP_ENTER:
      return static_cast<int>(KeyCode::KeypadEnter);
    case SDLK_KP_EQUALS:
      return static_cast<int>(KeyCode::KeypadEquals);
    case SDLK_UP:
      return static_cast<int>(KeyCode::UpArrow);
    case SDLK_DOWN:
      return static_cast<int>(KeyCode::DownArrow);
    case SDLK_RIGHT:
      return static_cast<int>(KeyCode::RightArrow);
    case SDLK_LEFT:
      return static_cast<int>(KeyCode::LeftArrow);
    case SDLK_INSERT:
      return static_cast<int>(KeyCode::Insert);
    case SDLK_HOME:
      return static_cast<int>(KeyCode::Home);
    case SDLK_END:
      return static_cast<int>(KeyCode::End);
    case SDLK_PAGEUP:
      return static_cast<int>(KeyCode::PageUp);
    case SDLK_PAGEDOWN:
      return static_cast<int>(KeyCode::PageDown);
    case SDLK_NUMLOCKCLEAR:
      return static_cast<int>(KeyCode::Numlock);
    case SDLK_CAPSLOCK:
      return static_cast<int>(KeyCode::CapsLock);
    case SDLK_SCROLLLOCK:
      return static_cast<int>(KeyCode::ScrollLock);
    case SDLK_RSHIFT:
      return static_cast<int>(KeyCode::RightShift);
    case SDLK_LSHIFT:
      return static_cast<int>(KeyCode::LeftShift);
    case SDLK_RCTRL:
      return static_cast<int>(KeyCode::RightControl);
    case SDLK_LCTRL:
      return static_cast<int>(KeyCode::LeftControl);
    case SDLK_RALT:
      return static_cast<int>(KeyCode::RightAlt);
    case SDLK_LALT:
      return static_cast<int>(KeyCode::LeftAlt);
    default:
      break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<int>(KeyCode::F1) + (k - SDLK_F1);
  return 0;
}

int MapPadButton(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return 0;
    case SDL_CONTROLLER_BUTTON_B:
      return 1;
    case SDL_CONTROLLER_BUTTON_X:
      return 2;
    case SDL_CONTROLLER_BUTTON_Y:
      return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return 5;
    case SDL_CONTROLLER_BUTTON_BACK:
      return 6;
    case SDL_CONTROLLER_BUTTON_START:
      return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return 9;
    default:
      return -1;
  }
}

// Window coordinates (top-left, points) to pixels with a bottom-left origin.
Vector2 WindowToScreen(Uint32 windowId, int x, int y) {
  float sx = 1.0f, sy = 1.0f;
  if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
      sx = static_cast<float>(dw) / static_cast<float>(ww);
      sy = static_cast<float>(dh) / static_cast<float>(wh);
    }
  }
  return {static_cast<float>(x) * sx,
          static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

}  // namespace

struct InputSystemPads {
  // SDL handles by joystick instance id; game controllers and plain joysticks apart.
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  std::map<SDL_JoystickID, SDL_Joystick*> joysticks;
};

namespace {
InputSystem* g_input = nullptr;
InputSystemPads g_pads;
bool g_sdlStarted = false;
}  // namespace

InputSystem::State* CurrentInputState() {
  return g_input ? &g_input->state() : nullptr;
}

int InputSystem::EdgeFrame() {
  return Time::frameCount() + (inPhase_ ? 0 : 1);
}

InputSystem::InputSystem() : state_(std::make_unique<State>()) {
  g_input = this;
  const Uint32 wanted = SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
  if (SDL_InitSubSystem(wanted) == 0) {
    g_sdlStarted = true;
    state_->platform = true;
    // Fingers are routed as fingers; the pointer copy of the first finger is made here, so
    // SDL's own copies of touches as mouse events are ignored below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's back key comes to the game as Escape (menus go back with it) instead of
    // closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_GameControllerEventState(SDL_ENABLE);
    // Text events only while an input field has the focus.
    SDL_StopTextInput();
  } else {
    Log::Warning(std::string("Input: platform events unavailable (") + SDL_GetError() +
                 "); only simulated input works");
  }
}

InputSystem::~InputSystem() {
  for (auto& [id, c] : g_pads.controllers) SDL_GameControllerClose(c);
  for (auto& [id, j] : g_pads.joysticks) SDL_JoystickClose(j);
  g_pads.controllers.clear();
  g_pads.joysticks.clear();
  if (g_sdlStarted) {
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    g_sdlStarted = false;
  }
  if (g_input == this) g_input = nullptr;
  inPhase_ = false;
  VirtualInput::Reset();
}

bool InputSystem::platformEvents() const {
  return state_->platform;
}

int InputSystem::AddRawEventListener(std::function<void(const void*)> fn) {
  int id = state_->nextListener++;
  state_->rawListeners.emplace_back(id, std::move(fn));
  return id;
}

void InputSystem::RemoveRawEventListener(int id) {
  auto& l = state_->rawListeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

void InputSystem::Poll() {
  if (!state_->platform) return;
  State& s = *state_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    auto listeners = s.rawListeners;
    for (auto& [id, fn] : listeners) fn(&e);
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        if (Engine::Exists()) Engine::Get().Quit();
        break;
      // The phone puts the game in the background (a call, the home key); on desktop the window
      // is minimised. Keys and fingers held then never report their release.
      case SDL_APP_WILLENTERBACKGROUND:
        s.ReleaseAll();
        if (Engine::Exists()) Engine::Get().SetApplicationPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (Engine::Exists()) Engine::Get().SetApplicationPaused(false);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          s.ReleaseAll();
          if (Engine::Exists()) Engine::Get().SetApplicationPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                   e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          if (Engine::Exists()) Engine::Get().SetApplicationPaused(false);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          s.ReleaseAll();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        int code = MapKey(e.key.keysym.sym);
        if (!code) break;
        ev.type = InputEvent::Type::Key;
        ev.code = code;
        ev.down = e.type == SDL_KEYDOWN;
        s.queue.push_back(ev);
        break;
      }
      case SDL_TEXTINPUT:
        ev.type = InputEvent::Type::Text;
        ev.text = e.text.text;
        s.queue.push_back(ev);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        ev.type = InputEvent::Type::MouseMove;
        ev.position = WindowToScreen(e.motion.windowID, e.motion.x, e.motion.y);
        ev.hasPosition = true;
        s.queue.push_back(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                : e.button.button == SDL_BUTTON_RIGHT  ? 1
                : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
        if (b < 0) break;
        ev.type = InputEvent::Type::MouseButton;
        ev.code = b;
        ev.down = e.type == SDL_MOUSEBUTTONDOWN;
        ev.position = WindowToScreen(e.button.windowID, e.button.x, e.button.y);
        ev.hasPosition = true;
        s.queue.push_back(ev);
        break;
      }
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        ev.type = InputEvent::Type::Scroll;
        ev.value = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ev.value = -ev.value;
        s.queue.push_back(ev);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        ev.type = InputEvent::Type::Touch;
        ev.device = static_cast<int64_t>(e.tfinger.fingerId);
        ev.phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                            : TouchPhase::Moved;
        ev.position = {e.tfinger.x * static_cast<float>(Screen::width()),
                       (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
        ev.value = e.tfinger.pressure;
        s.queue.push_back(ev);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
          SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
          if (g_pads.controllers.count(id)) {
            SDL_GameControllerClose(c);
          } else {
            g_pads.controllers[id] = c;
            if (auto it = g_pads.joysticks.find(id); it != g_pads.joysticks.end()) {
              SDL_JoystickClose(it->second);
              g_pads.joysticks.erase(it);
            } else {
              s.pads++;
            }
            Log::Info(std::string("Input: gamepad connected: ") +
                      (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed"));
          }
        }
        break;
      case SDL_JOYDEVICEADDED:
        // Pads without a controller mapping still drive the stick axes and buttons.
        if (!SDL_IsGameController(e.jdevice.which)) {
          if (SDL_Joystick* j = SDL_JoystickOpen(e.jdevice.which)) {
            SDL_JoystickID id = SDL_JoystickInstanceID(j);
            if (g_pads.joysticks.count(id) || g_pads.controllers.count(id)) {
              SDL_JoystickClose(j);
            } else {
              g_pads.joysticks[id] = j;
              s.pads++;
            }
          }
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_JOYDEVICEREMOVED: {
        SDL_JoystickID id =
            e.type == SDL_CONTROLLERDEVICEREMOVED ? e.cdevice.which : e.jdevice.which;
        bool had = false;
        if (auto it = g_pads.controllers.find(id); it != g_pads.controllers.end()) {
          SDL_GameControllerClose(it->second);
          g_pads.controllers.erase(it);
          had = true;
        }
        if (auto it = g_pads.joysticks.find(id); it != g_pads.joysticks.end()) {
          SDL_JoystickClose(it->second);
          g_pads.joysticks.erase(it);
          had = true;
        }
        if (had) {
          s.pads = std::max(0, s.pads - 1);
          ev.type = InputEvent::Type::PadRemoved;
          ev.device = id;
          s.queue.push_back(ev);
        }
        break;
      }
      case SDL_CONTROLLERAXISMOTION:
        if (!g_pads.controllers.count(e.caxis.which)) break;
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
          break;
        ev.type = InputEvent::Type::PadAxis;
        ev.code = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
        ev.value = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        ev.device = e.caxis.which;
        s.queue.push_back(ev);
        break;
      case SDL_JOYAXISMOTION:
        if (!g_pads.joysticks.count(e.jaxis.which) || e.jaxis.axis > 1) break;
        ev.type = InputEvent::Type::PadAxis;
        ev.code = e.jaxis.axis;
        ev.value = std::clamp(static_cast<float>(e.jaxis.value) / 32767.0f, -1.0f, 1.0f);
        ev.device = e.jaxis.which;
        s.queue.push_back(ev);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        if (!g_pads.controllers.count(e.cbutton.which)) break;
        int b = MapPadButton(e.cbutton.button);
        if (b < 0) break;
        ev.type = InputEvent::Type::Key;
        ev.code = static_cast<int>(KeyCode::JoystickButton0) + b;
        ev.down = e.type == SDL_CONTROLLERBUTTONDOWN;
        s.queue.push_back(ev);
        break;
      }
      case SDL_JOYBUTTONDOWN:
      case SDL_JOYBUTTONUP:
        if (!g_pads.joysticks.count(e.jbutton.which) || e.jbutton.button > 9) break;
        ev.type = InputEvent::Type::Key;
        ev.code = static_cast<int>(KeyCode::JoystickButton0) + e.jbutton.button;
        ev.down = e.type == SDL_JOYBUTTONDOWN;
        s.queue.push_back(ev);
        break;
      default:
        break;
    }
  }
}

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
    if (f.ended) {
      if (s.primaryFinger == it->first) s.primaryFinger = -1;
      it = s.fingers.erase(it);
      continue;
    }
    f.began = false;
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = {};
    ++it;
  }

  Poll();
  Process();

  // Keys ease the named axes; sticks are read as they are.
  float dt = Time::unscaledDeltaTime();
  auto ease = [dt](float value, float target) {
    constexpr float kRate = 3.0f;
    if (target != 0.0f) {
      if (value != 0.0f && (value > 0.0f) != (target > 0.0f)) value = 0.0f;  // snap on reversal
      return Mathf::MoveTowards(value, target, kRate * dt);
    }
    return Mathf::MoveTowards(value, 0.0f, kRate * dt);
  };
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

  if (!uiEndsInputPhase) inPhase_ = false;
}

void InputSystem::Process() {
  State& s = *state_;
  // Apply may queue nothing new, but copy in case a listener simulates while we run.
  std::vector<InputEvent> events;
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
  padSticks.clear();
  smoothH = smoothV = 0;
  overrides.clear();
  captured.clear();
  queue.clear();
}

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
      if (mouseSeen && !mouseFromTouch) mouseDelta += e.position - mousePos;
      mousePos = e.position;
      mouseSeen = true;
      mouseFromTouch = false;
      break;
    case InputEvent::Type::MouseButton: {
      if (e.code < 0 || e.code > 2) break;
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
        if (b == 0 && e.phase == TouchPhase::Canceled) mouseCanceled = true;
      }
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
      f.touch.deltaPosition += e.position - f.touch.position;
      f.touch.position = e.position;
      if (e.phase == TouchPhase::Moved) {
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
      Vector2& st = padSticks[e.device];
      if (e.code == 0)
        st.x = e.value;
      else
        st.y = e.value;
      break;
    }
    case InputEvent::Type::PadRemoved:
      padSticks.erase(e.device);
      break;
    case InputEvent::Type::PadAdded:
      break;
  }
}

}  // namespace bs
