// The on-screen joystick and hold buttons: named virtual axes and buttons, press and release
// bindings, and a finger on each at once.
#include <gtest/gtest.h>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/input/AxisRelay.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchPad.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace bs {

// Records the crane-style bool operations a hold button calls.
class HoldProbe : public Behaviour {
  BS_COMPONENT(HoldProbe)

 public:
  // Every value passed, in call order, so a repeated or missing call shows up as well as a wrong
  // one.
  std::vector<bool> states;
  int steps = 0;
  void OnExtend(bool s) { states.push_back(s); }
  void Step() { ++steps; }
};

// Publishes the two methods under the names that event bindings use, in the tests and in the scene
// text. A binding refers to them by string, so a renamed operation has to change in both places.
BS_REGISTER_COMPONENT(HoldProbe) {
  r.Op("OnExtend", &HoldProbe::OnExtend);
  r.Op("Step", &HoldProbe::Step);
}
// Makes the probe type known by name, which the scene test needs before it loads text containing
// that name.
static void RegisterLocalTypes() {
  BS_TYPE(HoldProbe);
}

namespace {

// Fixture for controls that turn presses into named virtual axes and buttons. Its helpers switch
// the component off and on after filling in the fields, because adding a component enables it
// before its names are set.
class OnScreenTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    RegisterLocalTypes();
  }
  // A joystick base of 200x200 centred at (200, 200) with a knob child.
  Joystick* MakeJoystick(GameObject* canvas) {
    GameObject* base = MakeRect(canvas, "Joystick", {200, 200}, {200, 200});
    auto* js = base->AddComponent<Joystick>();
    // Set before the component is enabled again, so that the axes are created under these names.
    js->horizontalAxisName = "Horizontal1";
    js->verticalAxisName = "Vertical1";
    // Pointer distance in pixels that counts as full deflection: 50 pixels from the centre reads
    // as 0.5.
    js->movementRange = 100;
    // Placed from the base's lower-left corner, so (100, 100) is the middle of the 200x200 base
    // and the position the knob returns to.
    GameObject* knob = MakeRect(base, "Knob", {100, 100}, {80, 80});
    js->knob = knob->GetComponent<RectTransform>();
    // Re-enable so the knob's rest position is taken (scene files set it before enabling).
    js->SetEnabled(false);
    js->SetEnabled(true);
    return js;
  }
  // Uses one name for the object and its virtual button. A test that sets an axis on the result
  // must switch it off and on once more for the axis to be taken up.
  TouchButton* MakeHold(GameObject* canvas, const std::string& name, Vector2 at) {
    auto* b = MakeRect(canvas, name, at, {120, 120})->AddComponent<TouchButton>();
    b->buttonName = name;
    b->SetEnabled(false);
    b->SetEnabled(true);
    return b;
  }
};

// Follows one press from the first touch through a drag beyond the base to the release, reading
// the axes after a frame each time because input is handled there.
TEST_F(OnScreenTest, JoystickDrivesItsTwoAxesWithinItsRange) {
  GameObject* canvas = MakeCanvas();
  Joystick* js = MakeJoystick(canvas);
  EXPECT_TRUE(VirtualInput::AxisExists("Horizontal1"));
  EXPECT_TRUE(VirtualInput::AxisExists("Vertical1"));
  Frame();
  // Pressed right of the centre: deflected at once.
  MouseDown({250, 200});
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal1"), 0.5f, 1e-3f);
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical1"), 0.0f, 1e-3f);
  MouseMove({200, 140});
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal1"), 0.0f, 1e-3f);
  // The pointer is 60 pixels below the centre, and 60 / 100 gives -0.6 with up as positive.
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical1"), -0.6f, 1e-3f);
  // Dragged far out (off the base): the stick stays on its unit circle.
  MouseMove({500, 500});
  Frame();
  // The pointer is 300 pixels off in both directions. Clamping the length, and not each axis
  // alone, keeps the direction and leaves about 0.707 on both instead of 1.
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal1"), std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical1"), std::sqrt(0.5f), 1e-3f);
  Vector2 knob = js->knob->anchoredPosition;
  // The knob follows the clamped stick, not the pointer: its rest position of 100 plus 70.7.
  EXPECT_NEAR(knob.x, 100 + 100 * std::sqrt(0.5f), 1e-2f);
  MouseUp({500, 500});
  Frame();
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.0f);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical1"), 0.0f);
  // The release brings the knob back to the rest position taken when the joystick was enabled.
  EXPECT_EQ(js->knob->anchoredPosition, (Vector2{100, 100}));
  js->gameObject()->SetActive(false);
  // A hidden joystick withdraws its axes, so nothing keeps reading a stick that is no longer on
  // screen.
  EXPECT_FALSE(VirtualInput::AxisExists("Horizontal1"));
}

