// The menus worked with a gamepad alone, its events fed through the headless platform: on
// every menu screen the d-pad walks the focus over the buttons a child could tap, A presses
// the one it is on, and B goes back as Escape does.
#include <set>

#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameInit.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

constexpr int kA = 0, kB = 1, kUp = 10, kDown = 11, kLeft = 12, kRight = 13;

class GamepadMenusTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    bs::PlayerPrefs::SetInt("FirstProfile", 1);  // no profile wizard over the menu
  }
  void Pad(int code) {
    auto& platform = engine->GetSystem<bs::PlatformSystem>();
    bs::PlatformEvent e = bs::PlatformEvent::Of(bs::PlatformEvent::Type::GamepadButton);
    e.code = code;
    e.down = true;
    platform.Inject(e);
    engine->RunFrames(1, 50);
    e.down = false;
    platform.Inject(e);
    engine->RunFrames(1, 50);
  }
  std::string Focus() {
    bs::GameObject* f = bs::EventSystem::padFocus();
    return f ? f->path() : "";
  }
  // The focus lands where a tap would: nothing covers the middle of it.
  bool Tappable(const std::string& path) {
    bs::GameObject* go = Obj(path);
    if (!go) return false;
    bs::Canvas::ForceUpdateCanvases();
    bs::Rect r = go->GetComponent<bs::RectTransform>()->screenRect();
    for (bs::GameObject* hit :
         bs::EventSystem::RaycastAll({r.x + r.width * 0.5f, r.y + r.height * 0.5f})) {
      for (bs::Transform* t = hit->transform(); t; t = t->parent())
        if (t->gameObject() == go) return true;
      return false;  // the topmost is something else
    }
    return false;
  }
  // Walks the focus round with the d-pad; returns every control it stood on.
  std::set<std::string> Walk() {
    std::set<std::string> seen;
    for (int b : {kRight, kRight, kRight, kDown, kDown, kLeft, kLeft, kLeft, kUp, kUp, kUp, kRight,
                  kDown, kDown, kDown}) {
      Pad(b);
      std::string f = Focus();
      EXPECT_NE(f, "") << "the d-pad always leaves the focus somewhere";
      EXPECT_TRUE(Tappable(f)) << f << " cannot be tapped";
      seen.insert(f);
    }
    return seen;
  }
};

TEST_F(GamepadMenusTest, EveryMenuScreenIsWalkedWithTheDpad) {
  for (const char* screen : {"MainMenu", "LevelSelection", "PlayerSelection"}) {
    SCOPED_TRACE(screen);
    Open(screen);
    EXPECT_EQ(Focus(), "") << "no ring before the pad is used";
    std::set<std::string> seen = Walk();
    EXPECT_GE(seen.size(), 3u) << "the focus moves between the screen's buttons";
  }
}

TEST_F(GamepadMenusTest, APressesTheFocusedButtonAndBGoesBack) {
  Open("MainMenu");
  bs::EventSystem::SetPadFocus(Obj("Canvas/HelpButton"));
  Pad(kA);
  ASSERT_TRUE(Shown("Canvas/HelpScreen"));
  // Only the help card's own buttons now: the menu beneath is out of reach.
  Pad(kDown);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Focus().rfind("Canvas/HelpScreen/", 0), 0u) << Focus();
    Pad(i % 2 ? kLeft : kUp);
  }
  bs::EventSystem::SetPadFocus(Obj("Canvas/HelpScreen/Card/Keys"));
  Pad(kA);
  EXPECT_TRUE(Shown("Canvas/ControlsHelp")) << "the keys and gamepad table";
  Pad(kB);
  EXPECT_FALSE(Shown("Canvas/ControlsHelp"));
  Pad(kB);
  EXPECT_FALSE(Shown("Canvas/HelpScreen"));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GamepadMenusTest, PlayReachedAndPressedWithThePadAlone) {
  Open("MainMenu");
  // From wherever the focus first lands, the Play button is a few presses away.
  Pad(kDown);
  std::string start = Focus();
  ASSERT_NE(start, "");
  bool reached = start == "Canvas/Play";
  for (int b : {kUp, kDown, kLeft, kRight, kDown, kUp, kLeft, kRight}) {
    if (reached) break;
    Pad(b);
    reached = Focus() == "Canvas/Play";
  }
  Pad(kA);
  EXPECT_TRUE(Shown("Canvas/LoadingScreen")) << "Play was pressed";
  Run(7.5);
  EXPECT_EQ(SceneName(), "LevelSelection");
}

}  // namespace
}  // namespace fetest
