// Buttons, canvas groups, sliders, input fields and pointer routing.
#include <gtest/gtest.h>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace bs {

// A scene component that records the operations the UI calls on it.
class UiProbe : public Behaviour {
  BS_COMPONENT(UiProbe)

 public:
  int hits = 0;
  // Stays at -1 until HitWith runs, since Hit raises only the counter. A test can thus tell a
  // passed argument from a bare call.
  int lastInt = -1;
  std::vector<float> values;
  std::vector<std::string> texts;
  void Hit() { ++hits; }
  void HitWith(int v) {
    ++hits;
    lastInt = v;
  }
  void Value(float v) { values.push_back(v); }
  void EndEdit(const std::string& s) { texts.push_back(s); }
};

// These strings are what a scene's "op" entry or an EventBinding names, so changing one here
// breaks the bindings below without a compile error.
BS_REGISTER_COMPONENT(UiProbe) {
  r.Op("Hit", &UiProbe::Hit);
  r.Op("HitWith", &UiProbe::HitWith);
  r.Op("Value", &UiProbe::Value);
  r.Op("EndEdit", &UiProbe::EndEdit);
}
// Both fixtures call this in SetUp, so the type is registered before a scene text or a binding
// refers to "UiProbe" by name.
static void RegisterLocalTypes() {
  BS_TYPE(UiProbe);
}

namespace {

class ControlsTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    RegisterLocalTypes();
  }
};

TEST_F(ControlsTest, ScenePanelClickRunsTheBoundOperation) {
  // A panel as a scene file builds it: the button's click calls an operation with its argument.
  const char* scene = R"({"objects": [
    {"name": "Probe", "components": [{"type": "UiProbe"}]},
    {"name": "Canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 2}],
     "children": [
       {"name": "Play", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
           "sizeDelta": [200, 80], "anchoredPosition": [0, -100]},
          {"type": "Image", "color": "#FFCC00"},
          {"type": "Button", "onClick": [
             {"target": "Probe", "component": "UiProbe", "op": "HitWith", "arg": 3}]}],
        "children": [
          {"name": "Label", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
              "sizeDelta": [0, 0]},
             {"type": "Text", "text": "PLAY", "fontSize": 40, "alignment": "MiddleCenter",
              "color": [1, 1, 1, 1]}]}]}]}]})";
  SceneLoadResult res = LoadSceneText(scene, "panel.json", engine->activeScene());
  // The error list may be empty even on failure, hence the check before its first entry is put in
  // the message.
  ASSERT_TRUE(res.ok) << (res.errors.empty() ? "" : res.errors[0]);
  engine->FinishBuilding(res.roots);
  Frame();
  auto* probe = GameObject::Find("Probe")->GetComponent<UiProbe>();
  // The button is centred 100 px below the middle of the screen; the label on it passes the
  // press to the button.
  Click({640, 260});
  EXPECT_EQ(probe->hits, 1);
  EXPECT_EQ(probe->lastInt, 3);
  // The anchor is the screen's middle, (640, 360), and the offset of -100 puts the button's centre
  // at y 260. With a height of 80 it covers y 220 to 300, so a click at 400 misses it.
  Click({640, 400});  // above the button
  EXPECT_EQ(probe->hits, 1);
}

TEST_F(ControlsTest, ClickNeedsAnInteractableEnabledButtonInInteractableGroups) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; one
    // with a capture would not convert.
    void (*lock)(Button*, CanvasGroup*);
  };
  const Case cases[] = {
      {"open", [](Button*, CanvasGroup*) {}},
      {"button not interactable", [](Button* b, CanvasGroup*) { b->interactable = false; }},
      {"button switched off", [](Button* b, CanvasGroup*) { b->SetEnabled(false); }},
      {"group not interactable", [](Button*, CanvasGroup* g) { g->interactable = false; }},
      {"group switched off is ignored",
       [](Button*, CanvasGroup* g) {
         g->interactable = false;
         g->SetEnabled(false);
       }},
  };
  // Matched to the cases by index, so a case added or moved above needs its entry here at the same
  // position.
  const bool expectClick[] = {true, false, false, false, true};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "Panel", {640, 360}, {600, 400}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    // The panel's bottom-left corner lies at (640 - 300, 360 - 200) = (340, 160). Adding (300,
    // 200) puts the button's centre at (640, 360), where the click goes.
    GameObject* go = MakeRect(panel, "Button", {300, 200}, {100, 100});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    cases[i].lock(button, group);
    Frame();
    Click({640, 360});
    EXPECT_EQ(clicks, expectClick[i] ? 1 : 0);
    // Press goes round the pointer and must obey the same locks: the count rises from 1 to 2 when
    // a click is allowed and otherwise stays 0.
    button->Press();
    EXPECT_EQ(clicks, expectClick[i] ? 2 : 0);
    // Removes this round's button before the next one is built on the same spot, and before the
    // counter its listener refers to goes out of scope.
    engine->DestroyImmediate(canvas);
  }
}