// Each finger belongs to the control it went down on, and moving or lifting one must leave the
// other's control alone.
TEST_F(OnScreenTest, DriveWithOneFingerAndOperateWithAnother) {
  GameObject* canvas = MakeCanvas();
  MakeJoystick(canvas);
  TouchButton* forward = MakeHold(canvas, "Forward", {1000, 200});
  Frame();
  Finger(11, FingerDown, {200, 280});  // stick up
  Finger(12, FingerDown, {1000, 200});
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical1"), 0.8f, 1e-2f);
  EXPECT_TRUE(VirtualInput::GetButtonDown("Forward"));
  EXPECT_TRUE(VirtualInput::GetButton("Forward"));
  EXPECT_TRUE(forward->isHeld());
  // The second finger slides on the button while the first steers: each keeps its control.
  Finger(11, FingerMove, {280, 200});
  // Ten pixels keep the finger on the 120-pixel button, so the hold goes on and does not count as
  // a new press.
  Finger(12, FingerMove, {1010, 210});
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal1"), 0.8f, 1e-2f);
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical1"), 0.0f, 1e-2f);
  EXPECT_TRUE(VirtualInput::GetButton("Forward"));
  // The down signal lasts only for the frame of the press, while the held state stays true.
  EXPECT_FALSE(VirtualInput::GetButtonDown("Forward"));
  Finger(12, FingerUp, {1010, 210});
  Frame();
  // The up signal and the end of the held state come in the same frame.
  EXPECT_TRUE(VirtualInput::GetButtonUp("Forward"));
  EXPECT_FALSE(VirtualInput::GetButton("Forward"));
  // The stick stays deflected after the other finger has left.
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal1"), 0.8f, 1e-2f);
  Finger(11, FingerUp, {280, 200});
  Frame();
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.0f);
}

TEST_F(OnScreenTest, TwoHoldButtonsHeldTogether) {
  GameObject* canvas = MakeCanvas();
  MakeHold(canvas, "Left", {100, 100});
  MakeHold(canvas, "Reverse", {400, 100});
  Frame();
  Finger(1, FingerDown, {100, 100});
  // The frame between the two presses lets the first button lose its down signal, so the checks
  // can tell a held button from a newly pressed one.
  Frame();
  Finger(2, FingerDown, {400, 100});
  Frame();
  EXPECT_TRUE(VirtualInput::GetButton("Left"));
  EXPECT_FALSE(VirtualInput::GetButtonDown("Left"));
  EXPECT_TRUE(VirtualInput::GetButtonDown("Reverse"));
  // Both fingers lift within one frame, and neither release may hide the other.
  Finger(1, FingerUp, {100, 100});
  Finger(2, FingerUp, {400, 100});
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonUp("Left"));
  EXPECT_TRUE(VirtualInput::GetButtonUp("Reverse"));
}

