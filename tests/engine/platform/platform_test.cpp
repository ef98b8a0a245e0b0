// The platform layer: the headless backend starts nothing of SDL and plays injected events; the
// platform system turns quit and background/foreground into engine calls; the SDL backend turns
// SDL's events into ours (this is the one test program that speaks SDL, to feed that backend).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace bs {
namespace {

using T = PlatformEvent::Type;

class PlatformTest : public test::EngineTest {
 protected:
  // GetSystem brings a system up when it is first asked for, which is why some tests call it and
  // drop the result. FindSystem only looks.
  PlatformSystem& Platform() { return engine->GetSystem<PlatformSystem>(); }
};

TEST_F(PlatformTest, HeadlessEngineWithEverySystemStartsNoSdl) {
  // An argument of 0 asks for the mask of all SDL parts that are running. Checked first so that
  // SDL left up by an earlier test in this process is not blamed on the engine.
  ASSERT_EQ(SDL_WasInit(0), 0u);
  engine->GetSystem<InputSystem>();
  engine->GetSystem<UISystem>();
  auto& render = engine->GetSystem<RenderSystem>();
  engine->GetSystem<AudioSystem>();
  EXPECT_TRUE(Platform().headless());
  EXPECT_TRUE(render.isNull());
  Input::StartTextInput();
  Platform().Inject(PlatformEvent::KeyEvent(KeyCode::A, true));
  Platform().Inject(PlatformEvent::Finger(T::TouchDown, 1, {10, 10}));
  // The events play in the first of these frames. No release follows, so the key still counts as
  // held after the third.
  engine->RunFrames(3);
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Platform().backend()->textInput());
  Input::StopTextInput();
  EXPECT_FALSE(Platform().backend()->textInput());
  EXPECT_EQ(SDL_WasInit(0), 0u) << "a headless run must not start any part of SDL";
  // Shutting the engine down must not start SDL either, so the mask is read once more afterwards.
  engine.reset();
  EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST_F(PlatformTest, InjectedEventsComeInTheNextFrameOnceAndInOrder) {
  PlatformSystem& p = Platform();
  p.Inject(PlatformEvent::KeyEvent(KeyCode::B, true));
  p.Inject(PlatformEvent::TextEvent("b"));
  // Inject only queues. events() holds what the latest frame took in, so it is empty before the
  // first frame and again after one that brought nothing new.
  EXPECT_TRUE(p.events().empty());
  Frame();
  ASSERT_EQ(p.events().size(), 2u);
  EXPECT_EQ(p.events()[0].type, T::Key);
  EXPECT_EQ(p.events()[0].code, static_cast<int>(KeyCode::B));
  EXPECT_EQ(p.events()[1].type, T::Text);
  Frame();
  EXPECT_TRUE(p.events().empty());
}

TEST_F(PlatformTest, QuitAndGoingAwayReachTheEngineWithoutAnInputSystem) {
  PlatformSystem& p = Platform();
  // Looks without creating, so the rest of the test shows that the platform system handles pause
  // and quit by itself.
  ASSERT_EQ(engine->FindSystem<InputSystem>(), nullptr);
  struct Case {
    T type;
    bool paused;
  };
  // The rows form one sequence, each starting from the state the last one left. Losing focus does
  // not pause, and gaining focus does not end the pause of a minimised window; only Restored does.
  const Case cases[] = {{T::Background, true},  {T::Foreground, false}, {T::Minimized, true},
                        {T::Restored, false},   {T::FocusLost, false},  {T::Minimized, true},
                        {T::FocusGained, true}, {T::Restored, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    p.Inject(PlatformEvent::Of(c.type));
    Frame();
    EXPECT_EQ(engine->applicationPaused(), c.paused);
  }
  // None of the pausing events above may have counted as a wish to quit.
  EXPECT_FALSE(engine->quitRequested());
  EXPECT_FALSE(p.closeRequested());
  p.Inject(PlatformEvent::Of(T::Quit));
  Frame();
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_TRUE(p.closeRequested());
}

TEST_F(PlatformTest, FocusLossLetsGoOfHeldKeysWithoutPausing) {
  engine->GetSystem<InputSystem>();
  Platform().Inject(PlatformEvent::KeyEvent(KeyCode::UpArrow, true));
  Frame();
  ASSERT_TRUE(Input::GetKey(KeyCode::UpArrow));
  Platform().Inject(PlatformEvent::Of(T::FocusLost));
  Frame();
  // No key-up was injected: the release comes from the loss of focus, and the game sees it as an
  // ordinary key-up in that frame.
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
  EXPECT_FALSE(engine->applicationPaused());
}

// --- The SDL backend ------------------------------------------------------------------------
// Events are pushed into SDL's queue, as a window would deliver them (offscreen windows never
// get focus); the backend has no window, so it maps onto the 1280x720 the options ask for.

class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log = std::make_unique<LogCapture>();
    EngineOptions o;
    o.headless = false;
    o.offscreen = true;
    backend = MakeWindowPlatform(o);
    ASSERT_FALSE(backend->headless());
    // A skip in SetUp keeps the test body from running, but TearDown still runs.
    if (!backend->eventsAvailable()) GTEST_SKIP() << "SDL cannot start on this machine";
    // Starting SDL can leave events of its own in the queue. They are dropped so that a poll
    // returns only what the test pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    // The backend goes first, so the log capture is still in place while it shuts down.
    backend.reset();
    log.reset();
  }
  // SDL copies the event and returns 1 when it was queued, 0 when it was filtered out. ASSERT
  // needs a function that returns void, so this cannot be folded into PollOne.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  std::vector<PlatformEvent> Poll() {
    std::vector<PlatformEvent> out;
    backend->PollEvents(out);
    return out;
  }
  std::vector<PlatformEvent> PollOne(SDL_Event e) {
    Push(e);
    return Poll();
  }
  std::unique_ptr<LogCapture> log;
  std::shared_ptr<PlatformBackend> backend;
};