TEST_F(ControlsTest, PressedAndDisabledLooksTintTheGraphic) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeRect(canvas, "Button", {100, 100}, {100, 100});
  auto* button = go->AddComponent<Button>();
  auto* image = go->GetComponent<Image>();
  // With red and alpha at 1, a multiplying tint shows its own factor in the drawn colour, so the
  // checks can compare with the button's colours directly.
  image->color = Color{1, 0, 0, 1};
  Frame();
  MouseDown({100, 100});
  Frame();
  EXPECT_FLOAT_EQ(image->drawColor().r, button->pressedColor.r);
  MouseUp({100, 100});
  Frame();
  EXPECT_FLOAT_EQ(image->drawColor().r, 1.0f);
  button->interactable = false;
  Frame();
  EXPECT_FLOAT_EQ(image->drawColor().a, button->disabledColor.a);
}

// Under covers 100 to 300 on both axes; Over covers x 200 to 300 and y 150 to 250 on the canvas
// with the higher sorting order. The point (260, 200) lies in both and (120, 200) in Under alone.
TEST_F(ControlsTest, TopmostTakesThePointerAndReleaseElsewhereIsNoClick) {
  GameObject* low = MakeCanvas(0);
  GameObject* high = MakeCanvas(5);
  GameObject* a = MakeRect(low, "Under", {200, 200}, {200, 200});
  GameObject* b = MakeRect(high, "Over", {250, 200}, {100, 100});  // drawn over A's right half
  int ca = 0, cb = 0;
  a->AddComponent<Button>()->onClick.AddListener([&] { ++ca; });
  b->AddComponent<Button>()->onClick.AddListener([&] { ++cb; });
  Frame();
  Click({260, 200});
  EXPECT_EQ(cb, 1);
  EXPECT_EQ(ca, 0);
  Click({120, 200});
  EXPECT_EQ(ca, 1);
  EXPECT_TRUE(EventSystem::IsPointerOverUI());
  // A group that lets the pointer through uncovers the button under it.
  b->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Frame();
  Click({260, 200});
  EXPECT_EQ(ca, 2);
  EXPECT_EQ(cb, 1);
  // Pressed on A, released over empty screen: no click.
  MouseDown({150, 200});
  Frame();
  // The pointer leaves both rectangles while still pressed. The release then lands on nothing, and
  // the press on Under must not turn into a click.
  MouseMove({900, 600});
  Frame();
  MouseUp({900, 600});
  Frame();
  EXPECT_EQ(ca, 2);
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
  // An image that is no raycast target is not hit either.
  a->GetComponent<Image>()->raycastTarget = false;
  Frame();
  // The Button component is still enabled here. Only its image has stopped taking hits, which
  // shows that the button is reached through its graphic.
  Click({120, 200});
  EXPECT_EQ(ca, 2);
}

TEST_F(ControlsTest, PointerOnTheUiDoesNotTurnTheLookAxes) {
  GameObject* canvas = MakeCanvas();
  // An image without any control on it is enough to claim the pointer. It covers 0 to 200 on both
  // axes, so the whole drag from x 100 to 150 stays on it.
  MakeRect(canvas, "Panel", {100, 100}, {200, 200});
  Frame();
  MouseDown({100, 100});
  Frame();
  MouseMove({150, 100});
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  MouseUp({150, 100});
  Frame();
  // A drag over the world moves them.
  MouseDown({800, 500});
  Frame();
  MouseMove({850, 500});
  Frame();
  // The same 50 pixel drag over empty screen gives 5, a tenth of a unit per pixel.
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 5.0f, 1e-4f);
}

