// Canvas scaling, rectangle layout and what images and texts draw.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Draw2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace bs {
namespace {

// Builds small canvases in code and checks the numbers the UI system derives from them: scaled
// rectangles, grid cells, text lines and the triangles handed to the renderer. A test makes a
// canvas, hangs objects under it, runs a layout or draw-list pass and only then reads results,
// because rectangles and lists describe the last pass and not the latest field values. Layout
// positions count y upwards from the bottom of the screen, while draw lists count it downwards
// from the top, so expected heights in draw lists are written as 720 minus the layout height. A
// plain quad is two separate triangles, six vertices, which is why vertex counts stand in for the
// number of pieces drawn.
class LayoutTest : public test::UiTest {};

// Compares the four numbers one by one, so a failure tells which side is off. The tolerance of a
// thousandth absorbs float rounding from scale factors such as the square root of two.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// One set of anchored objects is laid out again at three screen sizes. The expected rectangles are
// written in canvas units times the scale, so the same formulas hold for every size.
TEST_F(LayoutTest, PanelsKeepTheirPlaceAtTwoScreenSizes) {
  GameObject* canvasGo = MakeCanvas();
  auto* canvas = canvasGo->GetComponent<Canvas>();
  canvas->matchWidthOrHeight = 0.5f;
  // A pause button in the top-right corner, 20 units from both edges.
  GameObject* pause = engine->CreateGameObject("Pause");
  pause->transform()->SetParent(canvasGo->transform(), false);
  auto* p = pause->AddComponent<RectTransform>();
  // Anchors and pivot all sit in the top-right corner, so the position below is the distance of
  // the button's own top-right corner from the screen's. Its left edge is then 20 + 200 = 220
  // units from the right, its bottom 20 + 100 = 120 from the top.
  p->anchorMin = p->anchorMax = p->pivot = {1, 1};
  p->anchoredPosition = {-20, -20};
  p->sizeDelta = {200, 100};
  // A bottom bar stretched over the width, 10 units in from the sides, 80 high.
  GameObject* bar = engine->CreateGameObject("Bar");
  bar->transform()->SetParent(canvasGo->transform(), false);
  auto* b = bar->AddComponent<RectTransform>();
  b->anchorMin = {0, 0};
  b->anchorMax = {1, 0};
  b->pivot = {0.5f, 0};
  // Between separated anchors the size is added to the stretched span, so -20 makes the bar 20
  // units narrower than the canvas, 10 on either side. The anchors share one height, so 80 is the
  // plain height.
  b->sizeDelta = {-20, 80};
  // A child of the bar at its centre, scaled twice about its pivot.
  GameObject* icon = engine->CreateGameObject("Icon");
  icon->transform()->SetParent(bar->transform(), false);
  auto* ic = icon->AddComponent<RectTransform>();
  ic->sizeDelta = {40, 40};
  icon->transform()->SetLocalScale({2, 2, 1});

  struct Size {
    int w, h;
    float scale;
  };
  // With the match at one half, width and height ratios are blended as a geometric mean. At
  // 2560x720 the width ratio is 2 and the height ratio 1, which gives the square root of 2 and not
  // 1.5.
  for (Size s : {Size{1280, 720, 1.0f}, Size{1920, 1080, 1.5f}, Size{2560, 720, std::sqrt(2.0f)}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen::SetSize(s.w, s.h);
    // The new screen size reaches the rectangles through a layout pass, so this has to come before
    // they are read.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->ComputeScaleFactor(), s.scale, 1e-4f);
    float k = s.scale;
    ExpectRect(p->screenRect(), s.w - 220 * k, s.h - 120 * k, 200 * k, 100 * k);
    ExpectRect(b->screenRect(), 10 * k, 0, s.w - 20 * k, 80 * k);
    // The bar's centre is 40 units up and the icon, 40 units scaled twice, reaches 40 units each
    // way from it. It therefore fills the bar's height exactly, from 0 to 80.
    ExpectRect(icon->GetComponent<RectTransform>()->screenRect(), s.w / 2.0f - 40 * k, 0, 80 * k,
               80 * k);
    // Local rectangles stay unscaled and centred on the pivot.
    ExpectRect(ic->rect(), -20, -20, 40, 40);
    // Thirty units in from both edges is inside the button. The next point is only 10 units from
    // the right edge and falls in the 20-unit margin.
    EXPECT_TRUE(p->ContainsScreenPoint({s.w - 30 * k, s.h - 30 * k}));
    EXPECT_FALSE(p->ContainsScreenPoint({s.w - 10 * k, s.h - 30 * k}));
  }
}

// With a constant scale of 2 the 1280x720 screen is 640x360 canvas units. Offsets are given in
// those units, and the screen rectangle is the canvas rectangle doubled.
TEST_F(LayoutTest, OffsetsAndConstantPixelSize) {
  GameObject* canvasGo = MakeCanvas();
  auto* canvas = canvasGo->GetComponent<Canvas>();
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas->scaleFactor = 2;
  GameObject* go = engine->CreateGameObject("Panel");
  go->transform()->SetParent(canvasGo->transform(), false);
  auto* rt = go->AddComponent<RectTransform>();
  // The anchors must span the parent before the offsets are set, since an offset is the distance
  // of a corner from its anchor. The width becomes 640 - 10 - 30 = 600 and the height 360 - 20 -
  // 40 = 300.
  rt->StretchToParent();
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  Canvas::ForceUpdateCanvases();
  // The canvas is 640x360 units; the panel leaves 10/20 at the bottom-left and 30/40 at the top.
  ExpectRect(rt->canvasRect(), 10, 20, 600, 300);
  ExpectRect(rt->screenRect(), 20, 40, 1200, 600);
  // The offsets read back as they were written, so storing them as position and size loses
  // nothing.
  EXPECT_NEAR(rt->offsetMin().x, 10, 1e-4f);
  EXPECT_NEAR(rt->offsetMax().y, -40, 1e-4f);
}

TEST_F(LayoutTest, InactiveObjectsAreNotLaidOutOrHit) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeRect(canvas, "Panel", {100, 100}, {100, 100});
  Frame();
  // Taken after a full frame as the baseline. The check below asks for exactly one fewer, so
  // hiding the panel must drop that object and nothing else.
  int before = engine->GetSystem<UISystem>().laidOut();
  panel->SetActive(false);
  Frame();
  EXPECT_EQ(engine->GetSystem<UISystem>().laidOut(), before - 1);
  EXPECT_TRUE(EventSystem::RaycastAll({100, 100}).empty());
  // The panel is switched on again at the same time, so a count of zero can only come from the
  // disabled canvas.
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  panel->SetActive(true);
  Frame();
  EXPECT_EQ(engine->GetSystem<UISystem>().laidOut(), 0);
}

// Area covered by a draw list's triangles, in square pixels.
float Area(const DrawList2D& l) {
  float a = 0;
  // Three vertices make one triangle. Writing the bound as i + 2 keeps an empty list from wrapping
  // below zero and skips an incomplete tail.
  for (size_t i = 0; i + 2 < l.vertices.size(); i += 3) {
    Vector2 p = l.vertices[i].pos, q = l.vertices[i + 1].pos, r = l.vertices[i + 2].pos;
    // Half the cross product of two sides is the triangle's area. The absolute value makes the
    // winding irrelevant, and overlapping triangles count twice, so a fill that covers a spot
    // twice shows up as too large.
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

// Measures the drawn triangles instead of comparing vertices, so the fan may be cut up in any way
// as long as it covers the right region.
TEST_F(LayoutTest, FilledImagesCoverTheirFillAmount) {
  struct Case {
    FillMethod method;
    int origin;
    float fill;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.5f}, {FillMethod::Horizontal, 1, 0.3f},
      {FillMethod::Vertical, 0, 0.25f},  {FillMethod::Radial360, 0, 0.125f},
      {FillMethod::Radial360, 2, 0.6f},  {FillMethod::Radial360, 3, 0.999f},
      {FillMethod::Radial360, 0, 0.0f},  {FillMethod::Radial360, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " +
                 std::to_string(c.origin) + " fill " + std::to_string(c.fill));
    GameObject* canvas = MakeCanvas();
    auto* img = MakeRect(canvas, "Timer", {300, 200}, {200, 100})->GetComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.fill;
    auto& ui = engine->GetSystem<UISystem>();
    ui.BuildDrawLists();
    const DrawList2D* list = ui.DrawListOf(canvas->GetComponent<Canvas>());
    ASSERT_NE(list, nullptr);
    // A radial sweep over a non-square rectangle covers its share of the angle, not of the
    // area; the fan's corners make the area follow from the geometry instead.
    float expected = 200.0f * 100.0f * c.fill;
    // Fills of exactly 0 and 1 keep the simple product, because an empty and a complete sweep
    // cover 0 and 20000 square pixels whatever the angle.
    if (c.method == FillMethod::Radial360 && c.fill > 0 && c.fill < 1) {
      // Integrate the rectangle's outline over the swept angle numerically.
      const float starts[4] = {-90, 0, 90, 180};
      // The sweep is negative because the fill runs clockwise while angles grow counter-clockwise.
      // Origin 0 with a fill of 0.125 runs from -90 to -135 degrees.
      float start = starts[c.origin] * Mathf::Deg2Rad, sweep = -c.fill * 2 * Mathf::PI;
      expected = 0;
      const int n = 20000;
      for (int i = 0; i < n; ++i) {
        // Samples the middle of each thin slice, which keeps the sum closer than sampling at its
        // edge.
        float a = start + sweep * (i + 0.5f) / n;
        // Distance from the centre to the outline along this ray: the nearer of the vertical side,
        // 100 away, and the horizontal side, 50 away. The small floor avoids dividing by zero when
        // the ray runs along an axis, and the other side then wins the minimum.
        float t = std::min(100.0f / std::max(1e-6f, std::fabs(std::cos(a))),
                           50.0f / std::max(1e-6f, std::fabs(std::sin(a))));
        // A thin wedge has the area of half the radius squared times its angle. For origin 0 and
        // fill 0.125 the sum comes to 1250, the triangle below the centre, and not an eighth of
        // 20000.
        expected += 0.5f * t * t * std::fabs(sweep) / n;
      }
    }
    // The fixed half pixel keeps a usable tolerance when the expected area is 0; the 0.2 percent
    // covers the numeric integration.
    EXPECT_NEAR(Area(*list), expected, expected * 0.002f + 0.5f);
    engine->DestroyImmediate(canvas);
  }
}

// The area test cannot tell which side a fill grows from, so this one looks at the extents. The
// rectangle spans x 200 to 400, and a quarter of it must end at 250.
TEST_F(LayoutTest, HorizontalFillFromTheLeftKeepsTheLeftEdge) {
  GameObject* canvas = MakeCanvas();
  auto* img = MakeRect(canvas, "Bar", {300, 200}, {200, 100})->GetComponent<Image>();
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Horizontal;
  img->fillAmount = 0.25f;
  img->color = Color{0, 1, 0, 1};
  auto& ui = engine->GetSystem<UISystem>();
  ui.BuildDrawLists();
  const DrawList2D* list = ui.DrawListOf(canvas->GetComponent<Canvas>());
  ASSERT_FALSE(list->vertices.empty());
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f;
  for (auto& v : list->vertices) {
    minX = std::min(minX, v.pos.x);
    maxX = std::max(maxX, v.pos.x);
    minY = std::min(minY, v.pos.y);
    EXPECT_EQ(v.color, (Color{0, 1, 0, 1}));
  }
  EXPECT_NEAR(minX, 200.0f, 1e-3f);
  EXPECT_NEAR(maxX, 250.0f, 1e-3f);
  // Draw lists run top-down: the rectangle's top is 720 - 250.
  EXPECT_NEAR(minY, 470.0f, 1e-3f);
}

// The group sits on the panel, yet the child without a group fades as well, since alpha passes
// down the tree.
TEST_F(LayoutTest, CanvasGroupAlphaFadesAndZeroHidesTheSubtree) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeRect(canvas, "Panel", {300, 200}, {200, 100});
  auto* group = panel->AddComponent<CanvasGroup>();
  MakeRect(panel, "Child", {50, 50}, {20, 20});
  group->alpha = 0.5f;
  auto& ui = engine->GetSystem<UISystem>();
  ui.BuildDrawLists();
  const DrawList2D* list = ui.DrawListOf(canvas->GetComponent<Canvas>());
  ASSERT_EQ(list->vertices.size(), 12u);  // two quads
  for (auto& v : list->vertices) EXPECT_FLOAT_EQ(v.color.a, 0.5f);
  group->alpha = 0;
  ui.BuildDrawLists();
  // At alpha 0 nothing is emitted at all, in place of quads that are fully transparent.
  EXPECT_TRUE(ui.DrawListOf(canvas->GetComponent<Canvas>())->vertices.empty());
}

// One label goes through wrapping, explicit breaks, best fit and drawing in turn. Settings carry
// over from step to step, so the order matters and some are put back before the next part.
TEST_F(LayoutTest, TextWrapsAlignsAndFits) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeRect(canvas, "Label", {300, 300}, {200, 300}, false);
  auto* t = go->AddComponent<Text>();
  t->text = "LEVEL 3 COMPLETE well done";
  t->fontSize = 30;
  t->alignment = TextAnchor::MiddleCenter;
  // The rest rests on the text being wider than the 200-unit box at this size; otherwise it would
  // stay on one line and show no wrapping.
  ASSERT_GT(t->preferredWidth(), 200.0f);
  Canvas::ForceUpdateCanvases();
  auto lines = t->LayoutLines({200, 300});
  // Two lines are the least that allow the line height to be read as the gap between them.
  ASSERT_GE(lines.size(), 2u);
  float top = lines.front().y, lineH = lines[1].y - lines[0].y;
  EXPECT_GT(lineH, 25.0f);
  for (auto& l : lines) {
    EXPECT_LE(l.width, 200.0f + 0.01f);
    EXPECT_NEAR(l.x, (200.0f - l.width) / 2, 1e-3f);  // centred
    // The space at which a line breaks belongs to neither line. One left at the front would also
    // push the centred text off.
    EXPECT_NE(l.text.front(), ' ');
  }
  // Centred vertically: the block has the same space above and below.
  float block = lineH * static_cast<float>(lines.size());
  EXPECT_NEAR(top, (300.0f - block) / 2, 1e-3f);
  std::string joined;
  for (auto& l : lines) joined += (joined.empty() ? "" : " ") + l.text;
  // Joining the lines with single spaces gives back the original, so wrapping neither drops nor
  // doubles a word.
  EXPECT_EQ(joined, t->text);

