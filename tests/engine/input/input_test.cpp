// Keyboard, pointer, touch, gamepad and named axes fed through the platform layer's headless
// backend, as the window's events arrive (positions in pixels with a bottom-left origin).
#include <gtest/gtest.h>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

namespace bs {

// A scene component with key fields, as the machines' scene set-ups name their keys.
class KeyProbe : public Behaviour {
  BS_COMPONENT(KeyProbe)

 public:
  // Scene files can fill these fields with a key's name or its number: "LeftShift" and 273 are
  // both accepted.
  KeyCode KeyAB = KeyCode::None;
  KeyCode KeyFOR = KeyCode::None;
  std::vector<KeyCode> more;
};

BS_REGISTER_COMPONENT(KeyProbe) {
  r.Field("KeyAB", &KeyProbe::KeyAB);
  r.Field("KeyFOR", &KeyProbe::KeyFOR);
  r.Field("more", &KeyProbe::more);
}
// Without this call, "KeyProbe" in a scene text would be reported as an unknown component type.
static void RegisterLocalTypes() {
  BS_TYPE(KeyProbe);
}

namespace {

// The tests send platform events, run a frame and then ask Input, whose answers about edges and
// movement hold for the latest frame only.
class InputTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    RegisterLocalTypes();
    Screen::SetSize(0, 0);
    input = &engine->GetSystem<InputSystem>();
    // These checks end the test early if input does not come from platform events or if the
    // platform is not headless, since the injected events are meant to be the whole input.
    ASSERT_TRUE(input->platformEvents());
    platform = &engine->GetSystem<PlatformSystem>();
    ASSERT_TRUE(platform->headless());
  }
  // Events sent before the same Frame() belong to that frame together and are handled in the order
  // they were sent.
  void Send(PlatformEvent e) { platform->Inject(std::move(e)); }
  void Key(KeyCode k, bool down) { Send(PlatformEvent::KeyEvent(k, down)); }
  // The button number is 0, the one the tests read back with GetMouseButton(0).
  void MouseButton(float x, float y, bool down) {
    Send(PlatformEvent::Pointer(PlatformEvent::Type::PointerButton, {x, y}, 0, down));
  }
  void MouseMove(float x, float y) {
    Send(PlatformEvent::Pointer(PlatformEvent::Type::PointerMove, {x, y}));
  }
  void Finger(int64_t id, PlatformEvent::Type type, float x, float y) {
    Send(PlatformEvent::Finger(type, id, {x, y}));
  }
  // code is an axis number or a button number depending on type; axes use value and buttons use
  // down.
  void Pad(PlatformEvent::Type type, int code, float value, bool down = false) {
    PlatformEvent e = PlatformEvent::Of(type);
    // Each pad event carries the same device number, so adding, moving, pressing and removing all
    // concern one pad.
    e.device = 4;
    e.code = code;
    e.value = value;
    e.down = down;
    Send(e);
  }
  PlatformSystem* platform = nullptr;
  InputSystem* input = nullptr;
};

TEST_F(InputTest, KeysMapToTheCodesSceneFilesName) {
  // The window's own key symbols are mapped to these numbers by the platform layer (its own
  // tests hold that table); here every number reaches the key it names.
  struct Case {
    KeyCode code;
    int value;
  };
  const Case cases[] = {
      {KeyCode::LeftShift, 304}, {KeyCode::RightShift, 303}, {KeyCode::A, 97},
      {KeyCode::Z, 122},         {KeyCode::Alpha1, 49},      {KeyCode::UpArrow, 273},
      {KeyCode::LeftArrow, 276}, {KeyCode::Space, 32},       {KeyCode::Escape, 27},
      {KeyCode::Return, 13},
  };
  // Each key is pressed in one frame and released in the next, so no case leaves a key held for
  // the one after it. The event is sent by number and the question is asked by name, which ties
  // the two together.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(static_cast<int>(c.code), c.value);
    Key(static_cast<KeyCode>(c.value), true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.code));
    EXPECT_TRUE(Input::GetKey(c.code));
    Key(static_cast<KeyCode>(c.value), false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.code));
    EXPECT_FALSE(Input::GetKey(c.code));
  }
}