// Covers the two kinds of binding on one button: one called on a change of state, the other in
// every frame of the hold.
TEST_F(OnScreenTest, PressAndReleaseCallTheOperationWithTrueThenFalse) {
  GameObject* probeGo = engine->CreateGameObject("Crane");
  auto* probe = probeGo->AddComponent<HoldProbe>();
  GameObject* canvas = MakeCanvas();
  TouchButton* extend = MakeHold(canvas, "Extend", {300, 300});
  extend->axisName = "Throttle";
  extend->axisValue = -1;
  // The axis name was set after the helper had enabled the button, so it is enabled afresh to
  // create the axis.
  extend->SetEnabled(false);
  extend->SetEnabled(true);
  EventBinding b;
  b.target = probeGo;
  b.component = "HoldProbe";
  b.op = "OnExtend";
  // A dynamic binding passes on the event's own value, here the pressed state; that is how one
  // operation receives true and later false.
  b.dynamic = true;
  extend->onPressChanged.bindings.push_back(b);
  EventBinding s;
  s.target = probeGo;
  s.component = "HoldProbe";
  // Takes no argument, so this binding is left without the dynamic flag.
  s.op = "Step";
  extend->whileHeld.bindings.push_back(s);
  Frame();
  MouseDown({300, 300});
  Frames(3);
  // Three frames of holding give a single call, since the state changed only once.
  EXPECT_EQ(probe->states, (std::vector<bool>{true}));
  EXPECT_EQ(probe->steps, 3);  // one step in each frame of the hold
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Throttle"), -1.0f);
  MouseUp({300, 300});
  Frame();
  EXPECT_EQ(probe->states, (std::vector<bool>{true, false}));
  // The frame of the release adds no step, as the button is no longer held when it runs.
  EXPECT_EQ(probe->steps, 3);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Throttle"), 0.0f);
}

TEST_F(OnScreenTest, LockingThePanelMidHoldLetsGo) {
  // The controls fade out and lock while a machine picks something up; a held stick and
  // button must not keep the vehicle moving.
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeRect(canvas, "Controls", {640, 360}, {1280, 720}, false);
  auto* group = panel->AddComponent<CanvasGroup>();
  Joystick* js = MakeJoystick(panel);
  TouchButton* fwd = MakeHold(panel, "Forward", {1000, 200});
  // Shared: the engine's shutdown releases a button still held at the end.
  auto states = std::make_shared<std::vector<bool>>();
  // The listener holds its own share of the vector, so a call that comes after this function has
  // ended still writes to live memory.
  fwd->onPressChanged.AddListener([states](const OpArg& a) { states->push_back(a.b); });
  Frame();
  Finger(1, FingerDown, {260, 200});
  Finger(2, FingerDown, {1000, 200});
  Frame();
  // Both controls must really be held first, or the checks after the lock would pass without
  // proving a release.
  ASSERT_TRUE(js->isHeld());
  ASSERT_TRUE(VirtualInput::GetButton("Forward"));
  group->alpha = 0;
  // No finger is lifted here, so the release has to come from the lock itself.
  group->interactable = false;
  Frame();
  EXPECT_FALSE(js->isHeld());
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal1"), 0.0f);
  EXPECT_FALSE(VirtualInput::GetButton("Forward"));
  // Exactly one false: the listener hears of the forced release just as it would of a lifted
  // finger, and only once.
  EXPECT_EQ(*states, (std::vector<bool>{true, false}));
  // Presses while locked do nothing; unlocked, the next press works again.
  Finger(1, FingerUp, {260, 200});
  Finger(2, FingerUp, {1000, 200});
  Frame();
  Finger(3, FingerDown, {1000, 200});
  Frame();
  // The finger went down on a locked panel, so it is ignored.
  EXPECT_FALSE(VirtualInput::GetButton("Forward"));
  Finger(3, FingerUp, {1000, 200});
  // Alpha stays at 0, so the press that works below depends on this flag alone.
  group->interactable = true;
  Frame();
  // A new finger is used, because the unlock is meant to serve the next press.
  Finger(4, FingerDown, {1000, 200});
  Frame();
  EXPECT_TRUE(VirtualInput::GetButtonDown("Forward"));
}