  // An explicit line break always starts a new line; overflow keeps long lines whole.
  t->text = "A\r\nB\tC";
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  // A carriage return followed by a line feed is one break, so there are two lines and no empty
  // one between them.
  ASSERT_EQ(t->LayoutLines({200, 300}).size(), 2u);
  EXPECT_EQ(t->LayoutLines({200, 300})[0].text, "A");
  // The tab is laid out as a single space.
  EXPECT_EQ(t->LayoutLines({200, 300})[1].text, "B C");

  // Best fit shrinks the size until the text fits in the box.
  t->text = "A rather long instruction for a small box";
  // Wrapping has to be on again here, because the previous step left the label overflowing
  // sideways.
  t->horizontalOverflow = HorizontalWrapMode::Wrap;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 60;
  int used = 0;
  // The second argument receives the size that was chosen; it lies between the minimum and maximum
  // set above, and the label's own font size stays as it was.
  auto fit = t->LayoutLines({200, 60}, &used);
  EXPECT_LT(used, 30);
  EXPECT_GE(used, 8);
  float h = 0;
  // Ends as the distance from the first line to the last. Using differences cancels the shift that
  // vertical centring adds to every line.
  for (size_t i = 1; i < fit.size(); ++i) h = fit[i].y - fit[0].y;
  // One more line height turns that distance into the height of the block: lines at 0, 19 and 38
  // give 38 + 19 = 57, which fits in 60.
  EXPECT_LE(h + (fit.size() > 1 ? fit[1].y - fit[0].y : 0), 60.0f + 0.01f);
  // ... and it is the largest size that fits: one point more spills over the box.
  t->resizeTextForBestFit = false;
  // Without this the oversized text would be cut to the box, and the last line returned could not
  // show the spill.
  t->verticalOverflow = VerticalWrapMode::Overflow;
  t->fontSize = used + 1;
  auto bigger = t->LayoutLines({200, 60});
  float biggerLineH = bigger.size() > 1 ? bigger[1].y - bigger[0].y : 0;
  EXPECT_GT(bigger.back().y + biggerLineH, 60.0f);
  t->verticalOverflow = VerticalWrapMode::Truncate;
  t->fontSize = 30;