TEST_F(InputTest, DownAndUpWithinOneFrameAreBothSeenOnce) {
  Key(KeyCode::LeftShift, true);
  Key(KeyCode::LeftShift, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  // The held state follows the last event, the release, although both edges are reported. The
  // virtual layer differs: a button pressed and released between two frames counts as held for one
  // frame.
  EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftShift));
}

TEST_F(InputTest, HeldKeyIsDownOnlyInItsFirstFrameAndRepeatsAreIgnored) {
  Key(KeyCode::W, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  PlatformEvent rep = PlatformEvent::KeyEvent(KeyCode::W, true);
  // A held key can send further down events marked as repeats. If they counted as presses,
  // GetKeyDown would be true again in this second frame.
  rep.repeat = true;
  Send(rep);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
}

TEST_F(InputTest, HorizontalAndVerticalFromArrowsAndWasd) {
  Key(KeyCode::RightArrow, true);
  Key(KeyCode::S, true);
  // The argument is the frame rate: 50 frames a second gives steps of 1 / 50 = 0.02 s, and the
  // eased values below depend on that.
  Frame(50);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
  // Eased: 3 units a second, one frame of 0.02 s.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-4f);
  // Thirty more steps of 0.06 would add 1.8, so the value has time to reach the limit of 1 and
  // must stop there.
  Frames(30, 50);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Reversal snaps through 0 instead of easing back across it.
  Key(KeyCode::RightArrow, false);
  Key(KeyCode::A, true);
  Frame(50);
  // The value was 1.0 a frame ago. It drops to 0 and takes one step of 0.06 the other way; easing
  // back without the snap would give 0.94.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-4f);
  // Both directions cancel.
  Key(KeyCode::D, true);
  // The right arrow was released earlier, so A and D are the two keys held here, and -1 + 1 = 0.
  Frame(50);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  // An axis name that is not known reads as 0 instead of failing.
  EXPECT_FLOAT_EQ(Input::GetAxis("Unknown axis"), 0.0f);
}

TEST_F(InputTest, MouseIsAPointerWithABottomLeftOrigin) {
  // Heights count up from the bottom, so 720 - 50 is a point 50 pixels below the top edge of a
  // screen 720 pixels high.
  MouseButton(100, 720 - 50, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 720.0f - 50.0f);
  // Moving right by 30 and up by 20 pixels.
  MouseMove(130, 720 - 30);
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // Ten pixels make one unit of mouse axis: 30 pixels give 3.0 and 20 pixels give 2.0.
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), 2.0f, 1e-4f);
  // The mouse axes hold the movement of one frame, so a frame without a move event brings them
  // straight back to 0, with no easing.
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  MouseButton(130, 720 - 30, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  PlatformEvent w = PlatformEvent::Of(PlatformEvent::Type::Scroll);
  w.value = -2;
  Send(w);
  Frame();
  // One scroll step counts as 0.1, so -2 steps read as -0.2.
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), -0.2f, 1e-5f);
}

