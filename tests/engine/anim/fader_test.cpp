/*
 * Checks the full-screen fade by its darkness value and by the triangles it puts in the 2D
 * overlay. Tests start a fade through static calls, step the engine and read Alpha, where 0 is
 * clear and 1 is black. The fader keeps its own time, apart from the game's time scale, and a
 * scene change has to clear it. Time scale and the build list are shared beyond one test, so both
 * are put back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/ScreenFader.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace bs {
namespace {

constexpr float kFrame = 1.0f / 60;

class FaderTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<Engine>(); }
  // Restores the scale after every test, since one of them freezes the game.
  void TearDown() override { Time::SetTimeScale(1); }
  // Finds the fader's list by its layer number, and gives null when no list is on that layer.
  const DrawList2D* FadeList() const {
    for (DrawList2D* l : Overlay2D::Lists())
      if (l->layer == ScreenFader::kLayer) return l;
    return nullptr;
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(FaderTest, DarkensAndClearsOverTheGivenTime) {
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 0.0f);
  ScreenFader::FadeIn(1.0f);
  engine_->RunSeconds(0.5);
  EXPECT_NEAR(ScreenFader::Alpha(), 0.5f, kFrame);
  EXPECT_TRUE(ScreenFader::IsFading());
  engine_->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 1.0f);
  EXPECT_FALSE(ScreenFader::IsFading());
  ScreenFader::FadeOut(2.0f);
  engine_->RunSeconds(1.5);
  // Going from 1 to 0 in 2 s, three quarters of the way leaves 0.25.
  EXPECT_NEAR(ScreenFader::Alpha(), 0.25f, kFrame);
  engine_->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 0.0f);
}

TEST_F(FaderTest, RunsWhileTheGameIsFrozen) {
  Time::SetTimeScale(0);
  ScreenFader::Darken(1.0f);
  engine_->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 1.0f);
}

TEST_F(FaderTest, TurningBackMidwayStartsFromTheCurrentDarkness) {
  ScreenFader::FadeIn(1.0f);
  engine_->RunSeconds(0.5);
  ScreenFader::FadeOut(1.0f);
  engine_->RunSeconds(0.5);
  // The second fade starts at 0.5 and takes its full second to reach 0, so half a second leaves
  // 0.25. Running at the rate of a fade from full darkness would already have reached 0.
  EXPECT_NEAR(ScreenFader::Alpha(), 0.25f, 2 * kFrame);
  // A fade of zero length takes effect inside the call, with no engine step needed.
  ScreenFader::FadeIn(0);
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 1.0f);
}

TEST_F(FaderTest, DrawsAScreenSizedQuadAboveEverythingOnlyWhileDark) {
  // Brings the fader into being without starting a fade, so that its list can be looked up while
  // the screen is clear.
  ScreenFader::Get();
  engine_->Step(kFrame);
  const DrawList2D* list = FadeList();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->vertices.empty());
  for (DrawList2D* l : Overlay2D::Lists()) EXPECT_LE(l->layer, ScreenFader::kLayer);

  ScreenFader::FadeIn(1.0f);
  engine_->RunSeconds(0.5);
  // Reads through the pointer taken before the fade, so the list must keep its address from frame
  // to frame.
  ASSERT_FALSE(list->vertices.empty());
  float maxX = 0, maxY = 0;
  for (const Vertex2D& v : list->vertices) {
    maxX = std::max(maxX, v.pos.x);
    maxY = std::max(maxY, v.pos.y);
    // Darkness sits in the alpha of black vertices, so what lies below shows through in
    // proportion.
    EXPECT_NEAR(v.color.a, ScreenFader::Alpha(), 1e-6f);
    EXPECT_FLOAT_EQ(v.color.r, 0.0f);
  }
  EXPECT_FLOAT_EQ(maxX, static_cast<float>(Screen::width()));
  EXPECT_FLOAT_EQ(maxY, static_cast<float>(Screen::height()));
}

TEST_F(FaderTest, ANewSceneStartsClear) {
  // The build list is static, so the old one is kept and put back at the end of the test.
  auto saved = SceneManager::buildList();
  SceneManager::SetBuildList(
      {{"Dark", "", [](Scene&) { return true; }}, {"Next", "", [](Scene&) { return true; }}});
  ASSERT_TRUE(engine_->LoadSceneNow(0));
  ScreenFader::FadeIn(0.5f);
  engine_->RunSeconds(0.25);
  // Half of a 0.5 s fade gives about 0.5. Without this check, the zero after loading could come
  // from a fade that never ran.
  ASSERT_GT(ScreenFader::Alpha(), 0.4f);
  ASSERT_TRUE(engine_->LoadSceneNow(1));
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 0.0f);
  engine_->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ScreenFader::Alpha(), 0.0f);  // the old fade does not carry on
  SceneManager::SetBuildList(saved);
}

}  // namespace
}  // namespace bs