  // Drawn glyphs sit inside the label's rectangle.
  t->resizeTextForBestFit = false;
  t->text = "Hi";
  t->alignment = TextAnchor::UpperLeft;
  auto& ui = engine->GetSystem<UISystem>();
  ui.BuildDrawLists();
  const DrawList2D* list = ui.DrawListOf(canvas->GetComponent<Canvas>());
  // Exactly twelve also shows that best fit and wrapping left no extra lines behind.
  ASSERT_EQ(list->vertices.size(), 12u);  // two glyph quads
  ASSERT_TRUE(list->batches.front().texture);
  for (auto& v : list->vertices) {
    // Half a pixel is allowed on the left and top, where a glyph's box may reach slightly past its
    // origin. The label's top, 450 in layout, is 270 in the draw list.
    EXPECT_GE(v.pos.x, 200.0f - 0.5f);
    EXPECT_LE(v.pos.x, 400.0f);
    EXPECT_GE(v.pos.y, 720.0f - 450.0f - 0.5f);
  }
}

TEST_F(LayoutTest, ShippedSpritesLoadAndSlicedPanelsKeepTheirCorners) {
  Sprite panel = Sprite::Load("sprites/panel.png");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel, Sprite::Load("sprites/panel.png"));  // cached
  EXPECT_EQ(panel.border().x, 36.0f);
  for (const char* name : {"sprites/lock.png", "sprites/star.png", "sprites/joystick_knob.png",
                           "sprites/arrow_left.png", "sprites/icon_pause.png"})
    EXPECT_TRUE(Sprite::Load(name)) << name;
  {
    // The capture covers only this block, so the error found in it belongs to the missing sprite.
    LogCapture cap;
    EXPECT_FALSE(Sprite::Load("sprites/no_such_sprite.png"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no_such_sprite"));
  }

  GameObject* canvas = MakeCanvas();
  auto* img = MakeRect(canvas, "Box", {400, 300}, {400, 200})->GetComponent<Image>();
  img->sprite = panel;
  img->type = ImageType::Sliced;
  auto& ui = engine->GetSystem<UISystem>();
  ui.BuildDrawLists();
  const DrawList2D* list = ui.DrawListOf(canvas->GetComponent<Canvas>());
  // A sliced image is a grid of three by three pieces with six vertices each.
  ASSERT_EQ(list->vertices.size(), 9u * 6u);
  // The top-left corner piece keeps the 36-pixel border unstretched.
  float minX = 1e9f, minY = 1e9f;
  for (auto& v : list->vertices) {
    minX = std::min(minX, v.pos.x);
    minY = std::min(minY, v.pos.y);
  }
  bool corner = false;
  for (size_t i = 0; i < list->vertices.size(); i += 6) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (size_t k = i; k < i + 6; ++k) {
      x0 = std::min(x0, list->vertices[k].pos.x);
      x1 = std::max(x1, list->vertices[k].pos.x);
      y0 = std::min(y0, list->vertices[k].pos.y);
      y1 = std::max(y1, list->vertices[k].pos.y);
    }
    // Exact comparison is sound here, as the minima were copied from these same vertices without
    // arithmetic. Only the piece touching both outer edges matches.
    if (x0 == minX && y0 == minY) {
      corner = true;
      EXPECT_NEAR(x1 - x0, 36.0f, 1e-3f);
      EXPECT_NEAR(y1 - y0, 36.0f, 1e-3f);
    }
  }
  // Proves that the size checks inside the loop ran at all.
  EXPECT_TRUE(corner);
}

