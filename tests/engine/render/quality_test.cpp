// Picture quality: the stored choice, Auto's governor, and what each tier draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/StoreSupport.h"

using namespace bs;

namespace {

TEST(QualityChoice, StoredUnderItsKeyAndUnknownValuesReadAsAuto) {
  test::TempDataDir dir;
  EXPECT_EQ(RenderQuality::Choice(), QualityChoice::Auto) << "nothing stored";
  struct Case {
    int stored;
    QualityChoice want;
  };
  for (Case c : std::vector<Case>{{0, QualityChoice::Auto},
                                  {1, QualityChoice::High},
                                  {2, QualityChoice::Low},
                                  {3, QualityChoice::Auto},
                                  {-1, QualityChoice::Auto}}) {
    PlayerPrefs::SetInt("bs.quality", c.stored);
    EXPECT_EQ(RenderQuality::Choice(), c.want) << "stored " << c.stored;
  }
  PlayerPrefs::SetString("bs.quality", "High");
  EXPECT_EQ(RenderQuality::Choice(), QualityChoice::Auto) << "a string is not a choice";

  RenderQuality::SetChoice(QualityChoice::Low);
  EXPECT_EQ(PlayerPrefs::GetInt("bs.quality", -9), 2);
  RenderQuality::SetChoice(QualityChoice::High);
  EXPECT_EQ(PlayerPrefs::GetInt("bs.quality", -9), 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_NE(test::ReadFileBytes(PlayerPrefs::FilePath()).find("bs.quality"), std::string::npos);
}

TEST(QualityChoice, FixedChoicesPinTheirTierAndAutoFollowsTheGovernor) {
  test::TempDataDir dir;
  RenderQuality::SetAutoTier(2);
  RenderQuality::SetChoice(QualityChoice::High);
  EXPECT_EQ(RenderQuality::CurrentTier(), RenderQuality::kHighTier);
  RenderQuality::SetChoice(QualityChoice::Low);
  EXPECT_EQ(RenderQuality::CurrentTier(), RenderQuality::kLowTier);
  RenderQuality::SetChoice(QualityChoice::Auto);
  EXPECT_EQ(RenderQuality::CurrentTier(), 2);
  RenderQuality::SetAutoTier(1);
  EXPECT_EQ(RenderQuality::CurrentTier(), 1);

  // One settings button steps through every choice and comes back.
  EXPECT_EQ(RenderQuality::NextChoice(QualityChoice::Auto), QualityChoice::High);
  EXPECT_EQ(RenderQuality::NextChoice(QualityChoice::High), QualityChoice::Low);
  EXPECT_EQ(RenderQuality::NextChoice(QualityChoice::Low), QualityChoice::Auto);
  EXPECT_STREQ(RenderQuality::ChoiceName(QualityChoice::Auto), "Auto");
  EXPECT_STREQ(RenderQuality::ChoiceName(QualityChoice::High), "High");
  EXPECT_STREQ(RenderQuality::ChoiceName(QualityChoice::Low), "Low");
}

TEST(QualityTiers, CheaperFromHighToLowAndNeverUnreadable) {
  for (int i = 1; i < RenderQuality::kTierCount; ++i) {
    const QualityTier &a = RenderQuality::Tier(i - 1), &b = RenderQuality::Tier(i);
    EXPECT_LE(b.renderScale, a.renderScale) << b.name;
    EXPECT_LE(b.shadowMapSize, a.shadowMapSize) << b.name;
    EXPECT_LE(b.msaaSamples, a.msaaSamples) << b.name;
    EXPECT_LE(b.plainBeyond, a.plainBeyond) << b.name;
  }
  EXPECT_TRUE(RenderQuality::Tier(RenderQuality::kHighTier).softShadows);
  EXPECT_GT(RenderQuality::Tier(RenderQuality::kHighTier).msaaSamples, 1);
  // A 720-line screen keeps at least 480 lines of 3D view.
  EXPECT_GE(RenderQuality::Tier(RenderQuality::kLowTier).renderScale * 720, 480);
  EXPECT_LT(RenderQuality::Tier(RenderQuality::kLowTier).renderScale, 1.0f);
}

// Feeds `windows` whole judgement windows of frames of `seconds` each.
void Feed(AutoQualityGovernor& g, double seconds, int windows) {
  for (int i = 0; i < windows * AutoQualityGovernor::kWindow; ++i) g.AddFrame(seconds);
}

TEST(AutoQuality, SlowFramesStepDownAWindowAtATimeToLowAndNoFurther) {
  AutoQualityGovernor g(0);
  Feed(g, 0.016, 3);
  EXPECT_EQ(g.tier(), 0) << "60 fps is held: no change";
  // 40 ms frames (25 fps): one tier per window.
  for (int want = 1; want <= RenderQuality::kLowTier; ++want) {
    for (int i = 0; i < AutoQualityGovernor::kWindow - 1; ++i) EXPECT_FALSE(g.AddFrame(0.040));
    EXPECT_TRUE(g.AddFrame(0.040)) << "the window's last frame decides";
    EXPECT_EQ(g.tier(), want);
  }
  Feed(g, 0.040, 3);
  EXPECT_EQ(g.tier(), RenderQuality::kLowTier);
}

TEST(AutoQuality, TheMedianDecidesSoAFewHitchesDoNotDropATier) {
  AutoQualityGovernor g(1);
  for (int w = 0; w < 4; ++w)
    for (int i = 0; i < AutoQualityGovernor::kWindow; ++i) g.AddFrame(i % 5 == 0 ? 0.05 : 0.015);
  EXPECT_EQ(g.tier(), 1);
  // Stalls (a load, a dragged window) are not frames of play at all.
  Feed(g, 0.6, 5);
  Feed(g, 0.0, 5);
  EXPECT_EQ(g.tier(), 1);
}

TEST(AutoQuality, StepsUpOnlyAfterLastingHeadroomAndNotStraightBackToATierItLeft) {
  AutoQualityGovernor g(2);
  Feed(g, 0.008, AutoQualityGovernor::kWindowsUp - 1);
  EXPECT_EQ(g.tier(), 2) << "one short burst of fast frames is not headroom";
  Feed(g, 0.008, 1);
  EXPECT_EQ(g.tier(), 1);
  // Too slow up there: back down, and the tier it left stays shut for the hold.
  Feed(g, 0.025, 1);
  EXPECT_EQ(g.tier(), 2);
  Feed(g, 0.008, AutoQualityGovernor::kHoldAfterDrop - 1);
  EXPECT_EQ(g.tier(), 2);
  Feed(g, 0.008, AutoQualityGovernor::kWindowsUp + 1);
  EXPECT_EQ(g.tier(), 1) << "after the hold it tries again";
  // A frame time between fast and slow keeps the tier however long it lasts.
  Feed(g, 0.014, 40);
  EXPECT_EQ(g.tier(), 1);
}

// The lit box fixture drawn at each tier.
class QualityPictures : public test::OffscreenGlTest {
 protected:
  void SetUp() override {
    OffscreenGlTest::SetUp();
    if (IsSkipped()) return;
    AddContentRoot(BS_FIXTURE_DIR);
    SceneManager::SetBuildList({{"Lit", "render/lit_box.json", nullptr}});
    ASSERT_TRUE(engine->LoadSceneNow(0));
  }
  void TearDown() override {
    for (DrawList2D* l : Overlay2D::Lists()) Overlay2D::Remove(l);
    OffscreenGlTest::TearDown();
  }
  test::TempDataDir dir;
};

TEST_F(QualityPictures, LowDrawsTheSceneSmallerButTheOverlayAtFullSize) {
  // A one-pixel white line of the overlay over the scene.
  DrawList2D list;
  list.layer = 5;
  list.AddQuad(nullptr, {101, 20, 1, 200}, Color::white());
  Overlay2D::Add(&list);

  RenderQuality::SetChoice(QualityChoice::High);
  auto high = Shot("quality_high_fixture.png");
  ASSERT_TRUE(high);
  EXPECT_EQ(render->stats().viewWidth, kW);
  EXPECT_EQ(render->stats().viewHeight, kH);
  EXPECT_EQ(render->stats().tier, RenderQuality::kHighTier);

  RenderQuality::SetChoice(QualityChoice::Low);
  auto low = Shot("quality_low_fixture.png");
  ASSERT_TRUE(low);
  const float scale = RenderQuality::Tier(RenderQuality::kLowTier).renderScale;
  EXPECT_EQ(render->stats().viewWidth, static_cast<int>(std::lround(kW * scale)));
  EXPECT_EQ(render->stats().viewHeight, static_cast<int>(std::lround(kH * scale)));
  EXPECT_EQ(render->stats().tier, RenderQuality::kLowTier);
  ASSERT_EQ(low->width, kW) << "the picture still fills the window";

  for (const auto& img : {high, low}) {
    for (int y : {40, 120, 200}) {
      EXPECT_GT(img->GetPixel(101, y).g, 0.99f) << "the overlay line at " << y;
      EXPECT_GT(img->GetPixel(101, y).r, 0.99f) << "the overlay line at " << y;
    }
  }
  // The scene itself is stretched, not cropped: the box's front is where it was.
  Camera* cam = Camera::main();
  Vector3 s = cam->WorldToScreenPoint({0, 1.5f, -1.0f});
  int px = static_cast<int>(s.x), py = kH - 1 - static_cast<int>(s.y);
  Color a = high->GetPixel(px, py), b = low->GetPixel(px, py);
  EXPECT_NEAR(a.r, b.r, 0.05f);
  EXPECT_NEAR(a.g, b.g, 0.05f);
  EXPECT_NEAR(a.b, b.b, 0.05f);
}

// Pixels along the ground across the box's shadow edge whose light is neither full shadow nor
// full sun.
int PenumbraPixels(const Texture2D& img, int row) {
  float lo = 2, hi = -1;
  for (int x = 0; x < img.width; ++x) {
    float v = img.GetPixel(x, row).g;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  int n = 0;
  for (int x = 0; x < img.width; ++x) {
    float v = img.GetPixel(x, row).g;
    if (v > lo + 0.1f * (hi - lo) && v < hi - 0.1f * (hi - lo)) ++n;
  }
  return n;
}

TEST_F(QualityPictures, HighSoftensShadowEdgesThatLowKeepsHard) {
  Light* sun = Light::Sun();
  ASSERT_TRUE(sun);
  sun->shadows = LightShadows::Soft;
  Camera* cam = Camera::main();
  // The row of the ground through the middle of the box's shadow.
  Vector3 d = sun->direction();
  Vector3 shadowPoint = Vector3{0.5f, 1.5f, 0} + d * (-1.5f / d.y);
  int row = kH - 1 - static_cast<int>(cam->WorldToScreenPoint(shadowPoint).y);

  RenderQuality::SetChoice(QualityChoice::High);
  auto high = Shot("quality_high_shadow.png");
  RenderQuality::SetAutoTier(1);
  RenderQuality::SetChoice(QualityChoice::Auto);
  auto medium = Shot("quality_medium_shadow.png");
  ASSERT_TRUE(high && medium);
  int soft = PenumbraPixels(*high, row), hard = PenumbraPixels(*medium, row);
  EXPECT_GT(soft, hard + 2) << "soft " << soft << " hard " << hard;
  // A light asking for hard shadows gets them at High too.
  sun->shadows = LightShadows::Hard;
  RenderQuality::SetChoice(QualityChoice::High);
  auto hardHigh = Shot("quality_high_hard_shadow.png");
  ASSERT_TRUE(hardHigh);
  EXPECT_LT(PenumbraPixels(*hardHigh, row), soft);
}

}  // namespace