TEST_F(InputTest, TwoFingersAtOnceAndTheFirstOneIsThePointer) {
  // The platform's finger ids can be any numbers. Input gives out small ids of its own in order of
  // arrival, so 77 becomes 0 and 91 becomes 1.
  Finger(77, PlatformEvent::Type::TouchDown, 320, 360);
  Finger(91, PlatformEvent::Type::TouchDown, 960, 540);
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
  // Finger 0 also acts as mouse button 0 and sets the mouse position, so code that reads only the
  // mouse works with touch.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 320.0f);

  Finger(91, PlatformEvent::Type::TouchMove, 1024, 540);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // The finger went from 960 to 1024, a move of 64 pixels in this frame. The finger that sent no
  // event is still listed, as Stationary.
  EXPECT_NEAR(Input::GetTouch(1).deltaPosition.x, 64.0f, 1e-3f);

  // The first finger lifts: seen as ended for one frame; the pointer button goes up with it.
  Finger(77, PlatformEvent::Type::TouchUp, 320, 360);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // An id stays with its finger: the remaining touch has moved up to index 0 but keeps fingerId 1.
  // Code that follows a finger must compare ids, not indexes.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // A new finger takes the lowest free id.
  Finger(5, PlatformEvent::Type::TouchDown, 128, 648);
  Frame();
  // The new finger is listed first although it landed later, because it got id 0, which the lifted
  // finger had left free.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganAndEnded) {
  Finger(3, PlatformEvent::Type::TouchDown, 640, 360);
  Finger(3, PlatformEvent::Type::TouchUp, 640, 360);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // A touch has a single phase, so the later event decides and Began does not show here. The
  // pointer button keeps down and up as separate edges and therefore reports both.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TextEventsAreTheFramesInputString) {
  // The two escaped bytes form one UTF-8 character and must come through unchanged.
  Send(PlatformEvent::TextEvent("Zo\xC3\xAB"));
  // The key press adds \b to the string at its place among the text events, so text and key events
  // have to be handled in one common order.
  Key(KeyCode::Backspace, true);
  Send(PlatformEvent::TextEvent("e"));
  Frame();
  EXPECT_EQ(Input::inputString(), "Zo\xC3\xAB\be");
  Frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, QuitEventEndsTheGame) {
  Send(PlatformEvent::Of(PlatformEvent::Type::Quit));
  Frame();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(InputTest, GamepadDrivesTheStickAxesAndJump) {
  using T = PlatformEvent::Type;
  Pad(T::GamepadAdded, 0, 0);
  Frame();
  EXPECT_EQ(Input::gamepadCount(), 1);
  Pad(T::GamepadAxis, 0, 1.0f);
  Pad(T::GamepadAxis, 1, -1.0f);  // pushed up
  // Button 0 of the pad is both the "Jump" button and the key JoystickButton0.
  Pad(T::GamepadButton, 0, 0, true);
  Frame();
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 1.0f, 1e-3f);
  // The pad reports up as negative and the axis turns the sign round, so -1.0 reads as 1.0. The
  // full value is there after one frame, so the stick is not eased as the keys are.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-3f);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
  // A stick resting near the centre reads 0.
  Pad(T::GamepadAxis, 0, 3000.0f / 32767.0f);
  Pad(T::GamepadButton, 0, 0, false);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  // Axis 1 is still at -1.0 when the pad goes, so "Vertical" would stay at 1 if removal did not
  // clear it.
  Pad(T::GamepadRemoved, 0, 0);
  Frame();
  EXPECT_EQ(Input::gamepadCount(), 0);
  // The stick of a pad that went away no longer drives anything.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(InputTest, TheSecondStickHasItsOwnAxesAndLeavesTheDrivingOnesAlone) {
  using T = PlatformEvent::Type;
  Pad(T::GamepadAdded, 0, 0);
  // Axes 2 and 3 belong to the second stick and axes 0 and 1 to the first, so "Horizontal" and
  // "Vertical" must not react to these events.
  Pad(T::GamepadAxis, 2, -1.0f);
  Pad(T::GamepadAxis, 3, -1.0f);  // pushed up
  Frame();
  EXPECT_NEAR(Input::GetAxisRaw("Right Stick X"), -1.0f, 1e-3f);
  EXPECT_NEAR(Input::GetAxisRaw("Right Stick Y"), 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
  Pad(T::GamepadAxis, 0, 1.0f);
  Frame();
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 1.0f, 1e-3f);
  EXPECT_NEAR(Input::GetAxisRaw("Right Stick X"), -1.0f, 1e-3f) << "each stick its own";
  Pad(T::GamepadRemoved, 0, 0);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Right Stick Y"), 0.0f);
}

