// The desktop window backend on SDL2: the only file of the game that includes SDL. It makes the
// window with an OpenGL ES 3.0 context (EGL through SDL, as phones have it; Mesa's software
// driver runs it on SDL's offscreen video driver with no display at all), pumps SDL's events
// and turns them into our own, and opens and closes gamepads as they come and go.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace bs {

namespace {

// Turns an SDL key symbol into a KeyCode number, or 0 (KeyCode::None) for a key the game has no
// code for; Translate drops the zeros. The result is a plain int, so a key added here also needs
// its KeyCode entry, below kKeyCodeCount.
int MapKey(SDL_Keycode k) {
  // SDL's symbols for letters and digits are their ASCII values, and KeyCode uses the same
  // numbers, so they pass through unchanged: 'a' is 97 and KeyCode::A is 97, '5' is 53 and
  // KeyCode::Alpha5 is 53. SDL reports the lower-case letter even with shift held, so capitals
  // need no case.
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
  // F1 to F12 run without gaps in both numberings, so the distance from F1 carries over: F5 is 4
  // past SDLK_F1 and becomes 282 + 4 = 286. F13 and above fall through to 0.
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<int>(KeyCode::F1) + (k - SDLK_F1);
  return 0;
}

// Renumbers SDL's controller buttons into the codes a GamepadButton event carries. The two orders
// differ after the first four (SDL counts back as 4, here it is 6), so the value can't be passed
// through. Buttons with no code here, such as the guide button, give -1 and the caller drops them.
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
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return 10;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return 11;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return 12;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return 13;
    default:
      return -1;
  }
}