TEST_F(SdlPlatformTest, KeysMapToTheCodesSceneFilesName) {
  struct Case {
    SDL_Keycode sym;
    int code;  // 0: not a key the game knows, dropped
  };
  // Letters and digits keep their character codes, such as 97 for a. SDL gives keys without a
  // character, such as the arrows, very large numbers, so those need a real mapping: SDLK_UP must
  // become 273. Escape and the back key share 27.
  const Case cases[] = {
      {SDLK_LSHIFT, 304}, {SDLK_RSHIFT, 303}, {SDLK_a, 97},         {SDLK_z, 122},
      {SDLK_1, 49},       {SDLK_UP, 273},     {SDLK_LEFT, 276},     {SDLK_SPACE, 32},
      {SDLK_ESCAPE, 27},  {SDLK_AC_BACK, 27}, {SDLK_RETURN, 13},    {SDLK_BACKSPACE, 8},
      {SDLK_F1, 282},     {SDLK_F12, 293},    {SDLK_KP_ENTER, 271}, {SDLK_KP_0, 256},
      {SDLK_LCTRL, 306},  {SDLK_MENU, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    // Zeroed, so the repeat flag is off and the check on it below means something.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.sym;
    auto down = PollOne(e);
    e.type = SDL_KEYUP;
    auto up = PollOne(e);
    // An unknown key is dropped on the way down and on the way up, so no release arrives without
    // its press.
    if (c.code == 0) {
      EXPECT_TRUE(down.empty());
      EXPECT_TRUE(up.empty());
      // Both lists are empty here, and the checks below index into them.
      continue;
    }
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(down[0].type, T::Key);
    EXPECT_EQ(down[0].code, c.code);
    EXPECT_TRUE(down[0].down);
    EXPECT_FALSE(down[0].repeat);
    EXPECT_EQ(up[0].code, c.code);
    EXPECT_FALSE(up[0].down);
  }
  SDL_Event rep{};
  rep.type = SDL_KEYDOWN;
  rep.key.keysym.sym = SDLK_w;
  // A held key's repeats are passed on with a mark, not swallowed.
  rep.key.repeat = 1;
  auto r = PollOne(rep);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0].repeat);
}

