// Keyboard, pointer, touch, gamepad and named axes fed through the platform's event queue, as
// a window would deliver them (offscreen windows never get focus, so events are pushed).
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

namespace bs {

// A scene component with key fields, as the machines' scene set-ups name their keys.
class KeyProbe : public Behaviour {
  BS_COMPONENT(KeyProbe)

 public:
  KeyCode KeyAB = KeyCode::None;
  KeyCode KeyFOR = KeyCode::None;
  std::vector<KeyCode> more;
};

BS_REGISTER_COMPONENT(KeyProbe) {
  r.Field("KeyAB", &KeyProbe::KeyAB);
  r.Field("KeyFOR", &KeyProbe::KeyFOR);
  r.Field("more", &KeyProbe::more);
}

namespace {

class InputTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    Screen::SetSize(0, 0);
    input = &engine->GetSystem<InputSystem>();
    ASSERT_TRUE(input->platformEvents());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void MouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void Finger(SDL_FingerID id, Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  InputSystem* input = nullptr;
};

TEST_F(InputTest, KeysMapToTheCodesSceneFilesName) {
  struct Case {
    SDL_Keycode sym;
    KeyCode code;
    int value;
  };
  const Case cases[] = {
      {SDLK_LSHIFT, KeyCode::LeftShift, 304},
      {SDLK_RSHIFT, KeyCode::RightShift, 303},
      {SDLK_a, KeyCode::A, 97},
      {SDLK_z, KeyCode::Z, 122},
      {SDLK_1, KeyCode::Alpha1, 49},
      {SDLK_UP, KeyCode::UpArrow, 273},
      {SDLK_LEFT, KeyCode::LeftArrow, 276},
      {SDLK_SPACE, KeyCode::Space, 32},
      {SDLK_ESCAPE, KeyCode::Escape, 27},
      {SDLK_AC_BACK, KeyCode::Escape, 27},
      {SDLK_RETURN, KeyCode::Return, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    EXPECT_EQ(static_cast<int>(c.code), c.value);
    Key(c.sym, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.code));
    EXPECT_TRUE(Input::GetKey(c.code));
    Key(c.sym, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.code));
    EXPECT_FALSE(Input::GetKey(c.code));
  }
}

TEST_F(InputTest, DownAndUpWithinOneFrameAreBothSeenOnce) {
  Key(SDLK_LSHIFT, true);
  Key(SDLK_LSHIFT, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftShift));
}

TEST_F(InputTest, HeldKeyIsDownOnlyInItsFirstFrameAndRepeatsAreIgnored) {
  Key(SDLK_w, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  SDL_Event rep{};
  rep.type = SDL_KEYDOWN;
  rep.key.keysym.sym = SDLK_w;
  rep.key.repeat = 1;
  SDL_PushEvent(&rep);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
}

TEST_F(InputTest, HorizontalAndVerticalFromArrowsAndWasd) {
  Key(SDLK_RIGHT, true);
  Key(SDLK_s, true);
  Frame(50);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
  // Eased: 3 units a second, one frame of 0.02 s.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-4f);
  Frames(30, 50);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Reversal snaps through 0 instead of easing back across it.
  Key(SDLK_RIGHT, false);
  Key(SDLK_a, true);
  Frame(50);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-4f);
  // Both directions cancel.
  Key(SDLK_d, true);
  Frame(50);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Unknown axis"), 0.0f);
}

TEST_F(InputTest, MouseIsAPointerWithABottomLeftOrigin) {
  MouseButton(100, 50, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 720.0f - 50.0f);
  // Moving right by 30 and up by 20 pixels.
  MouseMove(130, 30);
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), 2.0f, 1e-4f);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  MouseButton(130, 30, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.y = -2;
  w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&w);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), -0.2f, 1e-5f);
}