TEST_F(ControlsTest, SliderFollowsTheDragAndReportsValues) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeRect(canvas, "Slider", {300, 100}, {400, 40});  // x 100..500
  auto* slider = go->AddComponent<Slider>();
  GameObject* fillArea = MakeRect(go, "Fill Area", {200, 20}, {400, 40}, false);
  // Starts with no size and with its anchors at the corner. The slider moves anchorMax.x to the
  // filled share of the range, so 1 means full and 0 means empty.
  GameObject* fill = MakeRect(fillArea, "Fill", {0, 0}, {0, 0});
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->minValue = -1;
  slider->maxValue = 1;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](const OpArg& a) { seen.push_back(a.f); });
  Frame();
  MouseDown({200, 100});  // a quarter along
  Frame();
  // The track runs from x 100 to 500, so x 200 is (200 - 100) / 400 = 0.25 of the way, and -1 +
  // 0.25 * 2 gives -0.5. The press alone sets the value, before any movement.
  EXPECT_NEAR(slider->value, -0.5f, 1e-4f);
  MouseMove({400, 110});
  Frame();
  EXPECT_NEAR(slider->value, 0.5f, 1e-4f);
  // This point lies outside the slider's rectangle, yet the drag that began on it goes on and the
  // value stops at the maximum.
  MouseMove({900, 110});  // past the end
  Frame();
  EXPECT_FLOAT_EQ(slider->value, 1.0f);
  MouseUp({900, 110});
  Frame();
  // One report for the press and one for each of the two moves; the release changes no value and
  // so adds none.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], -0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(seen[2], 1.0f);
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, 1.0f);

  // A direct write is clamped and reported in the next UI pass; the same value is not again.
  slider->value = -7;
  Frame();
  EXPECT_FLOAT_EQ(slider->value, -1.0f);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(seen[3], -1.0f);
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, 0.0f);
  Frame();
  EXPECT_EQ(seen.size(), 4u);

  // Whole numbers round; a locked slider ignores drags.
  slider->wholeNumbers = true;
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value, 3.0f);
  slider->interactable = false;
  // On an open slider x 480 would be 0.95 of the way, or 9.5 before rounding, so a value still at
  // 3 shows that the lock held.
  MouseDown({480, 100});
  Frame();
  EXPECT_FLOAT_EQ(slider->value, 3.0f);
}

TEST_F(ControlsTest, SliderValueChangeCallsABoundOperationWithTheValue) {
  GameObject* probeGo = engine->CreateGameObject("Probe");
  auto* probe = probeGo->AddComponent<UiProbe>();
  GameObject* canvas = MakeCanvas();
  auto* slider = MakeRect(canvas, "Slider", {300, 100}, {400, 40})->AddComponent<Slider>();
  slider->maxValue = 4;
  EventBinding b;
  b.target = probeGo;
  b.component = "UiProbe";
  b.op = "Value";
  // Passes the slider's own value to the operation, where the scene test above binds a fixed
  // argument instead.
  b.dynamic = true;
  slider->onValueChanged.bindings.push_back(b);
  Frame();
  // x 400 is 0.75 of the track, and 0.75 of the range from 0 to 4 is 3. Press and release happen
  // at the same place, so the click reports one value, not two.
  Click({400, 100});  // three quarters
  ASSERT_EQ(probe->values.size(), 1u);
  EXPECT_NEAR(probe->values[0], 3.0f, 1e-4f);
}

class InputFieldTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    RegisterLocalTypes();
  }
  void Type(const char* utf8) { Send(PlatformEvent::TextEvent(utf8)); }
  // Both events are queued without a frame between them, so several taps and typed texts can
  // arrive in one frame and their order matters.
  void KeyTap(KeyCode k) {
    Send(PlatformEvent::KeyEvent(k, true));
    Send(PlatformEvent::KeyEvent(k, false));
  }
  // Builds a canvas of its own around the field and returns only the field; the canvas is reached
  // as the field's parent. The label and the hint share one rectangle and have no image, so the
  // field's own image is what a click lands on.
  InputField* MakeField() {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect(canvas, "Name", {300, 300}, {300, 60});
    auto* field = go->AddComponent<InputField>();
    GameObject* label = MakeRect(go, "Text", {150, 30}, {280, 50}, false);
    field->textComponent = label->AddComponent<Text>();
    GameObject* hint = MakeRect(go, "Placeholder", {150, 30}, {280, 50}, false);
    auto* ph = hint->AddComponent<Text>();
    ph->text = "Your name";
    field->placeholder = ph;
    field->caretBlinkRate = 0;  // caret always on while focused
    return field;
  }
};

