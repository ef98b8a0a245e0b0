#include "engine/ui/Font.h"

// Fonts are read by FreeType, which is written to take damaged and hostile files: a font file
// is outside input like any other (a truncated download, a broken disk).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/ui/FontData.h"

namespace bs {

namespace {

constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";
constexpr const char* kDefaultBoldFont = "fonts/Andika-Bold.ttf";
// The Debian package's folder, used when the game runs from a tree without the shipped copy.
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/andika/";

// Far above any font we ship (Andika is 2 MB); a bigger file is not a font of ours.
constexpr std::streamoff kMaxFontBytes = 32 << 20;

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  // Only a regular file: a pipe or a device would hang or never end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  std::streamoff size = in.tellg();
  if (size <= 0 || size > kMaxFontBytes) return false;
  in.seekg(0);
  out.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), size);
  return in.gcount() == size;
}

// A font whose table directory points past its end was cut short (a broken copy or download):
// FreeType would open it and quietly lose glyphs, so it is refused whole.
bool TablesInside(const std::vector<unsigned char>& f) {
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(f[at] << 8 | f[at + 1]); };
  auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
  if (f.size() < 12) return false;
  if (u32(0) == 0x74746366u) return true;  // 'ttcf': a collection, checked by FreeType alone
  size_t tables = u16(4);
  if (tables == 0 || 12 + tables * 16 > f.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    uint64_t offset = u32(12 + i * 16 + 8), length = u32(12 + i * 16 + 12);
    if (offset + length > f.size()) return false;
  }
  return true;
}

// One FreeType library for the process; creating and freeing faces goes through it.
struct FreeType {
  std::mutex mu;
  FT_Library lib = nullptr;
  FreeType() {
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
  }
  ~FreeType() {
    if (lib) FT_Done_FreeType(lib);
  }
};
FreeType& Library() {
  static FreeType ft;
  return ft;
}

struct FontCache {
  // The library is made first so that it is torn down last, after the cached faces.
  FontCache() { Library(); }
  std::mutex mu;
  std::map<std::string, Font> byPath;
  // Paths that could not be loaded: said once in the log, then quietly empty.
  std::set<std::string> failed;
};
FontCache& Cache() {
  static FontCache c;
  return c;
}

}  // namespace

