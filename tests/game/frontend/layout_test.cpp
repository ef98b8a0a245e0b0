// Every front-end screen, in every panel state, at phone and desktop sizes from 800x600 to
// 2400x1080: nothing a child taps or reads leaves the screen, buttons on one panel never
// overlap, and every button is a finger's size (at least 90 pixels on a 720-pixel-high screen).
#include <functional>

#include "engine/render/Screen.h"
#include "game/frontend/GSF_LevelSelection.h"
#include "game/frontend/ParentGate.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Lays out a list of front-end screen states at three window sizes and measures what each one
// shows. The size of a case goes into the shared static width and height, which Options() reads
// when the engine is set up. States() supplies the list, and Check() opens each scene, runs the
// state's enter function and measures the controls below the path it returns. Check() reopens the
// scene for every state, so no state depends on the one before it in the list.
struct ScreenState {
  std::string scene;
  std::string name;
  // Puts the screen into the state; the panel whose controls are checked is returned (an
  // object path; empty for the whole canvas).
  std::function<std::string(FrontendTest&)> enter;
};

class LayoutTest : public FrontendTest {
 protected:
  bs::EngineOptions Options() const override {
    bs::EngineOptions o;
    o.windowWidth = width;
    o.windowHeight = height;
    return o;
  }
  // Shared by all cases of the process: LayoutAtSize overwrites both before each case, so the
  // values here hold only for a LayoutTest that sets no size.
  static inline int width = 1280, height = 720;

  // The controls and labels under `root` that are on screen.
  template <class T>
  std::vector<T*> OnScreen(bs::GameObject* root) {
    // A disabled label is left out, but a disabled button is kept: it still takes up room on the
    // screen, so its place is checked too.
    std::vector<T*> out;
    for (T* c : root->GetComponentsInChildren<T>())
      if (c->enabled() || std::is_same_v<T, bs::Button>) out.push_back(c);
    return out;
  }

  void Check(const ScreenState& s) {
    SCOPED_TRACE(s.scene + " " + s.name + " at " + std::to_string(width) + "x" +
                 std::to_string(height));
    bs::PlayerPrefs::DeleteKey("FirstProfile");  // every state starts as a first run
    Open(s.scene);
    // Runs after Open because the enter functions look their objects up in the active scene.
    std::string panel = s.enter(*this);
    // A frame and a forced canvas update come before any measuring, so that the rectangles read
    // below include what enter has just changed.
    engine->RunFrames(1, 50);
    bs::Canvas::ForceUpdateCanvases();
    bs::GameObject* root = Obj(panel.empty() ? "Canvas" : panel);
    // A failed ASSERT leaves only this call of Check; the loop in the test goes on with the next
    // state.
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->activeInHierarchy());
    const float W = static_cast<float>(bs::Screen::width());
    const float H = static_cast<float>(bs::Screen::height());
    // Half a pixel of rounding is allowed on each side: on an 800-pixel-wide screen a right edge
    // at 800.4 passes and one at 800.6 fails.
    auto inside = [&](const bs::Rect& r) {
      return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= W + 0.5f &&
             r.y + r.height <= H + 0.5f;
    };
    // Controls of overlays that are not the checked panel lie on other layers.
    auto onThisLayer = [&](bs::GameObject* go) {
      // Climbs from the object to the root, leaving both out of the test: the object may itself be
      // a stretched image, and the checked panel must keep its own controls. An ancestor in
      // between that has an Image and anchors from 0 to 1 on both axes puts the object on another
      // layer.
      for (bs::Transform* t = go->transform(); t && t != root->transform(); t = t->parent()) {
        auto* rt = t->gameObject()->GetComponent<bs::RectTransform>();
        if (t != go->transform() && rt && rt->anchorMin.x == 0 && rt->anchorMax.x == 1 &&
            rt->anchorMin.y == 0 && rt->anchorMax.y == 1 &&
            t->gameObject()->GetComponent<bs::Image>())
          return false;  // a full-screen panel of its own
      }
      return true;
    };
    std::vector<bs::Button*> buttons;
    for (bs::Button* b : OnScreen<bs::Button>(root)) {
      if (!onThisLayer(b->gameObject())) continue;
      bs::Rect r = b->GetComponent<bs::RectTransform>()->screenRect();
      EXPECT_TRUE(inside(r)) << b->gameObject()->path() << " leaves the screen";
      // A finger's size: 90 pixels on a 1280x720 phone, where a canvas unit is one pixel; the
      // canvas keeps that size in proportion on every other screen.
      bs::Rect c = b->GetComponent<bs::RectTransform>()->canvasRect();
      // The shorter side decides, so a wide but flat button fails.
      float minSide = std::min(c.width, c.height);
      // A button without a persistent listener counts as a lock. It has been held to the screen
      // edges above, but is left out of the size and overlap checks.
      bool isLock = b->onClick.GetPersistentEventCount() == 0;
      if (isLock) continue;
      // One unit below the 90 of the rule, as room for rounding: 120 by 89.5 passes.
      EXPECT_GE(minSide, 89.0f) << b->gameObject()->path() << " is too small";
      buttons.push_back(b);
    }
    // Starting j after i compares each pair once and no button with itself.
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        bs::Rect a = buttons[i]->GetComponent<bs::RectTransform>()->screenRect();
        bs::Rect b = buttons[j]->GetComponent<bs::RectTransform>()->screenRect();
        // Buttons must share more than one pixel on both axes to count. With a from 0 to 100, a
        // neighbour starting at x = 99 only touches, as 99 < 99 is false, while one starting at 98
        // overlaps if their heights meet too.
        bool overlap = a.x < b.x + b.width - 1 && b.x < a.x + a.width - 1 &&
                       a.y < b.y + b.height - 1 && b.y < a.y + a.height - 1;
        EXPECT_FALSE(overlap) << buttons[i]->gameObject()->path() << " overlaps "
                              << buttons[j]->gameObject()->path();
      }
    // Measures the label's rectangle, not the drawn letters. An empty label has nothing to read
    // and is skipped.
    for (bs::Text* t : OnScreen<bs::Text>(root)) {
      if (!onThisLayer(t->gameObject()) || t->text.empty()) continue;
      bs::Rect r = t->GetComponent<bs::RectTransform>()->screenRect();
      EXPECT_TRUE(inside(r)) << t->gameObject()->path() << " \"" << t->text
                             << "\" leaves the screen";
    }
  }
};

