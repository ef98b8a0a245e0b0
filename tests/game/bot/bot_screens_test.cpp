// Pictures of every site there is, drawn offscreen through the GL backend: the start of its first
// level once the controls are up, and its last level's win panel after the bot has played it.
// They are written to site-screens/ in the test folder of the build (the README's grid of sites
// comes from them).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/Commands.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/store/DataDir.h"
#include "engine/time/Time.h"
#include "game/bot/BotRun.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SaveData.h"
#include "game/level/LevelModes.h"
#include "tests/support/OffscreenGl.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

class SiteScreensTest : public bs::test::OffscreenGlTest {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bs-bot-screens-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dataDir_ = tmpl;
    bs::DataDir::Set(dataDir_);
    GameManager::ResetForTests();
    SaveData::Instance.reset();
    OffscreenGlTest::SetUp();
    if (IsSkipped()) return;
    app::InstallBuildList();
    render->SetDrawOnlyCaptures(true);
  }
  void TearDown() override {
    OffscreenGlTest::TearDown();
    bs::Time::SetTimeScale(1);
    bs::DataDir::Clear();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }

  void Load(Site site, int level) {
    PrefKeys::SelectedMode.Set(SiteNumber(site));
    GameManager::Instance().CurrentLevel = level;
    bs::Time::SetTimeScale(1);
    ASSERT_TRUE(engine->LoadSceneNow(bs::SceneManager::BuildIndexOf("GamePlay")));
  }

  // Writes the frame and checks that a picture was drawn, not a blank screen.
  void ShootAndCheck(const std::string& name) {
    render->RequestCapture();
    engine->Step(1.0 / 60);
    auto img = render->TakeCapture();
    ASSERT_NE(img, nullptr) << name;
    fs::create_directories("site-screens");
    EXPECT_TRUE(img->SavePng("site-screens/" + name + ".png"));
    std::set<uint32_t> colours;
    for (int y = 0; y < img->height; y += 4)
      for (int x = 0; x < img->width; x += 4) {
        bs::Color c = img->GetPixel(x, y);
        colours.insert(static_cast<uint32_t>(c.r * 31) << 10 |
                       static_cast<uint32_t>(c.g * 31) << 5 | static_cast<uint32_t>(c.b * 31));
      }
    EXPECT_GT(colours.size(), 20u) << name << " looks blank";
    // The world shows round the cards: a strip down the left edge, below the top bar, where no
    // panel sits. A show camera switched off with its finish point leaves it black.
    int dark = 0, seen = 0;
    for (int y = img->height / 4; y < img->height * 3 / 4; y += 2)
      for (int x = 0; x < img->width / 10; x += 2, ++seen) {
        bs::Color c = img->GetPixel(x, y);
        dark += c.r + c.g + c.b < 0.15f ? 1 : 0;
      }
    EXPECT_LT(dark, seen / 2) << name << ": the 3D view behind the panels is black";
  }

  std::string dataDir_;
};

TEST_F(SiteScreensTest, EachSiteAtItsFirstLevelsStartAndItsLastLevelsWin) {
  int sites = 0;
  for (int n = 0; n < kSiteCount; ++n) {
    const Site site = static_cast<Site>(n);
    if (!SiteContentPresent(site)) continue;
    ++sites;
    SCOPED_TRACE(SiteFolder(site));
    Load(site, 1);
    {
      LevelBot bot(*engine);
      LevelReport start = bot.Play(site, 1, true);
      ASSERT_TRUE(start.failure.empty()) << start.Line();
    }
    ShootAndCheck(std::string(SiteFolder(site)) + "_level1");

    const int last = ModeOf(site).playableLevels;
    Load(site, last);
    LevelBot bot(*engine);
    LevelReport win = bot.Play(site, last);
    ASSERT_TRUE(win.won) << win.Line();
    ShootAndCheck(std::string(SiteFolder(site)) + "_win");
  }
  EXPECT_EQ(sites, kSiteCount) << "every site ships with its world";
}

}  // namespace