TEST_F(InputTest, TriggersAndTheDpadHaveTheirOwnAxesAndKeys) {
  using T = PlatformEvent::Type;
  Pad(T::GamepadAdded, 0, 0);
  Pad(T::GamepadAxis, 4, 0.05f);  // a left trigger that does not quite come back
  Pad(T::GamepadAxis, 5, 0.8f);
  Frame();
  // 0.05 is treated as rest and reads as exactly 0, while 0.8 on the other trigger comes through
  // unscaled.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Left Trigger"), 0.0f);
  EXPECT_NEAR(Input::GetAxisRaw("Right Trigger"), 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f) << "triggers are not the stick";
  Pad(T::GamepadAxis, 4, 1.0f);
  Pad(T::GamepadAxis, 5, -1.0f);  // a trigger never pushes the other way
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Left Trigger"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Right Trigger"), 0.0f);
  // The d-pad is four buttons, as keys of their own.
  const KeyCode dpad[4] = {KeyCode::JoystickButton10, KeyCode::JoystickButton11,
                           KeyCode::JoystickButton12, KeyCode::JoystickButton13};
  // Pad buttons 10 to 13 match JoystickButton10 to JoystickButton13 one to one. Each is released
  // before the next is pressed, so a wrong mapping shows up at its own index.
  for (int i = 0; i < 4; ++i) {
    Pad(T::GamepadButton, 10 + i, 0, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(dpad[i])) << i;
    Pad(T::GamepadButton, 10 + i, 0, false);
    Frame();
    EXPECT_FALSE(Input::GetKey(dpad[i])) << i;
  }
  // The left stick alone, without the keys that share its driving axes.
  Key(KeyCode::RightArrow, true);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // The "Left Stick" axes read the pad alone. The arrow key that has just driven "Horizontal" to 1
  // does not reach them.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Left Stick X"), 0.0f);
  Pad(T::GamepadAxis, 1, -1.0f);
  Frame();
  EXPECT_NEAR(Input::GetAxisRaw("Left Stick Y"), 1.0f, 1e-3f);
  Pad(T::GamepadRemoved, 0, 0);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Left Trigger"), 0.0f) << "a pad that went away lets go";
}

TEST_F(InputTest, JumpIsSpaceToo) {
  Key(KeyCode::Space, true);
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
  // Like the simulated key, a simulated touch is looked for only after the next Frame().
  Input::SimulateTouch(0, TouchPhase::Began, {10, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 20.0f);
  // An override answers at once, without a frame in between, and clearing it lets the axis fall
  // back to the real input, here 0.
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
  // The held state changes with the call, but the edge waits for the next frame. A caller that
  // needs the press exactly once has to use GetButtonDown.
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
  // Still held although the last call was a release, so code that polls GetButton cannot miss a
  // short press. The hold ends one frame later.
  EXPECT_TRUE(VirtualInput::GetButton("Forward"));
  Frame();
  EXPECT_FALSE(VirtualInput::GetButton("Forward"));
}

TEST_F(VirtualInputTest, AxesFallBackToTheHardwareAndRegistrationsCount) {
  VirtualInput::RegisterAxis("Horizontal1");
  VirtualInput::RegisterAxis("Horizontal1");
  VirtualInput::SetAxis("Horizontal1", 0.7f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.7f);
  // Two registrations need two removals: the axis still exists after the first and is gone after
  // the second, and its value of 0.7 goes with it.
  VirtualInput::UnregisterAxis("Horizontal1");
  EXPECT_TRUE(VirtualInput::AxisExists("Horizontal1"));
  VirtualInput::UnregisterAxis("Horizontal1");
  EXPECT_FALSE(VirtualInput::AxisExists("Horizontal1"));
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.0f);

  // Nothing on screen drives "Horizontal": the keys do.
  Key(KeyCode::LeftArrow, true);
  Frame();
  EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("Horizontal"), -1.0f);
  // A virtual value wins while it is not 0.
  VirtualInput::SetAxis("Horizontal", 0.25f);
  // The left arrow is still held at -1, so 0.25 shows that the virtual value replaces the hardware
  // one; a sum would be -0.75.
  EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("Horizontal"), 0.25f);
  // The on-screen "Jump" and the space bar are one button.
  Key(KeyCode::Space, true);
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
}

TEST_F(VirtualInputTest, EngineShutdownForgetsTheLayer) {
  VirtualInput::SetAxis("Vertical1", 1.0f);
  VirtualInput::RegisterButton("Jump");
  // The layer is reached through static calls, so its state would carry over into the next engine
  // of the same process if shutdown did not clear it.
  engine.reset();
  // GetAxis may fall back to the hardware, so the virtual value is asked for directly now that the
  // engine is gone.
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
  // "Shift" names no key, unlike "LeftShift". The load must fail instead of leaving the field at
  // None.
  SceneLoadResult bad = LoadSceneText(
      R"({"objects": [{"name": "Arm", "components": [{"type": "KeyProbe", "KeyAB": "Shift"}]}]})",
      "bad.json", engine->activeScene());
  EXPECT_FALSE(bad.ok);
}

}  // namespace
}  // namespace bs
