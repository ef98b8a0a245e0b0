// Sliced panels and buttons drawn by the real GL backend at the smallest, the reference and the
// widest window the game supports: along every edge between two slices the picture runs on
// without a line, a gap or a step, and the outline of a rounded panel carries on from its
// corner into its side. The pictures are written next to the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace bs {
namespace {

struct Size {
  int w, h;
};

float Diff(const Color& a, const Color& b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// One window size: a dark screen with a cream card (the level's cards) and an orange button
// on the game's 1280x720 canvas.
struct SeamScene {
  std::unique_ptr<LogCapture> log = std::make_unique<LogCapture>();
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  Image* card = nullptr;
  Image* button = nullptr;

  explicit SeamScene(Size s) {
    Screen::SetSize(0, 0);
    EngineOptions o;
    o.headless = false;
    o.offscreen = true;
    o.windowWidth = s.w;
    o.windowHeight = s.h;
    engine = std::make_unique<Engine>(o);
    render = &engine->GetSystem<RenderSystem>();
    if (render->isNull()) return;
    engine->GetSystem<UISystem>();
    GameObject* canvas = engine->CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    GameObject* back = Make(canvas, "Back", {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    back->AddComponent<Image>()->color = Color{0.05f, 0.1f, 0.2f, 1};
    card = Sliced(back, "Card", "sprites/panel.png", {0, 60}, {820, 470}, {1, 0.96f, 0.86f, 1});
    button = Sliced(back, "Button", "sprites/button.png", {0, -260}, {260, 110},
                    {0.95f, 0.55f, 0.15f, 1});
  }
  ~SeamScene() {
    engine.reset();
    Screen::SetSize(0, 0);
  }
  GameObject* Make(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos,
                   Vector2 size) {
    GameObject* go = engine->CreateGameObject(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
  }
  Image* Sliced(GameObject* parent, const char* name, const char* sprite, Vector2 pos, Vector2 size,
                Color c) {
    auto* img = Make(parent, name, {0.5f, 0.5f}, pos, size)->AddComponent<Image>();
    img->sprite = Sprite::Load(sprite);
    img->type = ImageType::Sliced;
    img->color = c;
    return img;
  }
  std::shared_ptr<Texture2D> Shot(const std::string& png) {
    render->RequestCapture();
    engine->Step(1.0 / 60);
    auto img = render->TakeCapture();
    if (img) img->SavePng((std::filesystem::current_path() / png).string());
    return img;
  }
};

// The largest step between neighbouring pixels across each edge between two slices of `img`,
// where the sprite itself is flat on both sides: the middle of the side slices and the rows
// and columns of the outline running from a corner into its side.
struct Steps {
  float fill = 0;     // across the edges between the sides and the middle
  float outline = 0;  // along the outline, where a corner meets a side
};

Steps SeamSteps(const Texture2D& shot, const Image& img) {
  const Rect r = img.rectTransform()->screenRect();  // pixels, bottom-left origin
  const float scale = r.width / img.rectTransform()->sizeDelta.x;
  const Vector4 b = img.sprite.border();
  auto px = [&](int x, int yUp) { return shot.GetPixel(x, shot.height - 1 - yUp); };
  const int x0 = static_cast<int>(std::ceil(r.x)), x3 = static_cast<int>(r.x + r.width) - 1;
  const int y0 = static_cast<int>(std::ceil(r.y)), y3 = static_cast<int>(r.y + r.height) - 1;
  const int x1 = static_cast<int>(std::lround(r.x + b.x * scale));
  const int x2 = static_cast<int>(std::lround(r.x + r.width - b.z * scale));
  const int y1 = static_cast<int>(std::lround(r.y + b.y * scale));
  const int y2 = static_cast<int>(std::lround(r.y + r.height - b.w * scale));
  Steps s;
  auto across = [&](int xa, int ya, int xb, int yb, float& worst) {
    worst = std::max(worst, Diff(px(xa, ya), px(xb, yb)));
  };
  // Vertical edges, on rows through the middle band; horizontal ones on middle columns.
  for (int y = y1 + 3; y <= y2 - 3; y += 3)
    for (int xe : {x1, x2})
      for (int d = -2; d <= 1; ++d) across(xe + d, y, xe + d + 1, y, s.fill);
  for (int x = x1 + 3; x <= x2 - 3; x += 3)
    for (int ye : {y1, y2})
      for (int d = -2; d <= 1; ++d) across(x, ye + d, x, ye + d + 1, s.fill);
  // The outline crosses the same edges at right angles: the left and right sides' outline
  // columns over the corner rows, the top and bottom sides' outline rows over the corner
  // columns. On the straight part of a side, one pixel on looks the same as the one before.
  for (int x = x0; x < x1 - 2; ++x)
    for (int ye : {y1, y2}) across(x, ye - 1, x, ye, s.outline);
  for (int x = x2 + 2; x <= x3; ++x)
    for (int ye : {y1, y2}) across(x, ye - 1, x, ye, s.outline);
  for (int y = y0; y < y1 - 2; ++y)
    for (int xe : {x1, x2}) across(xe - 1, y, xe, y, s.outline);
  for (int y = y2 + 2; y <= y3; ++y)
    for (int xe : {x1, x2}) across(xe - 1, y, xe, y, s.outline);
  return s;
}

TEST(SlicedSeamsPicture, NoSeamAtAnyWindowSizeFromTheSmallestToTheWidest) {
  for (Size size : {Size{800, 600}, Size{1280, 720}, Size{2400, 1080}}) {
    const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
    SCOPED_TRACE(name);
    SeamScene scene(size);
    if (scene.render->isNull()) GTEST_SKIP() << "no GL context on this machine";
    auto shot = scene.Shot("ui_seams_" + name + ".png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, size.w);
    for (const Image* img : {scene.card, scene.button}) {
      SCOPED_TRACE(img->gameObject()->name());
      const Rect r = img->rectTransform()->screenRect();
      const Color middle = shot->GetPixel(static_cast<int>(r.x + r.width / 2),
                                          shot->height - 1 - static_cast<int>(r.y + r.height / 2));
      EXPECT_LT(Diff(middle, img->color), 0.02f) << "the middle shows the card's colour";
      Steps s = SeamSteps(*shot, *img);
      EXPECT_LT(s.fill, 0.02f) << "a line where a side meets the middle";
      EXPECT_LT(s.outline, 0.06f) << "a step in the outline where a corner meets a side";
    }
  }
}

}  // namespace
}  // namespace bs
