// Glyph metrics and atlases of a loaded font (private to the UI module).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

#include <stb_truetype.h>

namespace bs {

struct FontAtlas {
  int pixelSize = 0;
  std::shared_ptr<Texture2D> texture;
  struct Range {
    int first = 0;
    int count = 0;
    size_t offset = 0;  // into chars
  };
  std::vector<Range> ranges;
  std::vector<stbtt_packedchar> chars;
  // Null when the font has no glyph for the codepoint in the atlas.
  const stbtt_packedchar* Find(int codepoint) const;
};

struct Font::Data {
  std::string name;
  std::vector<unsigned char> ttf;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
  std::mutex mu;
  std::map<int, std::unique_ptr<FontAtlas>> atlases;
  std::map<int, int> advances;  // codepoint -> advance in font units, past the table below
  static constexpr int kFastAdvances = 0x250;  // Latin: most of what the game writes
  std::vector<int> fastAdvances = std::vector<int>(kFastAdvances, -1);
  float emScale = 0;  // canvas units per font unit at size 1

  float Scale(float size) const { return emScale * size; }  // font units to canvas units
  float Advance(int codepoint, float size);
  float Kern(int a, int b, float size) const;
  float LineHeight(float size) const { return (ascent - descent + lineGap) * Scale(size); }
  float Ascent(float size) const { return ascent * Scale(size); }
  // The atlas for a pixel size (1..kMaxAtlasPixels), made on first use.
  const FontAtlas& AtlasFor(int pixelSize);
  static constexpr int kMaxAtlasPixels = 160;
};

// UTF-8 to codepoints; broken bytes read as U+FFFD.
std::vector<int> DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::vector<int>& cps, size_t begin, size_t end);

}  // namespace bs
