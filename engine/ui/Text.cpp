/*
 * Turns a label's string into wrapped, aligned lines and then into textured triangles on the
 * canvas's draw list. Break splits the decoded text, ComputeLines picks the font size and places
 * the lines, LayoutLines caches that result, and Populate asks for it, fetches a glyph atlas and
 * emits two triangles per visible glyph. Line positions stay in the rectangle's own units until
 * Populate multiplies them by the pixel scale, so a change of scale alone needs no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Draw2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FontData.h"
#include "engine/ui/GraphicFields.h"
#include "engine/ui/RectTransform.h"

namespace bs {

namespace {

// Larger sizes are a slip in a scene file; they would only make huge, blurry glyphs.
constexpr int kMaxFontSize = 1000;

// A font set on the label wins, and fontStyle is not looked at then. The style only picks between
// the two default faces, so Italic alone gets the regular one. Callers take null to mean that
// there is nothing to measure or draw.
Font::Data* FontFor(const Text& t) {
  Font f = t.font;
  if (!f) {
    bool bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic;
    f = bold ? Font::DefaultBold() : Font::Default();
  }
  return f.data().get();
}

// The width includes kerning and is taken after the spaces at a wrap are trimmed, so right-aligned
// and centred lines do not shift by an invisible space.
struct Broken {
  std::string text;
  float width = 0;
};

// Breaks a text into lines no wider than `maxWidth` (0 or less: no wrapping).
std::vector<Broken> Break(Font::Data& fd, const std::string& text, float size, float maxWidth,
                          bool* overflowed) {
  std::vector<Broken> lines;
  std::vector<int> cps;
  // Tabs read as spaces; carriage returns and other control characters draw nothing.
  for (int cp : DecodeUtf8(text)) {
    if (cp == '\t') cp = ' ';
    if (cp < 32 && cp != '\n') continue;
    cps.push_back(cp);
  }
  // Kerning counts only between two characters inside the range. ComputeLines adds up its pen
  // positions in the same way, so the glyphs end exactly at this width.
  auto widthOf = [&](size_t b, size_t e) {
    float w = 0;
    for (size_t i = b; i < e; ++i) {
      w += fd.Advance(cps[i], size);
      if (i + 1 < e) w += fd.Kern(cps[i], cps[i + 1], size);
    }
    return w;
  };
  size_t start = 0;
  // The <= lets an empty last paragraph through: "a\n" gives the lines "a" and "", and an empty
  // text gives one empty line. Layout, line count and caret placement rely on that.
  while (start <= cps.size()) {
    size_t end = start;
    while (end < cps.size() && cps[end] != '\n') ++end;
    // One paragraph [start, end).
    if (maxWidth <= 0) {
      lines.push_back({EncodeUtf8(cps, start, end), widthOf(start, end)});
    } else {
      size_t lineStart = start;
      while (true) {
        // Greedy: take words while they fit.
        size_t i = lineStart, lastBreak = lineStart;
        float w = 0;
        bool broke = false;
        while (i < end) {
          // The running width leaves kerning out; widthOf adds it when the line is finished.
          float adv = fd.Advance(cps[i], size);
          // The test on i lets a line take at least one character however narrow the rectangle is;
          // without it the loop would never advance.
          if (w + adv > maxWidth && i > lineStart) {
            // With every advance 10 and maxWidth 35, "aa bb" reaches 30 after the space, and the
            // first b would make 40. The cut goes back to the space at index 2, giving "aa", and
            // the next line starts at index 3 with "bb".
            size_t cut = lastBreak > lineStart ? lastBreak : i;  // a long word breaks anywhere
            // Reports that a word had to be split, which makes best fit reject this size.
            if (lastBreak <= lineStart && overflowed) *overflowed = true;
            size_t trimEnd = cut;
            while (trimEnd > lineStart && cps[trimEnd - 1] == ' ') --trimEnd;
            lines.push_back({EncodeUtf8(cps, lineStart, trimEnd), widthOf(lineStart, trimEnd)});
            lineStart = cut;
            while (lineStart < end && cps[lineStart] == ' ') ++lineStart;
            broke = true;
            break;
          }
          w += adv;
          ++i;
          if (i < end && cps[i] == ' ') lastBreak = i;
        }
        if (!broke) {
          lines.push_back({EncodeUtf8(cps, lineStart, end), widthOf(lineStart, end)});
          break;
        }
        // Only spaces were left after the cut, so no extra empty line is added for them.
        if (lineStart >= end) break;
      }
    }
    if (end >= cps.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

// The colour is an inherited field, so the label's dark grey default is set here and not beside
// the other defaults.
Text::Text() {
  color = Color{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
}

// Measures at fontSize even when best fit is on, and breaks the text anew on each call. Only
// newlines split lines here, so the widest paragraph decides.
float Text::preferredWidth() const {
  Font::Data* fd = FontFor(*this);
  if (!fd) return 0;
  float w = 0;
  for (auto& l : Break(*fd, text, static_cast<float>(fontSize), 0, nullptr))
    w = std::max(w, l.width);
  return w;
}

// Empty lines count too. "a\nb" with a line height of 20 and a lineSpacing of 1.5 gives 2 * 20 *
// 1.5 = 60.
float Text::preferredHeight() const {
  Font::Data* fd = FontFor(*this);
  if (!fd) return 0;
  size_t n = Break(*fd, text, static_cast<float>(fontSize), 0, nullptr).size();
  return static_cast<float>(n) * fd->LineHeight(static_cast<float>(fontSize)) * lineSpacing;
}

const std::vector<Text::Line>& Text::LayoutLines(Vector2 rectSize, int* usedSize) const {
  // Every field that ComputeLines reads has to be in this key, or a change to it would leave the
  // old layout in use. The values must follow the member order of LayoutKey: several neighbours
  // are plain ints, and swapping them would still compile.
  LayoutKey key{text,
                font.data().get(),
                fontSize,
                static_cast<int>(fontStyle),
                static_cast<int>(alignment),
                static_cast<int>(horizontalOverflow),
                static_cast<int>(verticalOverflow),
                resizeTextForBestFit ? 1 : 0,
                resizeTextMinSize,
                resizeTextMaxSize,
                lineSpacing,
                rectSize};
  if (!cached_ || !(key == cachedKey_)) {
    cachedLines_ = ComputeLines(rectSize, &cachedSize_);
    cachedKey_ = std::move(key);
    cached_ = true;
  }
  if (usedSize) *usedSize = cachedSize_;
  return cachedLines_;
}

std::vector<Text::Line> Text::ComputeLines(Vector2 rectSize, int* usedSize) const {
  std::vector<Line> out;
  Font::Data* fd = FontFor(*this);
  if (!fd) return out;
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  int size = std::clamp(fontSize, 1, kMaxFontSize);
  std::vector<Broken> lines;
  float lineH = 0;
  // Refills lines and lineH for one size and tells whether the result fits. The 0.01 of slack
  // keeps float rounding from rejecting an exact fit, such as three 20-unit lines in a height of
  // 60.
  auto layout = [&](int s) {
    bool over = false;
    lines = Break(*fd, text, static_cast<float>(s), wrap ? rectSize.x : 0, &over);
    lineH = fd->LineHeight(static_cast<float>(s)) * lineSpacing;
    float widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    return !over && widest <= rectSize.x + 0.01f &&
           static_cast<float>(lines.size()) * lineH <= rectSize.y + 0.01f;
  };
  if (resizeTextForBestFit) {
    // Fitting only gets easier as the size falls: search for the largest size that fits.
    int hi = std::clamp(resizeTextMaxSize, 1, kMaxFontSize);
    int lo = std::clamp(resizeTextMinSize, 1, hi);
    // The minimum stands when no size fits. With limits 10 and 40 the first try is 25, then 33 if
    // that fits or 17 if it does not.
    size = lo;
    int a = lo, b = hi;
    while (a <= b) {
      int mid = a + (b - a) / 2;
      if (layout(mid)) {
        size = mid;
        a = mid + 1;
      } else {
        b = mid - 1;
      }
    }
    // The last size tried may be one that failed, so lines and lineH are made again for the chosen
    // size.
    layout(size);
  } else {
    layout(size);
  }
  if (usedSize) *usedSize = size;
  // Lines past the bottom are cut, but the first line always shows: a label slightly shorter
  // than its font is a layout slip, not a reason to show nothing.
  size_t keep = lines.size();
  if (verticalOverflow == VerticalWrapMode::Truncate && lineH > 0) {
    // A 50-unit height with 20-unit lines keeps floor(50.01 / 20) = 2 lines. The clamp raises 0 to
    // 1, and the min covers a height with room for more lines than there are.
    keep = static_cast<size_t>(std::floor((rectSize.y + 0.01f) / lineH));
    keep = std::clamp<size_t>(keep, 1, std::max<size_t>(1, lines.size()));
    keep = std::min(keep, lines.size());
  }
  float total = static_cast<float>(keep) * lineH;
  int a = static_cast<int>(alignment);
  // TextAnchor counts row by row, three columns to a row: MiddleRight is 5, so col is 2 and row is
  // 1. Reordering the enum would break this and the caret code in Populate.
  int col = a % 3, row = a / 3;
  // Only the kept lines count in total. When overflowing lines are taller than the rectangle, y0
  // goes negative and a centred block sticks out equally at top and bottom.
  float y0 = row == 0 ? 0 : row == 1 ? (rectSize.y - total) * 0.5f : rectSize.y - total;
  for (size_t i = 0; i < keep; ++i) {
    Line l;
    l.text = lines[i].text;
    l.width = lines[i].width;
    l.x = col == 0 ? 0 : col == 1 ? (rectSize.x - l.width) * 0.5f : rectSize.x - l.width;
    l.y = y0 + static_cast<float>(i) * lineH;
    l.codepoints = DecodeUtf8(l.text);
    float pen = 0;
    for (size_t g = 0; g < l.codepoints.size(); ++g) {
      l.glyphX.push_back(pen);
      pen += fd->Advance(l.codepoints[g], static_cast<float>(size));
      if (g + 1 < l.codepoints.size())
        pen += fd->Kern(l.codepoints[g], l.codepoints[g + 1], static_cast<float>(size));
    }
    out.push_back(std::move(l));
  }
  return out;
}

void Text::Populate(const UIDrawContext& ctx, const Rect& canvasRect) {
  if (!ctx.list || (text.empty() && !showCaret)) return;
  Color c = drawColor();
  c.a *= ctx.alpha;
  if (c.a <= 0.0f) return;
  Font::Data* fd = FontFor(*this);
  if (!fd) return;
  RectTransform* rt = rectTransform();
  Vector2 local = rt ? Vector2{rt->rect().width, rt->rect().height}
                     : Vector2{canvasRect.width, canvasRect.height};
  // canvasRect has the scales of the object and its parents applied, while local has not. A label
  // 100 units high that covers 50 canvas units gives 0.5. The height alone decides, and the factor
  // serves both axes.
  float nodeScale = local.y > 0 ? canvasRect.height / local.y : 1.0f;
  float ppu = ctx.pixelsPerUnit * nodeScale;  // local units to pixels
  int used = fontSize;
  const std::vector<Line>& lines = LayoutLines(local, &used);
  float wantPx = static_cast<float>(used) * ppu;
  // Glyphs are rasterised at whole pixel sizes up to the atlas limit, and q makes up the
  // difference: a wanted 24.6 uses the 25-pixel atlas with q = 0.984.
  int px = std::clamp(static_cast<int>(std::lround(wantPx)), 1, Font::Data::kMaxAtlasPixels);
  std::vector<int> used_cps;
  for (const Line& l : lines)
    used_cps.insert(used_cps.end(), l.codepoints.begin(), l.codepoints.end());
  const FontAtlas& atlas = fd->AtlasWith(px, used_cps);
  if (!atlas.texture) return;
  float q = wantPx / static_cast<float>(px);  // atlas pixels to screen pixels
  float aw = static_cast<float>(atlas.texture->width),
        ah = static_cast<float>(atlas.texture->height);
  Rect p = ctx.ToPixels(canvasRect);
  float ascentPx = fd->Ascent(static_cast<float>(used)) * ppu;
  float lineH = fd->LineHeight(static_cast<float>(used)) * ppu;
  // Splits the extra line spacing evenly above and below the glyphs: a 20-pixel line with
  // lineSpacing 1.5 is moved down by 5.
  float halfLeading = (lineH * lineSpacing - lineH) * 0.5f;
  std::vector<Vertex2D> tris;
  for (const Line& l : lines) {
    float left = p.x + l.x * ppu;
    float base = p.y + l.y * ppu + halfLeading + ascentPx;
    for (size_t i = 0; i < l.codepoints.size(); ++i) {
      int cp = l.codepoints[i];
      if (cp == ' ') continue;
      const GlyphBox* g = atlas.Find(cp);
      // U+FFFD is Unicode's replacement character, drawn in place of a glyph the atlas lacks.
      if (!g) g = atlas.Find(0xFFFD);
      if (!g || g->x1 <= g->x0) continue;
      float pen = left + l.glyphX[i] * ppu;
      float x0 = pen + g->xoff * q, y0 = base + g->yoff * q;
      float x1 = pen + g->xoff2 * q, y1 = base + g->yoff2 * q;
      Vector2 u0{g->x0 / aw, g->y0 / ah}, u1{g->x1 / aw, g->y1 / ah};
      // Two triangles that share the diagonal from (x0, y0) to (x1, y1).
      Vertex2D v[6] = {{{x0, y0}, {u0.x, u0.y}, c}, {{x1, y0}, {u1.x, u0.y}, c},
                       {{x1, y1}, {u1.x, u1.y}, c}, {{x0, y0}, {u0.x, u0.y}, c},
                       {{x1, y1}, {u1.x, u1.y}, c}, {{x0, y1}, {u0.x, u1.y}, c}};
      tris.insert(tris.end(), v, v + 6);
    }
  }
  if (!tris.empty()) ctx.list->AddTriangles(atlas.texture, tris.data(), tris.size());
  if (showCaret) {
    // After the last character of the last line; an empty text puts it where a line starts.
    int a = static_cast<int>(alignment);
    float x = p.x, top = p.y;
    // An empty text still has its one empty line, already placed by the alignment, so the caret
    // stands where typing will begin.
    if (!lines.empty()) {
      const Line& l = lines.back();
      x += (l.x + l.width) * ppu;
      top += l.y * ppu + halfLeading;
    } else {
      float w = local.x * ppu, h = local.y * ppu;
      x += (a % 3) * 0.5f * w;
      top += (a / 3) * 0.5f * (h - lineH);
    }
    // The caret is 8% of the font size wide and at least one pixel, so it stays visible on small
    // text: 40 pixels give round(3.2) = 3.
    float wCaret = std::max(1.0f, std::round(used * ppu * 0.08f));
    ctx.list->AddQuad(nullptr, {x + wCaret * 0.5f, top + lineH * 0.1f, wCaret, lineH * 0.8f}, c);
  }
}

// showCaret is left out because it is run-time state set by an input field, not something a scene
// stores.
BS_REGISTER_COMPONENT(Text) {
  RegisterGraphicFields(r);
  r.Field("text", &Text::text);
  r.Field("font", &Text::font);
  r.Field("fontSize", &Text::fontSize);
  r.Field("fontStyle", &Text::fontStyle);
  r.Field("alignment", &Text::alignment);
  r.Field("horizontalOverflow", &Text::horizontalOverflow);
  r.Field("verticalOverflow", &Text::verticalOverflow);
  r.Field("lineSpacing", &Text::lineSpacing);
  r.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
  r.Field("resizeTextMinSize", &Text::resizeTextMinSize);
  r.Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

BS_REGISTER_ENUM(TextAnchor, {{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});
BS_REGISTER_ENUM(FontStyle, {{"Normal", FontStyle::Normal},
                             {"Bold", FontStyle::Bold},
                             {"Italic", FontStyle::Italic},
                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
BS_REGISTER_ENUM(HorizontalWrapMode,
                 {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
BS_REGISTER_ENUM(VerticalWrapMode, {{"Truncate", VerticalWrapMode::Truncate},
                                    {"Overflow", VerticalWrapMode::Overflow}});

}  // namespace bs