TEST_F(InputTest, TwoFingersAtOnceAndTheFirstOneIsThePointer) {
  Finger(77, SDL_FINGERDOWN, 0.25f, 0.5f);
  Finger(91, SDL_FINGERDOWN, 0.75f, 0.25f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
  EXPECT_EQ(a.fingerId, 0);
  EXPECT_EQ(b.fingerId, 1);
  EXPECT_EQ(a.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(a.position.x, 320.0f);
  EXPECT_FLOAT_EQ(a.position.y, 360.0f);
  EXPECT_FLOAT_EQ(b.position.x, 960.0f);
  EXPECT_FLOAT_EQ(b.position.y, 540.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 320.0f);

  Finger(91, SDL_FINGERMOTION, 0.80f, 0.25f);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetTouch(1).deltaPosition.x, 64.0f, 1e-3f);

  // The first finger lifts: seen as ended for one frame; the pointer button goes up with it.
  Finger(77, SDL_FINGERUP, 0.25f, 0.5f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // A new finger takes the lowest free id.
  Finger(5, SDL_FINGERDOWN, 0.1f, 0.1f);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganAndEnded) {
  Finger(3, SDL_FINGERDOWN, 0.5f, 0.5f);
  Finger(3, SDL_FINGERUP, 0.5f, 0.5f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TextEventsAreTheFramesInputString) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", "Zo\xC3\xAB");
  SDL_PushEvent(&e);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&k);
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", "e");
  SDL_PushEvent(&e);
  Frame();
  EXPECT_EQ(Input::inputString(), "Zo\xC3\xAB\be");
  Frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, QuitEventEndsTheGame) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(InputTest, VirtualGamepadDrivesTheStickAxesAndJump) {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  Frame();
  EXPECT_EQ(Input::gamepadCount(), 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  Frame();
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 1.0f, 1e-3f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-3f);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
  // A stick resting near the centre reads 0.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_EQ(Input::gamepadCount(), 0);
}

TEST_F(InputTest, JumpIsSpaceToo) {
  Key(SDLK_SPACE, true);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  EXPECT_FALSE(Input::GetButton("No such button"));
}

TEST_F(InputTest, SimulatedInputGoesThroughTheSameFrameRules) {
  Input::SimulateKey(KeyCode::E, true);
  EXPECT_FALSE(Input::GetKey(KeyCode::E));  // seen in the next input phase
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  Input::SimulateTouch(0, TouchPhase::Began, {10, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 20.0f);
  Input::SetAxisOverride("Vertical", 0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
  Input::ClearAxisOverride("Vertical");
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// --- The virtual layer --------------------------------------------------------------------

class VirtualInputTest : public InputTest {};

TEST_F(VirtualInputTest, PressFromGameCodeIsAnEdgeOfTheNextFrame) {
  Frame();
  // Outside the input phase (as in Update), a press belongs to the next frame, so every
  // component sees the edge once, whatever order they run in.
  VirtualInput::SetButtonDown("Forward");
  EXPECT_TRUE(VirtualInput::GetButton("Forward"));
  EXPECT_FALSE(VirtualInput::GetButtonDown("Forward"));
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonDown("Forward"));
  Frame();
  EXPECT_FALSE(VirtualInput::GetButtonDown("Forward"));
  EXPECT_TRUE(VirtualInput::GetButton("Forward"));
  // Press and release before the next frame: both edges, and held for that frame.
  VirtualInput::SetButtonUp("Forward");
  VirtualInput::SetButtonDown("Forward");
  VirtualInput::SetButtonUp("Forward");
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonUp("Forward"));
  EXPECT_TRUE(VirtualInput::GetButtonDown("Forward"));
  EXPECT_TRUE(VirtualInput::GetButton("Forward"));
  Frame();
  EXPECT_FALSE(VirtualInput::GetButton("Forward"));
}

TEST_F(VirtualInputTest, AxesFallBackToTheHardwareAndRegistrationsCount) {
  VirtualInput::RegisterAxis("Horizontal1");
  VirtualInput::RegisterAxis("Horizontal1");
  VirtualInput::SetAxis("Horizontal1", 0.7f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.7f);
  VirtualInput::UnregisterAxis("Horizontal1");
  EXPECT_TRUE(VirtualInput::AxisExists("Horizontal1"));
  VirtualInput::UnregisterAxis("Horizontal1");
  EXPECT_FALSE(VirtualInput::AxisExists("Horizontal1"));
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.0f);

  // Nothing on screen drives "Horizontal": the keys do.
  Key(SDLK_LEFT, true);
  Frame();
  EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("Horizontal"), -1.0f);
  // A virtual value wins while it is not 0.
  VirtualInput::SetAxis("Horizontal", 0.25f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("Horizontal"), 0.25f);
  // The on-screen "Jump" and the space bar are one button.
  Key(SDLK_SPACE, true);
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
}

TEST_F(VirtualInputTest, EngineShutdownForgetsTheLayer) {
  VirtualInput::SetAxis("Vertical1", 1.0f);
  VirtualInput::RegisterButton("Jump");
  engine.reset();
  EXPECT_FLOAT_EQ(VirtualInput::GetVirtualAxis("Vertical1"), 0.0f);
  EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
}

TEST_F(InputTest, SceneFilesNameKeysByNameOrNumber) {
  const char* scene = R"({"objects": [{"name": "Arm", "components": [
      {"type": "KeyProbe", "KeyAB": "LeftShift", "KeyFOR": 273,
       "more": ["Alpha1", "Escape", "JoystickButton0", "Z"]}]}]})";
  SceneLoadResult res = LoadSceneText(scene, "keys.json", engine->activeScene());
  ASSERT_TRUE(res.ok) << (res.errors.empty() ? "" : res.errors[0]);
  engine->FinishBuilding(res.roots);
  auto* k = GameObject::Find("Arm")->GetComponent<KeyProbe>();
  EXPECT_EQ(k->KeyAB, KeyCode::LeftShift);
  EXPECT_EQ(k->KeyFOR, KeyCode::UpArrow);
  EXPECT_EQ(k->more, (std::vector<KeyCode>{KeyCode::Alpha1, KeyCode::Escape,
                                           KeyCode::JoystickButton0, KeyCode::Z}));
  SceneLoadResult bad = LoadSceneText(
      R"({"objects": [{"name": "Arm", "components": [{"type": "KeyProbe", "KeyAB": "Shift"}]}]})",
      "bad.json", engine->activeScene());
  EXPECT_FALSE(bad.ok);
}

}  // namespace
}  // namespace bs