std::vector<int> DecodeUtf8(const std::string& s) {
  std::vector<int> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string EncodeUtf8(const std::vector<int>& cps, size_t begin, size_t end) {
  std::string s;
  for (size_t i = begin; i < end && i < cps.size(); ++i) {
    unsigned cp = static_cast<unsigned>(cps[i]);
    if (cp < 0x80) {
      s += static_cast<char>(cp);
    } else if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (cp >> 18));
      s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return s;
}

const GlyphBox* FontAtlas::Find(int cp) const {
  auto it = glyphs.find(cp);
  return it == glyphs.end() ? nullptr : &it->second;
}

Font::Data::~Data() {
  if (!face) return;
  // Faces are freed through the library, which is shared.
  FreeType& ft = Library();
  std::lock_guard lock(ft.mu);
  FT_Done_Face(static_cast<FT_Face>(face));
}

int Font::Data::AdvanceUnits(int cp) {
  FT_Face f = static_cast<FT_Face>(face);
  FT_UInt gi = FT_Get_Char_Index(f, static_cast<FT_ULong>(cp));
  FT_Fixed adv = 0;
  if (FT_Get_Advance(f, gi, FT_LOAD_NO_SCALE, &adv) != 0) return 0;
  return static_cast<int>(std::clamp<FT_Fixed>(adv, 0, 1 << 20));
}

float Font::Data::Advance(int cp, float size) {
  std::lock_guard lock(mu);
  if (cp >= 0 && cp < kFastAdvances) {
    int& slot = fastAdvances[static_cast<size_t>(cp)];
    if (slot < 0) slot = AdvanceUnits(cp);
    return static_cast<float>(slot) * Scale(size);
  }
  auto it = advances.find(cp);
  int adv = it != advances.end() ? it->second : (advances[cp] = AdvanceUnits(cp));
  return static_cast<float>(adv) * Scale(size);
}

float Font::Data::Kern(int a, int b, float size) {
  std::lock_guard lock(mu);
  FT_Face f = static_cast<FT_Face>(face);
  if (!FT_HAS_KERNING(f)) return 0;
  uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  auto it = kerning.find(key);
  if (it == kerning.end()) {
    FT_Vector k{};
    int units = 0;
    if (FT_Get_Kerning(f, FT_Get_Char_Index(f, static_cast<FT_ULong>(a)),
                       FT_Get_Char_Index(f, static_cast<FT_ULong>(b)), FT_KERNING_UNSCALED,
                       &k) == 0)
      units = static_cast<int>(std::clamp<FT_Pos>(k.x, -(1 << 16), 1 << 16));
    it = kerning.emplace(key, units).first;
  }
  return static_cast<float>(it->second) * Scale(size);
}

bool Font::Data::AddGlyph(FontAtlas& atlas, int cp) {
  FT_Face f = static_cast<FT_Face>(face);
  FT_UInt gi = FT_Get_Char_Index(f, static_cast<FT_ULong>(cp));
  // Unhinted outlines, so the glyphs sit where the unscaled advances put them.
  if (gi == 0 || FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(atlas.pixelSize)) != 0 ||
      FT_Load_Glyph(f, gi, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
      f->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    atlas.missing[cp] = true;
    return false;
  }
  const FT_Bitmap& bm = f->glyph->bitmap;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  GlyphBox box;
  box.xoff = static_cast<float>(f->glyph->bitmap_left);
  box.yoff = -static_cast<float>(f->glyph->bitmap_top);
  box.xoff2 = box.xoff + static_cast<float>(w);
  box.yoff2 = box.yoff + static_cast<float>(h);
  if (w == 0 || h == 0) {  // a space-like glyph: metrics only
    atlas.glyphs[cp] = box;
    return true;
  }
  if (w + 2 > kMaxAtlasSide || h + 2 > kMaxAtlasSide) {
    atlas.missing[cp] = true;
    return false;
  }
  int side = atlas.texture ? atlas.texture->width : 0;
  auto fits = [&](int s) {
    int x = atlas.penX, y = atlas.penY, rh = atlas.rowHeight;
    if (x + w + 1 > s) x = 1, y += rh + 1, rh = 0;
    return y + h + 1 <= s;
  };
  if (side == 0 || !fits(side)) {
    // A bigger texture with the same glyphs at the same pixels; the old one stays with the
    // draw lists that use it.
    int grown = std::max(side * 2, 256);
    while (grown < kMaxAtlasSide && !fits(grown)) grown *= 2;
    if (grown > kMaxAtlasSide || !fits(grown)) {
      atlas.missing[cp] = true;
      return false;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(grown) * grown * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    if (atlas.texture)
      for (int y = 0; y < side; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * grown * 4],
                    &atlas.texture->rgba[static_cast<size_t>(y) * side * 4],
                    static_cast<size_t>(side) * 4);
    auto tex = Texture2D::FromPixels(grown, grown, std::move(rgba));
    tex->repeat = false;
    // Glyphs are drawn at the atlas's own size: no smaller levels to remake at every new letter.
    tex->mipmaps = false;
    tex->name = name + "@" + std::to_string(atlas.pixelSize);
    atlas.texture = std::move(tex);
    side = grown;
  }
  if (atlas.penX + w + 1 > side) {
    atlas.penX = 1;
    atlas.penY += atlas.rowHeight + 1;
    atlas.rowHeight = 0;
  }
  const int ax = atlas.penX, ay = atlas.penY;
  Texture2D& t = *atlas.texture;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    uint8_t* dst = &t.rgba[(static_cast<size_t>(ay + y) * side + ax) * 4];
    for (int x = 0; x < w; ++x) dst[x * 4 + 3] = row[x];
  }
  ++t.version;
  atlas.penX += w + 1;
  atlas.rowHeight = std::max(atlas.rowHeight, h);
  box.x0 = static_cast<float>(ax);
  box.y0 = static_cast<float>(ay);
  box.x1 = static_cast<float>(ax + w);
  box.y1 = static_cast<float>(ay + h);
  atlas.glyphs[cp] = box;
  return true;
}

