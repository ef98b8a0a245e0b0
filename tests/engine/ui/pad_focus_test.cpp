// The gamepad's focus on a canvas: the d-pad moves it between the buttons a tap could reach,
// A presses the one it is on, the left stick moves it only where it drives nothing, a focused
// slider takes the d-pad along its own direction, and a button with a pad button of its own
// answers that button.
#include <gtest/gtest.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchButton.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace bs {
namespace {

constexpr int kA = 0, kX = 2, kUp = 10, kDown = 11, kLeft = 12, kRight = 13;

class PadFocusTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    canvas = MakeCanvas();
    Send(PlatformEvent::Of(PlatformEvent::Type::GamepadAdded));
    Frame();
  }
  // Three buttons in a row across the middle and one above the middle one.
  void MakeRow() {
    left = MakeButton("Left", {340, 360});
    middle = MakeButton("Middle", {640, 360});
    right = MakeButton("Right", {940, 360});
    top = MakeButton("Top", {640, 600});
  }
  GameObject* MakeButton(const std::string& name, Vector2 at) {
    GameObject* go = MakeRect(canvas, name, at, {200, 100});
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks[name]++; });
    return go;
  }
  void PadButton(int code) {
    PlatformEvent e = PlatformEvent::Of(PlatformEvent::Type::GamepadButton);
    e.code = code;
    e.down = true;
    Send(e);
    Frame();
    e.down = false;
    Send(e);
    Frame();
  }
  void Stick(float x, float y) {
    for (int code : {0, 1}) {
      PlatformEvent e = PlatformEvent::Of(PlatformEvent::Type::GamepadAxis);
      e.code = code;
      e.value = code == 0 ? x : -y;  // pads report down as positive
      Send(e);
    }
  }
  std::string Focus() {
    GameObject* f = EventSystem::padFocus();
    return f ? f->name() : "";
  }

  GameObject* canvas = nullptr;
  GameObject *left = nullptr, *middle = nullptr, *right = nullptr, *top = nullptr;
  std::map<std::string, int> clicks;
};

TEST_F(PadFocusTest, TheDpadMovesTheFocusThatWayAndAPressesIt) {
  MakeRow();
  Frame();
  EXPECT_EQ(Focus(), "") << "no ring before the pad is used";
  PadButton(kRight);
  EXPECT_EQ(Focus(), "Middle") << "the first press shows the focus nearest the middle";
  EXPECT_TRUE(clicks.empty());
  struct Step {
    int button;
    const char* focus;
  };
  for (Step s : {Step{kRight, "Right"}, Step{kRight, "Right"}, Step{kLeft, "Middle"},
                 Step{kLeft, "Left"}, Step{kUp, "Top"}, Step{kDown, "Middle"}}) {
    PadButton(s.button);
    EXPECT_EQ(Focus(), s.focus) << "after d-pad " << s.button;
  }
  PadButton(kA);
  EXPECT_EQ(clicks["Middle"], 1);
  EXPECT_EQ(clicks.size(), 1u) << "only the focused button";
}

TEST_F(PadFocusTest, ACoveredButtonIsPassedOverAndTheFocusLeavesWhenItsCardCloses) {
  MakeRow();
  // A card over the middle with its own button: the row beneath cannot be tapped.
  GameObject* card = MakeRect(canvas, "Card", {640, 360}, {1280, 720});
  GameObject* ok = MakeRect(card, "OK", {640, 200}, {200, 100});
  ok->AddComponent<Button>()->onClick.AddListener([this] { clicks["OK"]++; });
  Frame();
  PadButton(kUp);
  EXPECT_EQ(Focus(), "OK");
  for (int b : {kLeft, kRight, kUp, kDown}) {
    PadButton(b);
    EXPECT_EQ(Focus(), "OK") << "nothing under the card takes the focus";
  }
  card->SetActive(false);
  Frame();
  EXPECT_EQ(Focus(), "") << "a hidden button loses the focus";
  PadButton(kA);
  EXPECT_EQ(Focus(), "Middle");
  EXPECT_TRUE(clicks.empty()) << "A on no focus only shows it";
}

TEST_F(PadFocusTest, TheStickMovesTheFocusOnlyWhereNothingOnScreenDrivesWithIt) {
  MakeRow();
  Frame();
  PadButton(kA);
  ASSERT_EQ(Focus(), "Middle");
  Stick(1, 0);
  Frame();
  EXPECT_EQ(Focus(), "Right");
  Frames(5);
  EXPECT_EQ(Focus(), "Right") << "a held stick waits before it steps again";
  Stick(0, 0);
  Frame();
  Stick(-1, 0);
  Frame();
  EXPECT_EQ(Focus(), "Middle");
  Stick(0, 0);
  Frame();

  // A hold button on screen: the stick now drives, the d-pad still moves the focus.
  GameObject* pedal = MakeRect(canvas, "Pedal", {1150, 120}, {160, 160});
  pedal->AddComponent<TouchButton>();
  Frame();
  Stick(-1, 0);
  Frames(30);
  EXPECT_EQ(Focus(), "Middle");
  Stick(0, 0);
  PadButton(kLeft);
  EXPECT_EQ(Focus(), "Left");
}

TEST_F(PadFocusTest, AFocusedSliderTakesTheDpadAlongItsDirection) {
  GameObject* go = MakeRect(canvas, "Volume", {640, 360}, {400, 60});
  auto* slider = go->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 1;
  slider->value = 0.5f;
  MakeButton("Below", {640, 150});
  Frame();
  PadButton(kRight);
  ASSERT_EQ(Focus(), "Volume");
  PadButton(kRight);
  EXPECT_NEAR(slider->value, 0.6f, 1e-4f);
  PadButton(kLeft);
  PadButton(kLeft);
  EXPECT_NEAR(slider->value, 0.4f, 1e-4f);
  PadButton(kDown);
  EXPECT_EQ(Focus(), "Below") << "across its direction the focus moves on";
  EXPECT_NEAR(slider->value, 0.4f, 1e-4f);
}

TEST_F(PadFocusTest, AButtonWithItsOwnPadButtonAnswersItWhileItCanBeTapped) {
  MakeRow();
  GameObject* pour = MakeButton("Pour", {1100, 600});
  pour->GetComponent<Button>()->padButton = KeyCode::JoystickButton2;
  Frame();
  PadButton(kX);
  EXPECT_EQ(clicks["Pour"], 1);
  EXPECT_EQ(Focus(), "") << "its own button needs no focus";
  // Under a card it cannot be tapped, so its pad button does nothing either.
  MakeRect(canvas, "Card", {640, 360}, {1280, 720});
  Frame();
  PadButton(kX);
  EXPECT_EQ(clicks["Pour"], 1);
}

TEST_F(PadFocusTest, APressedOnATextFieldStartsTheTyping) {
  GameObject* go = MakeRect(canvas, "Name", {640, 360}, {400, 80});
  auto* field = go->AddComponent<InputField>();
  Frame();
  PadButton(kDown);
  ASSERT_EQ(Focus(), "Name");
  EXPECT_FALSE(field->isFocused());
  PadButton(kA);
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());
}

TEST_F(PadFocusTest, ATouchTakesTheRingAway) {
  MakeRow();
  Frame();
  PadButton(kLeft);
  ASSERT_NE(Focus(), "");
  Click({100, 100});
  EXPECT_EQ(Focus(), "");
}

}  // namespace
}  // namespace bs
