#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_rect_pack.h>
#pragma GCC diagnostic pop

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/ui/FontData.h"

// The only place the glyph rasteriser is compiled.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace bs {

namespace {

constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";
constexpr const char* kDefaultBoldFont = "fonts/Andika-Bold.ttf";
// The Debian package's folder, used when the game runs from a tree without the shipped copy.
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/andika/";

// Glyphs packed into every atlas: ASCII, Latin-1 and Latin Extended-A, quotes and dashes.
constexpr int kRanges[][2] = {{32, 95}, {160, 224}, {8211, 20}, {0xFFFD, 1}};

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

struct FontCache {
  std::mutex mu;
  std::map<std::string, Font> byPath;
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

const stbtt_packedchar* FontAtlas::Find(int cp) const {
  for (const Range& r : ranges)
    if (cp >= r.first && cp < r.first + r.count)
      return &chars[r.offset + static_cast<size_t>(cp - r.first)];
  return nullptr;
}

float Font::Data::Advance(int cp, float size) {
  if (cp >= 0 && cp < kFastAdvances) {
    int& slot = fastAdvances[static_cast<size_t>(cp)];
    if (slot < 0) {
      int lsb = 0, a = 0;
      stbtt_GetCodepointHMetrics(&info, cp, &a, &lsb);
      slot = std::max(0, a);
    }
    return static_cast<float>(slot) * Scale(size);
  }
  int adv = 0;
  {
    std::lock_guard lock(mu);
    auto it = advances.find(cp);
    if (it != advances.end()) {
      adv = it->second;
    } else {
      int lsb = 0;
      stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
      advances[cp] = adv;
    }
  }
  return static_cast<float>(adv) * Scale(size);
}

float Font::Data::Kern(int a, int b, float size) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&info, a, b)) * Scale(size);
}

const FontAtlas& Font::Data::AtlasFor(int px) {
  px = std::max(1, std::min(px, kMaxAtlasPixels));
  std::lock_guard lock(mu);
  auto& slot = atlases[px];
  if (slot) return *slot;
  auto atlas = std::make_unique<FontAtlas>();
  atlas->pixelSize = px;
  size_t total = 0;
  for (auto& r : kRanges) total += static_cast<size_t>(r[1]);
  atlas->chars.resize(total);
  std::vector<stbtt_pack_range> ranges;
  size_t offset = 0;
  for (auto& r : kRanges) {
    stbtt_pack_range pr{};
    pr.font_size = STBTT_POINT_SIZE(static_cast<float>(px));
    pr.first_unicode_codepoint_in_range = r[0];
    pr.num_chars = r[1];
    pr.chardata_for_range = &atlas->chars[offset];
    ranges.push_back(pr);
    atlas->ranges.push_back({r[0], r[1], offset});
    offset += static_cast<size_t>(r[1]);
  }
  for (int side = 128; side <= 4096; side *= 2) {
    std::vector<unsigned char> alpha(static_cast<size_t>(side) * side);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, alpha.data(), side, side, 0, 1, nullptr)) break;
    bool ok = stbtt_PackFontRanges(&pc, ttf.data(), 0, ranges.data(),
                                   static_cast<int>(ranges.size())) != 0;
    stbtt_PackEnd(&pc);
    if (!ok && side < 4096) continue;
    std::vector<uint8_t> rgba(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
      rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
      rgba[i * 4 + 3] = alpha[i];
    }
    atlas->texture = Texture2D::FromPixels(side, side, std::move(rgba));
    atlas->texture->repeat = false;
    atlas->texture->name = name + "@" + std::to_string(px);
    break;
  }
  slot = std::move(atlas);
  return *slot;
}

Font Font::Load(const std::string& contentPath) {
  FontCache& c = Cache();
  {
    std::lock_guard lock(c.mu);
    if (auto it = c.byPath.find(contentPath); it != c.byPath.end()) return it->second;
  }
  auto d = std::make_shared<Data>();
  d->name = contentPath;
  std::string full = ContentPath(contentPath);
  bool read = !full.empty() && ReadFile(full, d->ttf);
  if (!read && !full.empty()) {
    std::string base = contentPath.substr(contentPath.find_last_of('/') + 1);
    read = ReadFile(kSystemFontDir + base, d->ttf);
  }
  if (!read) {
    Log::Error("Cannot read font \"" + contentPath + "\"");
    return Font{};
  }
  int off = stbtt_GetFontOffsetForIndex(d->ttf.data(), 0);
  if (off < 0 || !stbtt_InitFont(&d->info, d->ttf.data(), off)) {
    Log::Error("Font \"" + contentPath + "\" is not a TrueType font");
    return Font{};
  }
  stbtt_GetFontVMetrics(&d->info, &d->ascent, &d->descent, &d->lineGap);
  d->emScale = stbtt_ScaleForMappingEmToPixels(&d->info, 1.0f);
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
