// The UI drawn by the real GL backend (Mesa's software driver on an offscreen surface):
// an image lands where its rectangle says, a label's glyphs show inside its rectangle, a
// canvas group fades what is under it. The picture is written next to the test program.
#include <gtest/gtest.h>

#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/support/OffscreenGl.h"

namespace bs {
namespace {

class UiGl : public test::OffscreenGlTest {
 protected:
  void SetUp() override {
    Screen::SetSize(0, 0);
    OffscreenGlTest::SetUp();
    if (IsSkipped()) return;
    engine->GetSystem<UISystem>();
  }
  void TearDown() override {
    OffscreenGlTest::TearDown();
    Screen::SetSize(0, 0);
  }
  GameObject* Rect(GameObject* parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* go = engine->CreateGameObject(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
  }
};

TEST_F(UiGl, ImagesTextAndFadesShowWhereTheLayoutPutsThem) {
  GameObject* canvasGo = engine->CreateGameObject("Canvas");
  canvasGo->AddComponent<RectTransform>();
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->referenceResolution = {kW, kH};
  // A white panel over the whole screen, a red square at the bottom-left, a label at the top.
  GameObject* panel = Rect(canvasGo, "Panel", {kW / 2.0f, kH / 2.0f}, {kW, kH});
  panel->AddComponent<Image>()->color = Color::white();
  auto* red = Rect(panel, "Red", {50, 50}, {60, 60})->AddComponent<Image>();
  red->color = Color{1, 0, 0, 1};
  GameObject* label = Rect(panel, "Label", {160, 200}, {300, 60});
  auto* text = label->AddComponent<Text>();
  text->text = "LEVEL 3";
  text->fontSize = 40;
  text->color = Color::black();
  text->alignment = TextAnchor::MiddleCenter;
  // A half-faded blue square on the right.
  GameObject* faded = Rect(panel, "Faded", {260, 50}, {60, 60});
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  faded->AddComponent<Image>()->color = Color{0, 0, 1, 1};

  auto img = Shot("ui_gl_test.png");
  ASSERT_TRUE(img);
  auto at = [&](int x, int yUp) { return img->GetPixel(x, kH - 1 - yUp); };
  Color r = at(50, 50);
  EXPECT_GT(r.r, 0.9f);
  EXPECT_LT(r.g, 0.1f);
  Color outside = at(100, 50);
  EXPECT_GT(outside.g, 0.9f) << "white panel beside the red square";
  Color f = at(260, 50);
  EXPECT_NEAR(f.r, 0.5f, 0.06f);
  EXPECT_NEAR(f.b, 1.0f, 0.06f);

  // Glyph pixels: dark ones inside the label's box, none in the panel below it.
  int dark = 0, darkBelow = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      Color c = img->GetPixel(x, y);
      bool isDark = c.r < 0.3f && c.g < 0.3f && c.b < 0.3f;
      int yUp = kH - 1 - y;
      if (isDark && yUp >= 170 && yUp <= 230 && x >= 10 && x <= 310) ++dark;
      if (isDark && yUp >= 90 && yUp < 160) ++darkBelow;
    }
  EXPECT_GT(dark, 200);
  EXPECT_EQ(darkBelow, 0);
}

TEST_F(UiGl, SpritesSlicesAndRadialFillsFaceTheRightWay) {
  GameObject* canvasGo = engine->CreateGameObject("Canvas");
  canvasGo->AddComponent<RectTransform>();
  canvasGo->AddComponent<Canvas>()->referenceResolution = {kW, kH};
  GameObject* back = Rect(canvasGo, "Back", {kW / 2.0f, kH / 2.0f}, {kW, kH});
  back->AddComponent<Image>()->color = Color::black();
  // A quarter of a green disc filled clockwise from the top: the top-right quarter.
  auto* timer = Rect(back, "Timer", {60, 120}, {100, 100})->AddComponent<Image>();
  timer->sprite = Sprite::Load("sprites/circle.png");
  timer->color = Color{0, 1, 0, 1};
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;
  timer->fillOrigin = 2;
  timer->fillAmount = 0.25f;
  // The arrow sprite pointing up: its tip is at the top.
  auto* arrow = Rect(back, "Arrow", {170, 120}, {80, 80})->AddComponent<Image>();
  arrow->sprite = Sprite::Load("sprites/arrow_up.png");
  // A sliced panel three times wider than its sprite: rounded corners stay small.
  auto* box = Rect(back, "Box", {260, 120}, {100, 200})->AddComponent<Image>();
  box->sprite = Sprite::Load("sprites/panel.png");
  box->type = ImageType::Sliced;
  box->color = Color{1, 1, 0, 1};

  auto img = Shot("ui_gl_sprites.png");
  ASSERT_TRUE(img);
  auto at = [&](int x, int yUp) { return img->GetPixel(x, kH - 1 - yUp); };
  EXPECT_GT(at(85, 145).g, 0.9f) << "top-right quarter filled";
  EXPECT_LT(at(35, 145).g, 0.1f) << "top-left quarter empty";
  EXPECT_LT(at(85, 95).g, 0.1f) << "bottom-right quarter empty";
  EXPECT_GT(at(170, 140).r, 0.9f) << "arrow head near the top";
  EXPECT_LT(at(150, 95).r, 0.1f) << "beside the arrow's shaft at the bottom";
  EXPECT_GT(at(213, 120).r, 0.9f) << "straight side just inside the edge";
  EXPECT_LT(at(211, 21).r, 0.1f) << "rounded corner cut";
  EXPECT_GT(at(260, 120).g, 0.9f) << "panel middle";
}

}  // namespace
}  // namespace bs