TEST_F(InputFieldTest, TypedTextEndsUpInTheFieldAndEndEditReportsIt) {
  InputField* field = MakeField();
  std::vector<std::string> ends;
  field->onEndEdit.AddListener([&](const OpArg& a) { ends.push_back(a.s); });
  Frame();
  EXPECT_TRUE(field->placeholder->enabled());
  Type("Sam");  // before the field has the focus: ignored
  Frame();
  EXPECT_EQ(field->text, "");
  Click({300, 300});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());
  Type("Zo\xC3\xAB");
  Frame();
  // Replayed in the order typed; a backspace removes a character, not its last byte.
  Type("y");
  // The field now holds "Zo\xC3\xABy". The first backspace takes the y and the second takes both
  // bytes of \xC3\xAB, leaving "Zo"; removing single bytes would leave a broken character behind.
  KeyTap(KeyCode::Backspace);
  KeyTap(KeyCode::Backspace);
  Frame();
  EXPECT_EQ(field->text, "Zo");
  Type("\xC3\xAB");
  Frame();
  EXPECT_EQ(field->text, "Zo\xC3\xAB");
  EXPECT_EQ(field->textComponent->text, "Zo\xC3\xAB");
  EXPECT_TRUE(field->textComponent->showCaret);
  {
    // The caret is a plain quad right of the last glyph.
    auto& ui = engine->GetSystem<UISystem>();
    // Built by hand so that the lists show the text as it is now. The caret comes last with the
    // glyphs just before it, and the check for two batches keeps size() - 2 from wrapping round.
    ui.BuildDrawLists();
    const DrawList2D* list = ui.DrawListOf(field->GetComponentInParent<Canvas>());
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->batches.size(), 2u);
    const DrawList2D::Batch& caret = list->batches.back();
    const DrawList2D::Batch& glyphs = list->batches[list->batches.size() - 2];
    EXPECT_FALSE(caret.texture);
    EXPECT_TRUE(glyphs.texture);
    float glyphRight = 0;
    for (size_t i = glyphs.first; i < glyphs.first + glyphs.count; ++i)
      glyphRight = std::max(glyphRight, list->vertices[i].pos.x);
    EXPECT_GE(list->vertices[caret.first].pos.x, glyphRight);
    EXPECT_LT(list->vertices[caret.first].pos.x, glyphRight + 10);
  }
  EXPECT_FALSE(field->placeholder->enabled());
  KeyTap(KeyCode::Return);
  Frame();
  EXPECT_FALSE(field->isFocused());
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], "Zo\xC3\xAB");
  // The focus is gone in the same frame as the key, but the label's caret is checked only after
  // one more.
  Frame();
  EXPECT_FALSE(field->textComponent->showCaret);
  // A tap elsewhere also ends the edit.
  Click({300, 300});
  // Nothing was typed since the field took the focus again, yet leaving it still reports an end,
  // so listeners hear of edits that change nothing.
  Click({900, 600});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTypedText) {
  struct Case {
    InputContentType type;
    // 0 sets no limit. Otherwise characters are counted, not bytes: a limit of 2 keeps two of the
    // three \xC3\xA9 and so four bytes.
    int limit;
    const char* typed;
    const char* expected;
  };
  // The filter drops single characters and keeps the rest. "-12a3-" loses the a and the second
  // minus, as a minus counts only in front, and "1.5.2" loses its second point.
  const Case cases[] = {
      {InputContentType::IntegerNumber, 0, "-12a3-", "-123"},
      {InputContentType::DecimalNumber, 0, "1.5.2", "1.52"},
      {InputContentType::Alphanumeric, 0, "a b_c9!", "abc9"},
      {InputContentType::Name, 0, "Anne-Marie O'Neil 2", "Anne-Marie O'Neil "},
      {InputContentType::Standard, 3, "abcdef", "abc"},
      {InputContentType::Standard, 2, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    InputField* field = MakeField();
    field->contentType = c.type;
    field->characterLimit = c.limit;
    Frame();
    // Gives the field the focus without a click. It has to come before Type, since text that
    // arrives at an unfocused field is ignored.
    field->ActivateInputField();
    Type(c.typed);
    Frame();
    EXPECT_EQ(field->text, c.expected);
    // Destroys the canvas, and with it the field, so the pointer must not be used after this line.
    engine->DestroyImmediate(field->transform()->parent()->gameObject());
    Frame();
  }
}

TEST_F(ControlsTest, EventTriggerReportsPressAsTrueThenFalse) {
  GameObject* canvas = MakeCanvas();
  auto* trig = MakeRect(canvas, "Pedal", {100, 100}, {100, 100})->AddComponent<EventTrigger>();
  std::vector<bool> presses;
  int drags = 0, clicks = 0;
  trig->onPress.AddListener([&](const OpArg& a) { presses.push_back(a.b); });
  trig->onDrag.AddListener([&] { ++drags; });
  trig->onPointerClick.AddListener([&] { ++clicks; });
  Frame();
  MouseDown({100, 100});
  Frame();
  MouseMove({120, 100});
  Frame();
  MouseMove({125, 104});
  Frame();
  // The pedal covers 50 to 150 on both axes, so the release at (125, 104) is still on it and
  // counts as a click in spite of the two drags.
  MouseUp({125, 104});
  Frame();
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(drags, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, RaycastsBetweenFramesSkipDestroyedObjects) {
  GameObject* canvas = MakeCanvas();
  GameObject* a = MakeRect(canvas, "A", {100, 100}, {100, 100});
  Frame();
  // Shows first that the point really hits A. The empty result below can then only come from the
  // destruction, with no frame in between to rebuild what the raycast looks at.
  ASSERT_EQ(EventSystem::RaycastAll({100, 100}), (std::vector<GameObject*>{a}));
  engine->DestroyImmediate(a);
  EXPECT_TRUE(EventSystem::RaycastAll({100, 100}).empty());
}

}  // namespace
}  // namespace bs