// Opens the one object and hands its path back as the panel to check. Its parents are not opened:
// if one is closed, the activeInHierarchy check in Check() fails.
std::string Show(FrontendTest& t, const std::string& path) {
  bs::GameObject* go = bs::test::FindInActiveScene(*t.engine, path);
  EXPECT_NE(go, nullptr) << path;
  if (go) go->SetActive(true);
  return path;
}

std::vector<ScreenState> States() {
  std::vector<ScreenState> out;
  // Opens nothing itself: it relies on Check() having deleted FirstProfile, which makes the menu
  // start with the wizard.
  out.push_back(
      {"MainMenu", "wizard", [](FrontendTest&) { return std::string("Canvas/Wizard/FirstPage"); }});
  // The first run brings the wizard up, so it has to be closed before the menu itself is measured.
  out.push_back({"MainMenu", "menu", [](FrontendTest& t) {
                   bs::test::FindInActiveScene(*t.engine, "Canvas/Wizard")->SetActive(false);
                   return std::string();
                 }});
  // The path serves as the state's name and as the panel to check. Capturing p by value is enough,
  // since it points to a string literal that outlives the loop.
  for (const char* p : {"Canvas/HelpScreen", "Canvas/ControlsHelp", "Canvas/ExitDialogue",
                        "Canvas/Settings", "Canvas/GameSettings", "Canvas/ResetConfirm",
                        "Canvas/Certificates", "Canvas/LoadingScreen"})
    out.push_back({"MainMenu", p, [p](FrontendTest& t) { return Show(t, p); }});
  for (const char* p : {"Canvas/Wizard/AvatarPage", "Canvas/Wizard/CountryPage",
                        "Canvas/Wizard/DifficultyPage", "Canvas/Wizard/Loading"})
    out.push_back({"MainMenu", p, [p](FrontendTest& t) { return Show(t, p); }});
  out.push_back({"MainMenu", "grown-up check", [](FrontendTest& t) {
                   auto* g = bs::test::FindInActiveScene(*t.engine, "Canvas/Gate")
                                 ->GetComponent<game::ParentGate>();
                   g->Ask("https://buildsite.games");
                   return std::string("Canvas/Gate");
                 }});
  out.push_back({"LevelSelection", "sites", [](FrontendTest&) { return std::string(); }});
  // One mode for each level panel: house, hospital, police, airport and castle. Modes 3, 5 and 6
  // reuse the house's panel and mode 4 the hospital's.
  for (int mode : {0, 1, 2, 7, 8})
    out.push_back(
        {"LevelSelection", "levels of site " + std::to_string(mode), [mode](FrontendTest& t) {
           bs::test::FindInActiveScene(*t.engine, "LevelSelection")
               ->GetComponent<game::GSF_LevelSelection>()
               ->SelectMode(mode);
           return std::string();
         }});
  out.push_back({"LevelSelection", "loading",
                 [](FrontendTest& t) { return Show(t, "Canvas/LoadingScreen"); }});
  out.push_back({"Consent", "dialogue", [](FrontendTest& t) {
                   // The dialogue is not there at once, so the scene runs for 5.1 seconds before
                   // it is measured.
                   t.engine->RunSeconds(5.1, 50);
                   return std::string("Canvas/Consent/Dialog");
                 }});
  out.push_back({"Startup", "title", [](FrontendTest&) { return std::string(); }});
  out.push_back({"PlayerSelection", "garage", [](FrontendTest&) { return std::string(); }});
  for (const char* p : {"Canvas/Store", "Canvas/LoadingScreen"})
    out.push_back({"PlayerSelection", p, [p](FrontendTest& t) { return Show(t, p); }});
  return out;
}

class LayoutAtSize : public LayoutTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // The size must be stored before the base SetUp, or the engine would start with the size of
    // the previous case.
    width = GetParam().first;
    height = GetParam().second;
    LayoutTest::SetUp();
  }
};

TEST_P(LayoutAtSize, EveryScreenFitsAndEveryButtonIsFingerSized) {
  for (const ScreenState& s : States()) Check(s);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutAtSize,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1280, 720),
                                           std::make_pair(2400, 1080)),
                         [](const auto& info) {
                           // Gives names such as 800x600; googletest accepts only letters, digits
                           // and underscores here.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace fetest