TEST_F(SdlPlatformTest, MouseAndFingersArePixelsWithABottomLeftOrigin) {
  SDL_Event b{};
  b.type = SDL_MOUSEBUTTONDOWN;
  b.button.button = SDL_BUTTON_LEFT;
  b.button.x = 100;
  b.button.y = 50;
  auto press = PollOne(b);
  ASSERT_EQ(press.size(), 1u);
  EXPECT_EQ(press[0].type, T::PointerButton);
  EXPECT_EQ(press[0].code, 0);
  EXPECT_TRUE(press[0].down);
  EXPECT_FLOAT_EQ(press[0].position.x, 100.0f);
  // SDL counts y downwards from the top and the engine upwards from the bottom: 720 - 50 = 670.
  EXPECT_FLOAT_EQ(press[0].position.y, 720.0f - 50.0f);

  b.type = SDL_MOUSEBUTTONUP;
  b.button.button = SDL_BUTTON_RIGHT;
  auto release = PollOne(b);
  ASSERT_EQ(release.size(), 1u);
  // SDL numbers left, middle and right 1, 2 and 3. The engine has left 0 and right 1, so
  // subtracting one would not do.
  EXPECT_EQ(release[0].code, 1);
  EXPECT_FALSE(release[0].down);

  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 130;
  m.motion.y = 30;
  auto move = PollOne(m);
  ASSERT_EQ(move.size(), 1u);
  EXPECT_EQ(move[0].type, T::PointerMove);
  EXPECT_FLOAT_EQ(move[0].position.y, 690.0f);
  // The mouse copy SDL makes of a finger is not a second pointer.
  m.motion.which = SDL_TOUCH_MOUSEID;
  // Without this filter one finger would act as both a touch and a mouse.
  EXPECT_TRUE(PollOne(m).empty());

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  // SDL gives finger positions as fractions of the window: 0.25 · 1280 = 320 across, and (1 - 0.5)
  // · 720 = 360 up.
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.5f;
  f.tfinger.pressure = 0.5f;
  auto finger = PollOne(f);
  ASSERT_EQ(finger.size(), 1u);
  EXPECT_EQ(finger[0].type, T::TouchDown);
  EXPECT_EQ(finger[0].device, 77);
  EXPECT_FLOAT_EQ(finger[0].position.x, 320.0f);
  EXPECT_FLOAT_EQ(finger[0].position.y, 360.0f);
  EXPECT_FLOAT_EQ(finger[0].value, 0.5f);
  f.type = SDL_FINGERMOTION;
  // Half-way up reads the same with and without the flip of y. A quarter from the top tells them
  // apart: 540 when flipped, 180 when not.
  f.tfinger.y = 0.25f;
  auto moved = PollOne(f);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].type, T::TouchMove);
  EXPECT_FLOAT_EQ(moved[0].position.y, 540.0f);
  f.type = SDL_FINGERUP;
  auto lifted = PollOne(f);
  ASSERT_EQ(lifted.size(), 1u);
  EXPECT_EQ(lifted[0].type, T::TouchUp);
}

TEST_F(SdlPlatformTest, WheelNotchesPointAwayFromThePlayerEvenWhenFlipped) {
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  // preciseY is still zero here, so the value has to come from the whole notches.
  w.wheel.y = -2;
  w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  auto normal = PollOne(w);
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(normal[0].type, T::Scroll);
  EXPECT_FLOAT_EQ(normal[0].value, -2.0f);
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  // y still holds -2 from before. The result of 1.5 shows that the precise value wins over it and
  // that the flipped direction turns its sign.
  w.wheel.preciseY = -1.5f;
  auto flipped = PollOne(w);
  ASSERT_EQ(flipped.size(), 1u);
  EXPECT_FLOAT_EQ(flipped[0].value, 1.5f);
}

TEST_F(SdlPlatformTest, WindowAndAppEventsBecomeOurs) {
  struct Case {
    Uint32 type;
    Uint8 windowEvent;
    T expected;
  };
  // Rows that are not window events carry 0 as their second value. A maximised window counts as
  // Restored, so two SDL events share one type.
  const Case cases[] = {
      {SDL_QUIT, 0, T::Quit},
      {SDL_APP_WILLENTERBACKGROUND, 0, T::Background},
      {SDL_APP_DIDENTERFOREGROUND, 0, T::Foreground},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, T::Minimized},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, T::Restored},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, T::Restored},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, T::FocusLost},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, T::FocusGained},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    SDL_Event e{};
    e.type = c.type;
    // SDL_Event is a union, so for the other types this only writes a zero over bytes that are
    // already zero.
    e.window.event = c.windowEvent;
    auto out = PollOne(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, c.expected);
  }
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  // The last letter takes two bytes in UTF-8; the text must come through byte for byte.
  std::snprintf(t.text.text, sizeof(t.text.text), "%s", "Zo\xC3\xAB");
  auto text = PollOne(t);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].type, T::Text);
  EXPECT_EQ(text[0].text, "Zo\xC3\xAB");
}