TEST_F(LayoutTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
  GameObject* canvas = MakeCanvas();
  auto* img = MakeRect(canvas, "Star", {400, 300}, {300, 100})->GetComponent<Image>();
  img->sprite = Sprite::Load("sprites/star.png");  // square
  img->preserveAspect = true;
  // Asks the image directly, so no layout pass is needed. The square shrinks to the smaller side,
  // 100, and is centred in the spare width: 250 + (300 - 100) / 2 = 350.
  Rect r = img->DrawRect({250, 250, 300, 100});
  EXPECT_FLOAT_EQ(r.width, 100.0f);
  EXPECT_FLOAT_EQ(r.x, 350.0f);
  EXPECT_FLOAT_EQ(r.y, 250.0f);
}

TEST_F(LayoutTest, GridPlacesActiveChildrenInCells) {
  GameObject* canvas = MakeCanvas();
  // A level panel from (100, 100) to (600, 400).
  GameObject* panel = MakeRect(canvas, "Levels", {350, 250}, {500, 300});
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->paddingLeft = grid->paddingRight = grid->paddingTop = grid->paddingBottom = 20;
  grid->cellSize = {100, 80};
  grid->spacing = {10, 10};
  std::vector<GameObject*> buttons;
  // The 1x1 size and zero position are throwaway values; the grid must replace both with its own
  // cell.
  for (int i = 0; i < 7; ++i) buttons.push_back(MakeRect(panel, "Level", {0, 0}, {1, 1}));
  buttons[2]->SetActive(false);  // hidden buttons leave no gap
  // Takes the index among all seven buttons, hidden one included. Button 6 is therefore the sixth
  // active child and takes the sixth cell.
  auto cell = [&](int i) {
    return buttons[static_cast<size_t>(i)]->GetComponent<RectTransform>()->canvasRect();
  };

  struct Case {
    GridConstraint constraint;
    int count;
    GridCorner corner;
    TextAnchor align;
    // Expected bottom-left corners of the first and the last active child.
    Vector2 first, last;
  };
  // Inside the padding the area is 460 by 260, from (120, 120) to (580, 380). Four cells with gaps
  // need 430 and a fifth would need 540, so the flexible row holds four, and the sixth child lands
  // in column two of row two: 120 + 110 = 230 and 300 - 90 = 210. Three fixed rows leave two
  // columns, 210 wide, centred from 120 + 125 = 245.
  const Case cases[] = {
      // 460 wide inside the padding: 4 columns, 2 rows, from the top-left.
      {GridConstraint::Flexible,
       0,
       GridCorner::UpperLeft,
       TextAnchor::UpperLeft,
       {120, 300},
       {230, 210}},
      {GridConstraint::FixedColumnCount,
       3,
       GridCorner::UpperLeft,
       TextAnchor::UpperLeft,
       {120, 300},
       {340, 210}},
      // Three rows of two; the block is centred in the panel.
      {GridConstraint::FixedRowCount,
       3,
       GridCorner::UpperLeft,
       TextAnchor::MiddleCenter,
       {245, 300},
       {355, 120}},
      // Filled from the bottom-right: the first child sits there.
      {GridConstraint::FixedColumnCount,
       3,
       GridCorner::LowerRight,
       TextAnchor::LowerRight,
       {480, 120},
       {260, 210}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.constraint) * 10 + static_cast<int>(c.corner));
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->startCorner = c.corner;
    grid->childAlignment = c.align;
    // The grid moves its children during layout, so the cells are read only after this pass.
    Canvas::ForceUpdateCanvases();
    ExpectRect(cell(0), c.first.x, c.first.y, 100, 80);
    ExpectRect(cell(6), c.last.x, c.last.y, 100, 80);
  }
}

