// Fonts are outside input: damaged files give one clear error and never a crash, and every text
// drawn with a good font still lays out and draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/data/SceneFile.h"
#include "engine/ui/FontData.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace bs::test {
namespace {

std::vector<char> ShippedFont() {
  std::string path = ContentPath("fonts/Andika-Regular.ttf");
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FontTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    char tmpl[] = "/tmp/buildsite-fonts-XXXXXX";
    ASSERT_TRUE(::mkdtemp(tmpl));
    root = tmpl;
    std::filesystem::create_directories(root + "/fonts");
    AddContentRoot(root);
    good = ShippedFont();
    ASSERT_GT(good.size(), 10000u);
  }
  void TearDown() override {
    UiTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::string Write(const std::string& name, const std::vector<char>& bytes) {
    std::ofstream(root + "/fonts/" + name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return "fonts/" + name;
  }
  // Lays out and draws a text of every kind of letter with the font.
  void Draw(const Font& f) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect(canvas, "Label", {400, 300}, {600, 300}, false);
    auto* t = go->AddComponent<Text>();
    t->font = f;
    t->fontSize = 40;
    t->text = "Well done, Sam! \xC3\x84\xC3\xB6\xC3\x9F \xE2\x80\x93 \xE2\x82\xAC 123";
    auto& ui = engine->GetSystem<UISystem>();
    ui.BuildDrawLists();
    t->fontSize = 90;
    ui.BuildDrawLists();
    Frame();
    engine->DestroyImmediate(canvas);
  }
  std::string root;
  std::vector<char> good;
};

TEST_F(FontTest, DamagedFontsAreRefusedOnceAndNeverCrash) {
  std::vector<std::vector<char>> bad;
  for (size_t keep : {size_t{0}, size_t{4}, size_t{12}, size_t{200}, size_t{3000}, good.size() / 3,
                      good.size() / 2, good.size() - 7})
    bad.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
  std::string text = "This is a text file, not a font at all.\n";
  bad.emplace_back(text.begin(), text.end());
  // Scribbled over: table offsets and lengths pointing anywhere.
  std::mt19937 rng(7);
  for (int k = 0; k < 6; ++k) {
    std::vector<char> b = good;
    size_t at = k == 0 ? 12 : (b.size() * static_cast<size_t>(k)) / 7;
    for (size_t i = 0; i < 256 && at + i < b.size(); ++i) b[at + i] = static_cast<char>(rng());
    bad.push_back(std::move(b));
  }
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE("damaged font " + std::to_string(i));
    std::string path = Write("bad" + std::to_string(i) + ".ttf", bad[i]);
    Font f = Font::Load(path);
    // A font that still opens must lay out and draw without reading past its bytes (the
    // sanitizer build watches); one that does not is empty and said so once.
    if (f) {
      Draw(f);
    } else {
      EXPECT_EQ(log->Count(path), 1) << "the error names the file";
      for (int again = 0; again < 3; ++again) EXPECT_FALSE(Font::Load(path));
      EXPECT_EQ(log->Count(path), 1) << "a bad font is reported once, not on every use";
      Draw(f);  // the default font stands in
    }
  }
  // Truncated fonts in particular are refused, not half read.
  for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(Font::Load("fonts/bad" + std::to_string(i) + ".ttf"));
}

TEST_F(FontTest, AMissingFontIsReportedOnceAndAGoodOneDraws) {
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Font::Load("fonts/NoSuchFont.ttf"));
  EXPECT_EQ(log->Count("NoSuchFont.ttf"), 1);

  Font f = Font::Load(Write("Copy.ttf", good));
  ASSERT_TRUE(f);
  Font::Data& d = *f.data();
  EXPECT_GT(d.Advance('W', 40), d.Advance('i', 40));
  EXPECT_GT(d.LineHeight(40), 40.0f);
  const FontAtlas& atlas = d.AtlasWith(40, {'A', 'b', 0xE4});
  ASSERT_TRUE(atlas.texture);
  for (int cp : {int{'A'}, int{'b'}, 0xE4, 0xFFFD}) {
    const GlyphBox* g = atlas.Find(cp);
    ASSERT_TRUE(g) << cp;
    EXPECT_GT(g->x1, g->x0);
    EXPECT_LT(g->yoff, 0.0f) << "a capital rises above the baseline";
    // The glyph's pixels are inked in the atlas.
    int inked = 0;
    for (int y = static_cast<int>(g->y0); y < static_cast<int>(g->y1); ++y)
      for (int x = static_cast<int>(g->x0); x < static_cast<int>(g->x1); ++x)
        inked +=
            atlas.texture->rgba[(static_cast<size_t>(y) * atlas.texture->width + x) * 4 + 3] > 128;
    EXPECT_GT(inked, 4) << cp;
  }
  // Only what was asked for is rasterised; more letters join the same atlas later.
  EXPECT_FALSE(atlas.Find('Z'));
  const FontAtlas& again = d.AtlasWith(40, {'Z'});
  EXPECT_EQ(&again, &atlas);
  EXPECT_TRUE(again.Find('Z'));
  EXPECT_TRUE(again.Find('A')) << "earlier glyphs stay";
}

TEST_F(FontTest, AFullAtlasMovesToABiggerTextureAndKeepsEveryGlyph) {
  Font f = Font::Default();
  ASSERT_TRUE(f);
  Font::Data& d = *f.data();
  std::vector<int> first;
  for (int cp = 'A'; cp <= 'Z'; ++cp) first.push_back(cp);
  const FontAtlas& atlas = d.AtlasWith(120, first);
  auto before = atlas.texture;
  ASSERT_TRUE(before);
  const GlyphBox a = *atlas.Find('A');
  std::vector<int> many;
  for (int cp = 0xC0; cp < 0x180; ++cp) many.push_back(cp);
  d.AtlasWith(120, many);
  ASSERT_NE(atlas.texture, before) << "120-pixel glyphs of two alphabets need a bigger page";
  EXPECT_GT(atlas.texture->width, before->width);
  // 'A' is at the same pixels of the new page, with the same ink.
  const GlyphBox* a2 = atlas.Find('A');
  ASSERT_TRUE(a2);
  EXPECT_EQ(a2->x0, a.x0);
  EXPECT_EQ(a2->y0, a.y0);
  int cx = static_cast<int>((a.x0 + a.x1) / 2);
  for (int y = static_cast<int>(a.y0); y < static_cast<int>(a.y1); ++y) {
    EXPECT_EQ(before->rgba[(static_cast<size_t>(y) * before->width + cx) * 4 + 3],
              atlas.texture->rgba[(static_cast<size_t>(y) * atlas.texture->width + cx) * 4 + 3]);
  }
  for (int cp : many) EXPECT_TRUE(atlas.Find(cp) || atlas.missing.count(cp)) << cp;
}

}  // namespace
}  // namespace bs::test
