// Pictures of every front-end screen at 1280x720, drawn offscreen through the real renderer and
// written to frontend-screens/ in the test folder of the build. Each picture is checked where it
// matters: the buttons a child taps are drawn where the layout puts them, in their colours.
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/core/GameInit.h"
#include "game/frontend/GSF_LevelSelection.h"
#include "game/frontend/ParentGate.h"
#include "tests/game/frontend/FrontendTest.h"

namespace fetest {
namespace {

// Runs the front-end with a real window size and renderer, walks to each screen by taps and back
// presses, and captures it as a PNG. Shot lets the screen settle, takes the frame and saves it;
// ExpectButtonDrawn then compares one pixel of that picture with the colour set on the button's
// image. Where a screen is only photographed, Shot's own checks still require a picture that could
// be saved. Without a GL context the tests are skipped.
class ScreensGl : public FrontendTest {
 protected:
  bs::EngineOptions Options() const override {
    bs::EngineOptions o;
    o.headless = false;
    o.windowWidth = 1280;
    o.windowHeight = 720;
    return o;
  }
  void SetUp() override {
    // Must be in the environment before SDL starts its video. The last argument, 0, keeps a driver
    // that the caller has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    FrontendTest::SetUp();
    render = &engine->GetSystem<bs::RenderSystem>();
    // A skip during set-up also keeps the test body from running, so the bodies may rely on a
    // working renderer.
    if (render->isNull()) GTEST_SKIP() << "no GL context on this machine";
  }

  std::shared_ptr<bs::Texture2D> Shot(const std::string& name) {
    // Two frames let the last tap take effect before the picture. The capture is requested first
    // and the next step draws the frame that TakeCapture hands over, so these calls must stay in
    // this order.
    engine->RunFrames(2, 50);
    render->RequestCapture();
    engine->Step(1.0 / 50);
    auto img = render->TakeCapture();
    EXPECT_TRUE(img) << name;
    if (img) {
      std::filesystem::create_directories("frontend-screens");
      EXPECT_TRUE(img->SavePng("frontend-screens/" + name + ".png"));
    }
    return img;
  }

  // The button at `path` is drawn in its own colour a little above its lower edge.
  void ExpectButtonDrawn(const std::shared_ptr<bs::Texture2D>& img, const std::string& path) {
    // A missing picture has already been reported by Shot, so there is nothing more to compare.
    if (!img) return;
    // Brings the layout up to date, so that screenRect gives the place where the button is now.
    bs::Canvas::ForceUpdateCanvases();
    auto* rt = Get<bs::RectTransform>(path);
    auto* image = Get<bs::Image>(path);
    ASSERT_TRUE(rt && image) << path;
    bs::Rect r = rt->screenRect();
    int x = static_cast<int>(r.x + r.width * 0.5f);
    // Goes 15% of the height up from the lower edge, but at most 22 pixels. A button at y 100 and
    // 100 high is read at 115, one 200 high at 122.
    int yUp = static_cast<int>(r.y + std::min(r.height * 0.15f, 22.0f));
    // The rectangle counts upwards and the picture's rows downwards, so y is flipped: 115 in a
    // picture 720 high becomes row 604.
    bs::Color c = img->GetPixel(x, img->height - 1 - yUp);
    bs::Color want = image->color;
    // The differences of red, green and blue are added up and alpha is ignored. Being off by 0.08
    // in each gives 0.24 and passes; 0.1 in each gives 0.3 and fails.
    float d = std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b);
    EXPECT_LT(d, 0.25f) << path << " shows " << c.r << "," << c.g << "," << c.b;
  }