TEST_F(LayoutTest, ShadowDrawsAnOffsetCopyUnderTheGraphic) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeRect(canvas, "Badge", {300, 200}, {100, 50});
  go->GetComponent<Image>()->color = Color{1, 1, 0, 0.5f};
  auto* sh = go->AddComponent<Shadow>();
  // Given with y upwards, so -3 means down; in the draw list the same shift appears as +3.
  sh->effectDistance = {4, -3};
  auto& ui = engine->GetSystem<UISystem>();
  ui.BuildDrawLists();
  const DrawList2D* list = ui.DrawListOf(canvas->GetComponent<Canvas>());
  ASSERT_EQ(list->vertices.size(), 12u);
  // First the shadow: 4 right and 3 down (the draw list runs top-down), black at half the
  // graphic's alpha; then the graphic in its own colour at its place.
  float sx = 1e9f, gx = 1e9f, sy = 1e9f, gy = 1e9f;
  for (size_t i = 0; i < 6; ++i) {
    sx = std::min(sx, list->vertices[i].pos.x);
    sy = std::min(sy, list->vertices[i].pos.y);
    EXPECT_EQ(list->vertices[i].color, (Color{0, 0, 0, 0.25f}));
  }
  for (size_t i = 6; i < 12; ++i) {
    gx = std::min(gx, list->vertices[i].pos.x);
    gy = std::min(gy, list->vertices[i].pos.y);
    EXPECT_EQ(list->vertices[i].color, (Color{1, 1, 0, 0.5f}));
  }
  EXPECT_FLOAT_EQ(sx - gx, 4.0f);
  EXPECT_FLOAT_EQ(sy - gy, 3.0f);
  sh->outline = true;
  ui.BuildDrawLists();
  // The outline puts four copies under the graphic where the shadow had one: five quads of six
  // vertices.
  EXPECT_EQ(ui.DrawListOf(canvas->GetComponent<Canvas>())->vertices.size(), 30u);
}

}  // namespace
}  // namespace bs