const FontAtlas& Font::Data::AtlasWith(int px, const std::vector<int>& codepoints) {
  px = std::max(1, std::min(px, kMaxAtlasPixels));
  std::lock_guard lock(mu);
  auto& slot = atlases[px];
  if (!slot) {
    slot = std::make_unique<FontAtlas>();
    slot->pixelSize = px;
    AddGlyph(*slot, 0xFFFD);
  }
  FontAtlas& atlas = *slot;
  for (int cp : codepoints)
    if (cp != ' ' && !atlas.glyphs.count(cp) && !atlas.missing.count(cp)) AddGlyph(atlas, cp);
  return atlas;
}

Font Font::Load(const std::string& contentPath) {
  FontCache& c = Cache();
  {
    std::lock_guard lock(c.mu);
    if (auto it = c.byPath.find(contentPath); it != c.byPath.end()) return it->second;
    if (c.failed.count(contentPath)) return Font{};
  }
  auto fail = [&](const std::string& why) {
    std::lock_guard lock(c.mu);
    if (c.failed.insert(contentPath).second) Log::Error(why);
    return Font{};
  };
  auto d = std::make_shared<Data>();
  d->name = contentPath;
  std::string full = ContentPath(contentPath);
  bool read = !full.empty() && ReadFile(full, d->bytes);
  if (!read && !full.empty()) {
    std::string base = contentPath.substr(contentPath.find_last_of('/') + 1);
    read = ReadFile(kSystemFontDir + base, d->bytes);
  }
  if (!read) return fail("Cannot read font \"" + contentPath + "\"");
  if (!TablesInside(d->bytes))
    return fail("Font \"" + contentPath + "\" is cut short or damaged and is not used");
  FT_Face face = nullptr;
  {
    FreeType& ft = Library();
    std::lock_guard lock(ft.mu);
    if (!ft.lib || FT_New_Memory_Face(ft.lib, d->bytes.data(),
                                      static_cast<FT_Long>(d->bytes.size()), 0, &face) != 0)
      face = nullptr;
  }
  if (!face) return fail("Font \"" + contentPath + "\" is not a font file this game can read");
  d->face = face;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->num_glyphs <= 0 ||
      FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
    return fail("Font \"" + contentPath + "\" has no scalable Unicode glyphs");
  d->ascent = face->ascender;
  d->descent = face->descender;
  d->lineGap = std::max(0, face->height - (face->ascender - face->descender));
  d->emScale = 1.0f / static_cast<float>(face->units_per_EM);
  Font f;
  f.d_ = std::move(d);
  std::lock_guard lock(c.mu);
  c.byPath[contentPath] = f;
  return f;
}

Font Font::Default() {
  return Load(kDefaultFont);
}
Font Font::DefaultBold() {
  return Load(kDefaultBoldFont);
}

const std::string& Font::name() const {
  static const std::string none;
  return d_ ? d_->name : none;
}

void FieldCodec<Font>::Read(JsonView v, Font& out, LoadContext& ctx) {
  if (v.IsNull()) {
    out = Font{};
    return;
  }
  if (!v.IsString()) {
    ctx.Error("expected a font file name or null");
    return;
  }
  Font f = Font::Load(v.GetString());
  if (!f) {
    ctx.Error("cannot read font \"" + v.GetString() + "\"");
    return;
  }
  out = f;
}

}  // namespace bs