  bs::RenderSystem* render = nullptr;
};

TEST_F(ScreensGl, MainMenuAndItsPanels) {
  // Keeps the profile wizard from covering the menu.
  bs::PlayerPrefs::SetInt("FirstProfile", 1);
  bs::PlayerPrefs::SetInt("SelectedAvatar", 2);
  bs::PlayerPrefs::SetInt("PlayerCountry", 3);
  bs::PlayerPrefs::SetString("PlayerName", "Sam");
  bs::PlayerPrefs::SetInt("ModeCertificate0", 1);
  bs::PlayerPrefs::SetInt("ModeCertificate3", 1);
  Open("MainMenu");
  auto img = Shot("main_menu");
  for (const char* b : {"Canvas/Play", "Canvas/House", "Canvas/CertificatesButton"})
    ExpectButtonDrawn(img, b);

  Tap("Canvas/HelpButton");
  ExpectButtonDrawn(Shot("main_menu_help"), "Canvas/HelpScreen/Card/Close");
  Tap("Canvas/HelpScreen/Card/Keys");
  ExpectButtonDrawn(Shot("controls_help"), "Canvas/ControlsHelp/Card/Close");
  // One press closes the controls help and the next the help screen beneath it, leaving the plain
  // menu for the next tap.
  PressBack();
  PressBack();
  Tap("Canvas/CertificatesButton");
  Tap("Canvas/Certificates/Card/Cert3");
  ExpectButtonDrawn(Shot("certificates"), "Canvas/Certificates/Card/Close");
  PressBack();
  Tap("Canvas/GrownUps");
  ExpectButtonDrawn(Shot("grown_ups"), "Canvas/Settings/Card/Reset");
  Tap("Canvas/Settings/Card/RateUs");
  ExpectButtonDrawn(Shot("grown_up_check"), "Canvas/Gate/Card/Answer1");
  // Three presses: the first two close the grown-up check and the settings, and the third, on the
  // bare menu, brings up the exit dialogue photographed next.
  PressBack();
  PressBack();
  PressBack();
  ExpectButtonDrawn(Shot("exit_dialogue"), "Canvas/ExitDialogue/Card/Yes");
  PressBack();
  Tap("Canvas/Play");
  Shot("menu_loading");
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
}

TEST_F(ScreensGl, ProfileWizardPages) {
  Open("MainMenu");
  const std::string w = "Canvas/Wizard/";
  ExpectButtonDrawn(Shot("wizard_first"), w + "FirstPage/Card/Next");
  Tap(w + "FirstPage/Card/Next");
  Tap(w + "AvatarPage/Card/Avatar1");
  ExpectButtonDrawn(Shot("wizard_avatar"), w + "AvatarPage/Card/Next");
  Tap(w + "AvatarPage/Card/Next");
  // Must be taken before the wait below, while the loading picture still covers the change of
  // page.
  Shot("wizard_loading");
  Run(2.3);
  Tap(w + "CountryPage/Card/Country3");
  ExpectButtonDrawn(Shot("wizard_country"), w + "CountryPage/Card/Next");
  Tap(w + "CountryPage/Card/Next");
  ExpectButtonDrawn(Shot("wizard_difficulty"), w + "DifficultyPage/Card/Choice0");
}

TEST_F(ScreensGl, SitesAndLevelPanels) {
  // SaveData::Instance is used on the next line, so the game has to be initialised first.
  EnsureGameInitialized();
  SaveData::Instance->Level = 4;
  bs::PlayerPrefs::SetInt("HospitalLocked", 1);
  bs::PlayerPrefs::SetInt("HospitalProgression", 2);
  Open("LevelSelection");
  auto img = Shot("sites");
  ExpectButtonDrawn(img, "Canvas/ModeSelection/Grid/Site0");
  ExpectButtonDrawn(img, "Canvas/ModeSelection/Grid/Site1");
  Tap("Canvas/ModeSelection/Grid/Site0");
  img = Shot("house_levels");
  ExpectButtonDrawn(img, "Canvas/LevelBar/Back");
  // Returns from the house levels to the grid of sites, where the second site can be tapped.
  PressBack();
  Tap("Canvas/ModeSelection/Grid/Site1");
  Shot("hospital_levels");
  Tap("Canvas/HospitalPanel/Level3");
  Shot("level_loading");
}

TEST_F(ScreensGl, GarageAndStore) {
  EnsureGameInitialized();
  SaveData::Instance->Level = 3;
  // The progress and coins are set before the scene opens, so that it starts from them.
  SaveData::Instance->Coins = 60;
  Open("PlayerSelection");
  ExpectButtonDrawn(Shot("garage"), "Canvas/Play");
  Tap("Canvas/Next");
  Tap("Canvas/Next");
  Tap("Canvas/Next");
  Shot("garage_locked");
  Tap("Canvas/StoreButton");
  Tap("Canvas/Store/Card/Item0");
  ExpectButtonDrawn(Shot("store"), "Canvas/Store/Card/Close");
}

TEST_F(ScreensGl, StartScreens) {
  Open("Consent");
  Shot("consent_loading");
  // Waits out the loading picture, after which the consent dialogue and its Yes button are up.
  Run(5.1);
  ExpectButtonDrawn(Shot("consent"), "Canvas/Consent/Dialog/Dialog/Yes");
  Open("Startup");
  Shot("startup");
}

}  // namespace
}  // namespace fetest