TEST_F(SdlPlatformTest, VirtualGamepadIsOnePadWithItsStickAndButtons) {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test needs a handle of its own to work the pad's axes and buttons, apart from whatever the
  // backend opens.
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  auto count = [](const std::vector<PlatformEvent>& v, T t) {
    return std::count_if(v.begin(), v.end(), [t](const PlatformEvent& e) { return e.type == t; });
  };
  // SDL announces it as a joystick and as a controller: the game sees one pad.
  auto added = Poll();
  EXPECT_EQ(count(added, T::GamepadAdded), 1);

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, -32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 16384);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  // A virtual pad's raw trigger spans the whole axis range: its middle is a half pull.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  // The virtual values are only stored until this update, which turns them into events for the
  // next poll.
  SDL_JoystickUpdate();
  auto moved = Poll();
  std::map<int, float> axes;  // code -> last value
  std::vector<int> buttons;
  for (const PlatformEvent& e : moved) {
    // An axis may report more than once in a poll; the last value stays.
    if (e.type == T::GamepadAxis) axes[e.code] = e.value;
    if (e.type == T::GamepadButton && e.down) buttons.push_back(e.code);
  }
  // Checked before the values, since indexing the map would quietly create a missing axis as 0.
  ASSERT_EQ(axes.size(), 6u) << "the two sticks and the two triggers";
  EXPECT_FLOAT_EQ(axes[0], 1.0f);
  // -32768 / 32767 lies just beyond -1, so plain division would overshoot.
  EXPECT_FLOAT_EQ(axes[1], -1.0f);  // clamped, not past the end
  EXPECT_FLOAT_EQ(axes[2], -1.0f);
  // 16384 / 32767 is 0.500015, hence the small tolerance.
  EXPECT_NEAR(axes[3], 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(axes[4], 1.0f);
  EXPECT_NEAR(axes[5], 0.5f, 1e-4f);
  // The order in which the buttons arrive does not matter, only which ones do.
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<int>{0, 7, 10, 11, 12, 13}));  // A, start and the d-pad

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  auto removed = Poll();
  // SDL reports the loss for the joystick and for the controller, just as on arrival, and again
  // only one event may come out.
  EXPECT_EQ(count(removed, T::GamepadRemoved), 1);
}

TEST_F(SdlPlatformTest, APlainJoysticksHatIsItsDpad) {
  // Two axes, four buttons and one hat. The unknown type makes it a plain joystick, not a game
  // controller.
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr);
  // Takes in the arrival of the stick, so that later polls hold only what the hat causes.
  Poll();
  // Sets the hat and returns the button changes this brings, as code and down, sorted by code.
  // Only changes are reported, so the result depends on the call before it.
  auto buttons = [&](uint8_t hat) {
    SDL_JoystickSetVirtualHat(stick, 0, hat);
    SDL_JoystickUpdate();
    std::vector<std::pair<int, bool>> out;
    for (const PlatformEvent& e : Poll())
      if (e.type == T::GamepadButton) out.emplace_back(e.code, e.down);
    std::sort(out.begin(), out.end());
    return out;
  };
  using V = std::vector<std::pair<int, bool>>;
  EXPECT_EQ(buttons(SDL_HAT_UP), (V{{10, true}}));
  // A hat value is a set of direction bits, so a diagonal is two buttons at once. Coming from up,
  // button 10 is let go while 11 and 13 go down.
  EXPECT_EQ(buttons(SDL_HAT_RIGHTDOWN), (V{{10, false}, {11, true}, {13, true}}));
  // Centring the hat releases exactly the two that were held.
  EXPECT_EQ(buttons(SDL_HAT_CENTERED), (V{{11, false}, {13, false}}));
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  // Lets the backend take in the removal while it is still alive.
  Poll();
}

// A windowed engine gets the SDL backend, and what SDL delivers reaches the game's input.
TEST(SdlEngineTest, WindowedEngineReadsSdlEventsIntoInput) {
  // Declared before the engine, so it is destroyed after it and covers the engine's shutdown.
  LogCapture log;
  EngineOptions o;
  o.headless = false;
  o.offscreen = true;
  Engine engine(o);
  engine.GetSystem<InputSystem>();
  auto& platform = engine.GetSystem<PlatformSystem>();
  ASSERT_FALSE(platform.headless());
  if (!platform.backend()->eventsAvailable()) GTEST_SKIP() << "SDL cannot start on this machine";
  // Clears what SDL queued while starting, so only the two events below reach the step.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_LSHIFT;
  ASSERT_EQ(SDL_PushEvent(&k), 1);
  SDL_Event q{};
  q.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&q), 1);
  // One step has to carry both events all the way: from SDL's queue through the platform system to
  // the input and the quit flag. The key is checked straight afterwards, because GetKeyDown tells
  // of the press, not of the key being held.
  engine.Step(1.0 / 50);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace bs