// EGL through SDL wants a private runtime folder; tests and CI often have none.
void EnsureRuntimeDir() {
  const char* d = std::getenv("XDG_RUNTIME_DIR");
  struct stat st;
  if (d && *d && stat(d, &st) == 0 && S_ISDIR(st.st_mode)) return;
  std::string dir = "/tmp/buildsite-runtime-" + std::to_string(getuid());
  mkdir(dir.c_str(), 0700);
  chmod(dir.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

// The SDL side of PlatformBackend. The constructor starts SDL's video and gamepad parts,
// OpenWindow makes the window and context later, and PollEvents feeds each SDL event through
// Translate. video_ and pads_ record which parts started, and the other methods and the destructor
// go by them.
class SdlPlatform final : public PlatformBackend {
 public:
  // The environment and hints have to be set before SDL_InitSubSystem, because SDL picks its video
  // driver during that call. A failure does not throw: the object stays usable, with no window and
  // no device events.
  explicit SdlPlatform(const EngineOptions& o) : size_{o.windowWidth, o.windowHeight} {
    EnsureRuntimeDir();
    // Screenshots and picture tests draw offscreen unless a driver is named (x11 under Xvfb).
    if (o.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Fingers are routed as fingers; the input system makes the pointer copy of the first
    // finger itself, so SDL's own mouse copies of touches are not wanted.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's back key comes to the game as Escape (menus go back with it) instead of
    // closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      // Kept for OpenWindow, which may be called much later, when SDL_GetError could already hold
      // a different message.
      videoError_ = std::string("SDL video: ") + SDL_GetError();
      Log::Warning("Platform: " + videoError_ + "; no window and no device events");
      return;
    }
    video_ = true;
    // Gamepads are optional. If they fail to start, pads_ stays false and the window, keys and
    // pointer work as usual.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0) {
      pads_ = true;
      // Asks SDL to queue joystick and controller changes as events; this backend reads pads from
      // the event queue and never polls their state.
      SDL_JoystickEventState(SDL_ENABLE);
      SDL_GameControllerEventState(SDL_ENABLE);
    } else {
      Log::Warning(std::string("Platform: no gamepads (SDL: ") + SDL_GetError() + ")");
    }
    // Text events only while an input field has the focus.
    SDL_StopTextInput();
  }

  // Tears down in the reverse order of use: window and context first, then the open pads, then the
  // SDL subsystems they all depend on. Closing a pad or window after its subsystem has quit would
  // use handles SDL has already given up.
  ~SdlPlatform() override {
    CloseWindow();
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    for (auto& [id, j] : joysticks_) SDL_JoystickClose(j);
    controllers_.clear();
    joysticks_.clear();
    // SDL counts the starts of each subsystem, so only those this object started are quit, each
    // once.
    if (pads_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool headless() const override { return false; }
  // SDL's video part brings its event queue up with it, so the one flag answers for both.
  bool eventsAvailable() const override { return video_; }

  bool OpenWindow(const EngineOptions& o, std::string* error) override {
    if (!video_) {
      *error = videoError_;
      return false;
    }
    // A second call while the window is open succeeds and changes nothing; the new options are not
    // applied. To apply them, call CloseWindow first.
    if (window_) return true;
    // The GL attributes must be set before SDL_CreateWindow, since SDL uses them to choose the
    // window's pixel format as well as the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With ALLOW_HIGHDPI the drawn surface can have more pixels than the window has points, which
    // is why drawableSize and WindowToSurface ask SDL for both sizes.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(o.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, o.windowWidth), std::max(1, o.windowHeight), flags);
    if (!window_) {
      *error = std::string("cannot create the window: ") + SDL_GetError();
      return false;
    }
    ctx_ = SDL_GL_CreateContext(window_);
    if (!ctx_) {
      *error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
      // The error text is taken before this call, as the clean-up may itself change SDL's error.
      // Closing the window leaves hasWindow false, so a later OpenWindow starts afresh instead of
      // returning early with a window that has no context.
      CloseWindow();
      return false;
    }
    SDL_GL_MakeCurrent(window_, ctx_);
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Warns only when SDL fell back to the offscreen driver by itself. When the options or the
    // user's environment asked for "offscreen" by name, drawing unseen is what was wanted.
    if (offscreen && !(asked && std::strcmp(asked, "offscreen") == 0))
      Log::Warning("No display found: the game draws offscreen and nothing will be shown");
    // Wait for the display in a real window; offscreen frames have nothing to wait for.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    return true;
  }

  // May be called at any time and more than once: the handles are nulled, so a repeat does
  // nothing. The context goes before the window it was made for. SDL itself keeps running, so
  // events still arrive and OpenWindow can be called again.
  void CloseWindow() override {
    if (ctx_) SDL_GL_DeleteContext(ctx_);
    ctx_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  bool hasWindow() const override { return window_ != nullptr; }
  void MakeContextCurrent() override {
    if (window_ && ctx_) SDL_GL_MakeCurrent(window_, ctx_);
  }
  void SwapWindow() override {
    if (window_) SDL_GL_SwapWindow(window_);
  }
  std::string videoDriver() const override {
    // Without video there is no current driver to ask about, and SDL may also return null; both
    // cases read "none".
    const char* d = video_ ? SDL_GetCurrentVideoDriver() : nullptr;
    return d ? d : "none";
  }
  SurfaceSize drawableSize() const override {
    // Until a window exists this is the size the options asked for; afterwards it follows the real
    // window, so it changes when the player resizes it.
    if (!window_) return size_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
  }

  void SetTextInput(bool on) override {
    // The wish is remembered even when video never started, so textInput() gives back what was
    // last set.
    textInput_ = on;
    if (!video_) return;
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  bool textInput() const override { return textInput_; }

  void PollEvents(std::vector<PlatformEvent>& out) override;

 private:
  // Window coordinates (top-left origin, in points) to drawn pixels with a bottom-left origin.
  Vector2 WindowToSurface(int x, int y) const {
    // The scale stays 1 when there is no window or when either size is zero, which avoids a
    // division by zero.
    float sx = 1.0f, sy = 1.0f;
    SurfaceSize d = drawableSize();
    if (window_) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      if (ww > 0 && wh > 0 && d.width > 0 && d.height > 0) {
        sx = static_cast<float>(d.width) / static_cast<float>(ww);
        sy = static_cast<float>(d.height) / static_cast<float>(wh);
      }
    }
    // Scales points to pixels and turns y over. With an 800x600 window drawn at 1600x1200, the
    // mouse at (100, 50) becomes x = 100 * 2 = 200 and y = 1200 - 50 * 2 = 1100, close to the top
    // because y now counts up from the bottom.
    return {static_cast<float>(x) * sx, static_cast<float>(d.height) - static_cast<float>(y) * sy};
  }
  void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);
  void PadAdded(int deviceIndex, bool controller, std::vector<PlatformEvent>& out);
  void PadRemoved(SDL_JoystickID id, std::vector<PlatformEvent>& out);

  // The size from the options; drawableSize uses it only while there is no window.
  SurfaceSize size_;
  bool video_ = false, pads_ = false, textInput_ = false;
  std::string videoError_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext ctx_ = nullptr;
  // Open pads by joystick instance id: game controllers and plain joysticks apart.
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  // A pad is held in one of the two maps, never left in both. Translate uses that to decide which
  // of SDL's two event families to believe for it.
  std::map<SDL_JoystickID, SDL_Joystick*> joysticks_;
  std::map<SDL_JoystickID, uint8_t> hats_;  // the last hat position of each plain joystick
};

// Empties SDL's queue into out without clearing what is already there. One SDL event may add no
// event, one or several.
void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  if (!video_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e, out);
}

// Opens a newly connected pad and reports it once. SDL can announce the same pad both as a
// joystick and as a controller, so this runs for either and sorts out the overlap. The index is
// only SDL's position in the current device list; the instance id read after opening is what later
// events and GamepadRemoved carry.
void SdlPlatform::PadAdded(int index, bool controller, std::vector<PlatformEvent>& out) {
  SDL_JoystickID id = -1;
  const char* name = nullptr;
  if (controller) {
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts the opens of a device, so opening one that is already held returns the same pad
    // with one more reference. Closing it here gives back just that extra reference.
    if (controllers_.count(id)) {
      SDL_GameControllerClose(c);
      return;
    }
    controllers_[id] = c;
    name = SDL_GameControllerName(c);
    Log::Info(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
    // The same pad may have come first as a plain joystick: it is one pad, now mapped.
    if (auto it = joysticks_.find(id); it != joysticks_.end()) {
      // The controller opened above holds its own reference to the device, so closing the joystick
      // handle doesn't disconnect it. No second GamepadAdded is sent: the pad was already reported
      // under this id when it came as a plain joystick.
      SDL_JoystickClose(it->second);
      joysticks_.erase(it);
      return;
    }
  } else {
    // Pads without a controller mapping still drive the stick axes and buttons.
    if (SDL_IsGameController(index)) return;
    SDL_Joystick* j = SDL_JoystickOpen(index);
    if (!j) return;
    id = SDL_JoystickInstanceID(j);
    if (joysticks_.count(id) || controllers_.count(id)) {
      SDL_JoystickClose(j);
      return;
    }
    joysticks_[id] = j;
    name = SDL_JoystickName(j);
  }
  PlatformEvent ev = PlatformEvent::Of(PlatformEvent::Type::GamepadAdded);
  ev.device = id;
  // SDL may have no name for a pad, and a std::string can't be built from null, so the text is
  // then empty.
  ev.text = name ? name : "";
  out.push_back(ev);
}

// SDL sends both a controller and a joystick removal for a mapped pad. The first call finds the
// entry, closes it and reports it; the second finds nothing and stays silent, so the game gets one
// GamepadRemoved per pad.
void SdlPlatform::PadRemoved(SDL_JoystickID id, std::vector<PlatformEvent>& out) {
  bool had = false;
  if (auto it = controllers_.find(id); it != controllers_.end()) {
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    had = true;
  }
  if (auto it = joysticks_.find(id); it != joysticks_.end()) {
    SDL_JoystickClose(it->second);
    joysticks_.erase(it);
    hats_.erase(id);
    had = true;
  }
  if (!had) return;
  PlatformEvent ev = PlatformEvent::Of(PlatformEvent::Type::GamepadRemoved);
  ev.device = id;
  out.push_back(ev);
}

// Turns one SDL event into the game's own events, appended to out in the order SDL gave them.
// Event kinds, keys and buttons without a counterpart are dropped here. Positions leave as
// drawn-surface pixels with y up.
void SdlPlatform::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  using T = PlatformEvent::Type;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(PlatformEvent::Of(T::Quit));
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      out.push_back(PlatformEvent::Of(T::Background));
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back(PlatformEvent::Of(T::Foreground));
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          out.push_back(PlatformEvent::Of(T::Minimized));
          break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximising counts as coming back too, since a window can go from minimised straight to
        // maximised, and PlatformSystem unpauses on Restored. So Restored can also come without a
        // Minimized before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
          out.push_back(PlatformEvent::Of(T::Restored));
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back(PlatformEvent::Of(T::FocusLost));
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(PlatformEvent::Of(T::FocusGained));
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      int code = MapKey(e.key.keysym.sym);
      // 0 means MapKey has no code for this key.
      if (!code) break;
      PlatformEvent ev = PlatformEvent::KeyEvent(static_cast<KeyCode>(code), e.type == SDL_KEYDOWN);
      ev.repeat = e.key.repeat != 0;
      out.push_back(ev);
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back(PlatformEvent::TextEvent(e.text.text));
      break;
    case SDL_MOUSEMOTION:
      // Mouse events that SDL makes up from touches are skipped here and in the button and wheel
      // cases below. The finger itself arrives as a touch event, so it would otherwise be counted
      // twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      out.push_back(
          PlatformEvent::Pointer(T::PointerMove, WindowToSurface(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers the buttons left 1, middle 2, right 3; the game uses left 0, right 1, middle
      // 2, the order of KeyCode's Mouse0 to Mouse2. Side buttons give -1 and are dropped.
      int b = e.button.button == SDL_BUTTON_LEFT     ? 0
              : e.button.button == SDL_BUTTON_RIGHT  ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                     : -1;
      if (b < 0) break;
      out.push_back(PlatformEvent::Pointer(T::PointerButton,
                                           WindowToSurface(e.button.x, e.button.y), b,
                                           e.type == SDL_MOUSEBUTTONDOWN));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      PlatformEvent ev = PlatformEvent::Of(T::Scroll);
      // Smooth wheels and touchpads move by parts of a notch. A quarter notch has preciseY 0.25
      // while the whole-number y may still be 0, so the precise value wins and y serves when it is
      // zero.
      ev.value = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      // With a flipped ("natural") scroll direction SDL delivers the values reversed; negating
      // them keeps positive as away from the player.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ev.value = -ev.value;
      out.push_back(ev);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives fingers as fractions of the window, top-left origin.
      SurfaceSize d = drawableSize();
      // On a 1000x500 surface a finger at (0.25, 0.1) lands at x = 0.25 * 1000 = 250 and y = 0.9 *
      // 500 = 450, near the top. Being fractions, fingers need no point-to-pixel scale, unlike the
      // mouse.
      Vector2 at{e.tfinger.x * static_cast<float>(d.width),
                 (1.0f - e.tfinger.y) * static_cast<float>(d.height)};
      T t = e.type == SDL_FINGERDOWN ? T::TouchDown
            : e.type == SDL_FINGERUP ? T::TouchUp
                                     : T::TouchMove;
      out.push_back(PlatformEvent::Finger(t, static_cast<int64_t>(e.tfinger.fingerId), at,
                                          e.tfinger.pressure));
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // In the two "added" events, which is a device index; in the "removed" and input events it
      // is the instance id. The two must not be mixed, as PadAdded opens by index and the maps are
      // keyed by id.
      PadAdded(e.cdevice.which, true, out);
      break;
    case SDL_JOYDEVICEADDED:
      PadAdded(e.jdevice.which, false, out);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      PadRemoved(e.cdevice.which, out);
      break;
    case SDL_JOYDEVICEREMOVED:
      PadRemoved(e.jdevice.which, out);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // Only pads opened as controllers are read through controller events.
      if (!controllers_.count(e.caxis.which)) break;
      int code = -1;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
          code = 0;
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          code = 1;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
          code = 2;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          code = 3;
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          code = 4;
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          code = 5;
          break;
        default:
          break;
      }
      if (code < 0) break;
      PlatformEvent ev = PlatformEvent::Of(T::GamepadAxis);
      ev.code = code;
      // The raw range is lopsided, -32768 to 32767. Full left gives -32768 / 32767, slightly below
      // -1, and the clamp brings it to exactly -1. Triggers run from 0 to 32767, so they come out
      // as 0 to 1.
      ev.value = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      ev.device = e.caxis.which;
      out.push_back(ev);
      break;
    }
    case SDL_JOYAXISMOTION: {
      // SDL also sends raw joystick events for pads opened as controllers; the map check drops
      // those so a stick isn't reported twice. Without a mapping only axes 0 and 1 are used, taken
      // as the left stick's x and y.
      if (!joysticks_.count(e.jaxis.which) || e.jaxis.axis > 1) break;
      PlatformEvent ev = PlatformEvent::Of(T::GamepadAxis);
      ev.code = e.jaxis.axis;
      ev.value = std::clamp(static_cast<float>(e.jaxis.value) / 32767.0f, -1.0f, 1.0f);
      ev.device = e.jaxis.which;
      out.push_back(ev);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (!controllers_.count(e.cbutton.which)) break;
      int b = MapPadButton(e.cbutton.button);
      if (b < 0) break;
      PlatformEvent ev = PlatformEvent::Of(T::GamepadButton);
      ev.code = b;
      ev.down = e.type == SDL_CONTROLLERBUTTONDOWN;
      ev.device = e.cbutton.which;
      out.push_back(ev);
      break;
    }
    case SDL_JOYHATMOTION: {
      // A plain joystick's hat is its d-pad: each direction that changed is a button.
      if (!joysticks_.count(e.jhat.which) || e.jhat.hat != 0) break;
      // A joystick's first hat event creates its entry as 0, which is SDL's centred position, so
      // the first press counts as a change.
      uint8_t& was = hats_[e.jhat.which];
      const uint8_t bits[4] = {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT};
      for (int i = 0; i < 4; ++i) {
        bool now = (e.jhat.value & bits[i]) != 0;
        // A diagonal is two bits set together, so each direction is compared alone. Going from up
        // to up-right leaves the up bit as it was and sends only code 13 pressed; going back to
        // centre then sends 10 and 13 released.
        if (now == ((was & bits[i]) != 0)) continue;
        PlatformEvent ev = PlatformEvent::Of(T::GamepadButton);
        ev.code = 10 + i;
        ev.down = now;
        ev.device = e.jhat.which;
        out.push_back(ev);
      }
      // Updated after the loop, because was refers to the stored position that every direction has
      // to be compared with.
      was = e.jhat.value;
      break;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      // Raw button numbers are passed on as they are, with no mapping to say which button sits
      // where. Stopping at 9 keeps them clear of codes 10 to 13, which belong to the d-pad.
      if (!joysticks_.count(e.jbutton.which) || e.jbutton.button > 9) break;
      PlatformEvent ev = PlatformEvent::Of(T::GamepadButton);
      ev.code = e.jbutton.button;
      ev.down = e.type == SDL_JOYBUTTONDOWN;
      ev.device = e.jbutton.which;
      out.push_back(ev);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Making the backend already starts SDL, but opens no window; that waits for OpenWindow. The
// result is never null, even when SDL's video fails: eventsAvailable then returns false.
std::shared_ptr<PlatformBackend> MakeWindowPlatform(const EngineOptions& options) {
  return std::make_shared<SdlPlatform>(options);
}

}  // namespace bs