TEST_F(OnScreenTest, TouchPadTurnsTheLookAxesWithTheSwipe) {
  GameObject* canvas = MakeCanvas();
  auto* pad = MakeRect(canvas, "Look", {900, 400}, {700, 600})->AddComponent<TouchPad>();
  pad->SetEnabled(false);
  pad->SetEnabled(true);
  Frame();
  Finger(9, FingerDown, {900, 400});
  Frame();
  // Touching the pad is not a movement: the swipe is measured from the place of the press, so the
  // view does not jump.
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse X"), 0.0f);
  Finger(9, FingerMove, {940, 390});
  Frame();
  // A tenth of the distance: 40 pixels to the right read as 4, and 10 pixels down read as -1.
  EXPECT_NEAR(VirtualInput::GetAxis("Mouse X"), 4.0f, 1e-2f);
  EXPECT_NEAR(VirtualInput::GetAxis("Mouse Y"), -1.0f, 1e-2f);
  Frame();  // no motion this frame
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse X"), 0.0f);
}

TEST_F(OnScreenTest, ControlPanelFromASceneFile) {
  // A vehicle's control panel as the scenes write it: a stick for the arm, a crane button bound
  // with the pressed state, a jump button.
  const char* scene = R"({"objects": [
    {"name": "Crane", "components": [{"type": "HoldProbe"}]},
    {"name": "Canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
     "children": [
       {"name": "Controls", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "CanvasGroup"}],
        "children": [
          {"name": "Stick", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [200, 200], "sizeDelta": [200, 200]},
             {"type": "Image", "sprite": "sprites/joystick_base.png"},
             {"type": "Joystick", "horizontalAxisName": "Horizontal1",
              "verticalAxisName": "Vertical1", "movementRange": 80,
              "knob": "Canvas/Controls/Stick/Knob"}],
           "children": [
             {"name": "Knob", "components": [
                {"type": "RectTransform", "sizeDelta": [90, 90]},
                {"type": "Image", "sprite": "sprites/joystick_knob.png", "raycastTarget": false}]}]},
          {"name": "Extend", "components": [
             {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
              "anchoredPosition": [-150, 150], "sizeDelta": [120, 120]},
             {"type": "Image", "sprite": "sprites/arrow_up.png"},
             {"type": "TouchButton", "buttonName": "Jump", "onPressChanged": [
                {"target": "Crane", "component": "HoldProbe", "op": "OnExtend",
                 "dynamic": true}]}]}]}]}]})";
  // The scene text names the probe type and its operation as strings, so the fixture must have
  // registered them by now. The knob and the crane are found by name or path as well.
  SceneLoadResult res = LoadSceneText(scene, "controls.json", engine->activeScene());
  // Shows the first loader error when there is one, and avoids indexing an empty list when there
  // is none.
  ASSERT_TRUE(res.ok) << (res.errors.empty() ? "" : res.errors[0]);
  engine->FinishBuilding(res.roots);
  auto* probe = GameObject::Find("Crane")->GetComponent<HoldProbe>();
  Frame();
  EXPECT_TRUE(VirtualInput::AxisExists("Vertical1"));
  EXPECT_TRUE(VirtualInput::ButtonExists("Jump"));
  // The knob itself takes no press; the base under it does.
  Finger(1, FingerDown, {200, 240});
  // The button is anchored to the lower-right corner, so its centre is 150 units in from the
  // right, at x 1130.
  Finger(2, FingerDown, {1280 - 150, 150});
  Frame();
  // The range is 80 in this scene, so 40 pixels above the centre are half the way.
  EXPECT_NEAR(VirtualInput::GetAxis("Vertical1"), 0.5f, 1e-3f);
  EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
  EXPECT_EQ(probe->states, (std::vector<bool>{true}));
  auto* knob = GameObject::Find("Canvas/Controls/Stick/Knob")->GetComponent<RectTransform>();
  // This knob has no position in the file and rests at 0, so its offset is the whole 40 and no
  // rest position is added.
  EXPECT_NEAR(knob->anchoredPosition.y, 40.0f, 1e-3f);
  Finger(2, FingerUp, {1280 - 150, 150});
  Frame();
  EXPECT_EQ(probe->states, (std::vector<bool>{true, false}));
  EXPECT_TRUE(VirtualInput::GetButtonUp("Jump"));
}

