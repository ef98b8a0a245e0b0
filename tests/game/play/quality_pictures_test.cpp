// The house's first level (its job card closed) drawn offscreen at 1280x720 at every quality
// tier, left in the test folder of the build (quality/*.png) so the look at Low is seen beside
// High. Each tier draws its 3D view at its own size under the full-size controls, and every
// picture is a real frame of the level (sky, ground and machines), not a blank one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/Commands.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/StoreSupport.h"

namespace {

constexpr int kGamePlay = 3;

// How much the picture varies: a blank or single-colour frame has next to none.
float Spread(const bs::Texture2D& img) {
  double sum = 0, sq = 0;
  const size_t n = img.rgba.size() / 4;
  for (size_t i = 0; i < n; ++i) {
    double v = (img.rgba[i * 4] + img.rgba[i * 4 + 1] + img.rgba[i * 4 + 2]) / 765.0;
    sum += v;
    sq += v * v;
  }
  double mean = sum / static_cast<double>(n);
  return static_cast<float>(std::sqrt(std::max(0.0, sq / static_cast<double>(n) - mean * mean)));
}

TEST(QualityPictures, TheHouseLevelAtEveryTier) {
  unsetenv("BUILDSITE_CONTENT");
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  game::GameManager::ResetForTests();
  game::SaveData::Instance.reset();
  bs::RenderSettings::skybox = nullptr;
  bs::test::TempDataDir dir;
  bs::EngineOptions o;
  o.headless = false;
  o.offscreen = true;
  o.windowWidth = 1280;
  o.windowHeight = 720;
  bs::Engine engine(o);
  auto& render = engine.GetSystem<bs::RenderSystem>();
  if (render.isNull()) GTEST_SKIP() << "no GL context on this machine";
  engine.GetSystem<bs::UISystem>();
  app::InstallBuildList();
  game::GSF_GameController* gc = bs::test::LoadGamePlay(engine, kGamePlay, 0, 1);
  ASSERT_TRUE(gc);
  engine.RunFrames(10, 30);
  // The job card closed, as after GO!, so the site itself is seen.
  gc->CancelInstruction();
  engine.RunFrames(20, 30);
  std::filesystem::create_directories("quality");

  for (int tier = 0; tier < bs::RenderQuality::kTierCount; ++tier) {
    const bs::QualityTier& t = bs::RenderQuality::Tier(tier);
    SCOPED_TRACE(t.name);
    // High and Low are the settings screen's own choices; the two between are Auto's steps.
    if (tier == bs::RenderQuality::kHighTier) {
      bs::RenderQuality::SetChoice(bs::QualityChoice::High);
    } else if (tier == bs::RenderQuality::kLowTier) {
      bs::RenderQuality::SetChoice(bs::QualityChoice::Low);
    } else {
      bs::RenderQuality::SetChoice(bs::QualityChoice::Auto);
      bs::RenderQuality::SetAutoTier(tier);
    }
    render.RequestCapture();
    engine.Step(1.0 / 30);
    auto img = render.TakeCapture();
    ASSERT_TRUE(img);
    std::string name = std::string(t.name);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(img->SavePng("quality/" + std::to_string(tier) + "_" + name + ".png"));
    EXPECT_EQ(img->width, 1280);
    EXPECT_EQ(render.stats().tier, tier);
    EXPECT_EQ(render.stats().viewWidth, static_cast<int>(std::lround(1280 * t.renderScale)));
    EXPECT_EQ(render.stats().viewHeight, static_cast<int>(std::lround(720 * t.renderScale)));
    EXPECT_GT(render.stats().objects, 20) << "the level's site and machines were drawn";
    EXPECT_GT(render.stats().overlayTriangles, 20) << "the controls were drawn";
    EXPECT_GT(Spread(*img), 0.05f) << "a real picture, not a blank frame";
  }
  bs::RenderQuality::SetChoice(bs::QualityChoice::Auto);
}

}  // namespace
