// Glyph metrics and atlases of a loaded font (private to the UI module).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace bs {

// Where a glyph sits in its atlas (pixels) and where it goes relative to the pen on the
// baseline (pixels, y down).
struct GlyphBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0;
};

// The glyphs of one pixel size. Glyphs are rasterised the first time a text uses them, so
// start-up pays only for the letters on the first screen, not for whole alphabets at every
// size. A full atlas moves to a texture twice its size; draw lists made before keep the old
// texture, so nothing drawn in the same frame changes under them.
struct FontAtlas {
  int pixelSize = 0;
  std::shared_ptr<Texture2D> texture;
  // Null when the font has no glyph for the codepoint (or it was never asked for).
  const GlyphBox* Find(int codepoint) const;

  std::unordered_map<int, GlyphBox> glyphs;
  std::unordered_map<int, bool> missing;
  int penX = 1, penY = 1, rowHeight = 0;  // shelf packing, one pixel apart
};

struct Font::Data {
  ~Data();
  std::string name;
  std::vector<unsigned char> bytes;
  void* face = nullptr;                      // the FreeType face (FT_Face), used under `mu`
  int ascent = 0, descent = 0, lineGap = 0;  // font units
  std::mutex mu;
  std::map<int, std::unique_ptr<FontAtlas>> atlases;
  std::map<int, int> advances;  // codepoint -> advance in font units, past the table below
  static constexpr int kFastAdvances = 0x250;  // Latin: most of what the game writes
  std::vector<int> fastAdvances = std::vector<int>(kFastAdvances, -1);
  std::unordered_map<uint64_t, int> kerning;  // pair -> font units
  float emScale = 0;                          // canvas units per font unit at size 1

  float Scale(float size) const { return emScale * size; }  // font units to canvas units
  float Advance(int codepoint, float size);
  float Kern(int a, int b, float size);
  float LineHeight(float size) const { return (ascent - descent + lineGap) * Scale(size); }
  float Ascent(float size) const { return ascent * Scale(size); }
  // The atlas for a pixel size (1..kMaxAtlasPixels) holding at least the given codepoints
  // (and U+FFFD, drawn for letters the font lacks).
  const FontAtlas& AtlasWith(int pixelSize, const std::vector<int>& codepoints);
  static constexpr int kMaxAtlasPixels = 160;
  static constexpr int kMaxAtlasSide = 2048;

 private:
  int AdvanceUnits(int codepoint);                 // under mu
  bool AddGlyph(FontAtlas& atlas, int codepoint);  // under mu
};

// UTF-8 to codepoints; broken bytes read as U+FFFD.
std::vector<int> DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::vector<int>& cps, size_t begin, size_t end);

}  // namespace bs