// Losing the foreground must end every hold, although no finger or key is reported as released.
TEST_F(OnScreenTest, GoingToTheBackgroundLetsGoOfEverythingAndPauses) {
  GameObject* canvas = MakeCanvas();
  TouchButton* fwd = MakeHold(canvas, "Forward", {1000, 200});
  auto* tap = MakeRect(canvas, "Pause", {200, 600}, {100, 100})->AddComponent<Button>();
  int taps = 0;
  // Counts clicks so that a cancelled touch can be told from a finished tap.
  tap->onClick.AddListener([&taps] { ++taps; });
  Frame();
  Finger(1, FingerDown, {1000, 200});
  Finger(2, FingerDown, {200, 600});
  Send(PlatformEvent::KeyEvent(KeyCode::LeftShift, true));
  Frame();
  ASSERT_TRUE(fwd->isHeld());
  ASSERT_TRUE(Input::GetKey(KeyCode::LeftShift));

  // The only event sent in this frame; the button, key and touch changes below all follow from it.
  Send(PlatformEvent::Of(PlatformEvent::Type::Background));
  Frame();
  EXPECT_TRUE(engine->applicationPaused());
  EXPECT_FALSE(fwd->isHeld());
  EXPECT_TRUE(VirtualInput::GetButtonUp("Forward"));
  // Keys see an ordinary release, so code waiting for the up signal gets it.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(taps, 0) << "a cancelled touch clicks nothing";

  Send(PlatformEvent::Of(PlatformEvent::Type::Foreground));
  Frame();
  EXPECT_FALSE(engine->applicationPaused());
  // Minimising a desktop window counts the same.
  Send(PlatformEvent::Of(PlatformEvent::Type::Minimized));
  Frame();
  EXPECT_TRUE(engine->applicationPaused());
  Send(PlatformEvent::Of(PlatformEvent::Type::Restored));
  Frame();
  EXPECT_FALSE(engine->applicationPaused());
}

// The relay reports the axis once a frame, also while it is zero, so the receiver hears of the
// release and does not keep the last value.
TEST_F(OnScreenTest, AxisRelayFeedsTheHeldPedalEveryFrameAndZeroAfter) {
  GameObject* probeGo = engine->CreateGameObject("Vehicle");
  auto* relay = probeGo->AddComponent<AxisRelay>();
  // The same axis name on the relay and the button is all that links the two.
  relay->axisName = "Throttle";
  std::vector<float> fed;
  relay->onValue.AddListener([&fed](const OpArg& a) { fed.push_back(a.f); });
  GameObject* canvas = MakeCanvas();
  TouchButton* reverse = MakeHold(canvas, "Reverse", {300, 300});
  reverse->axisName = "Throttle";
  reverse->axisValue = -1;
  reverse->SetEnabled(false);
  reverse->SetEnabled(true);
  Frame();
  MouseDown({300, 300});
  Frames(2);
  MouseUp({300, 300});
  Frames(2);
  // One entry per frame: one before the press, two during the hold, and two after it. The frame of
  // the release already reads zero.
  EXPECT_EQ(fed, (std::vector<float>{0, -1, -1, 0, 0}));
  relay->SetEnabled(false);
  Frame();
  // A disabled relay falls silent and does not send a closing zero, so the count stays at five.
  EXPECT_EQ(fed.size(), 5u);
}

// A finger held by a control must not also act as a look gesture, while one that landed on no
// control does.
TEST_F(OnScreenTest, SteeringFingerDoesNotTurnTheCameraButASwipeOverTheWorldDoes) {
  GameObject* canvas = MakeCanvas();
  MakeJoystick(canvas);
  Frame();
  Finger(1, FingerDown, {200, 200});
  // Lands outside the 200x200 joystick base, so no control takes it.
  Finger(2, FingerDown, {800, 400});
  Frame();
  Finger(1, FingerMove, {260, 200});
  Finger(2, FingerMove, {820, 400});
  Frame();
  EXPECT_NEAR(VirtualInput::GetAxis("Horizontal1"), 0.6f, 1e-3f);
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.0f, 1e-3f);  // 20 pixels of the second finger
  Finger(2, FingerUp, {820, 400});
  Frame();
  // Now only the steering finger moves, by 20 pixels, the same distance that turned the camera
  // before when the free finger made it.
  Finger(1, FingerMove, {280, 200});
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

}  // namespace
}  // namespace bs
