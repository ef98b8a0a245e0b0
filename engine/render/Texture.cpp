/*
 * Decodes image files into RGBA pixels in memory, shares them by content path, and writes them out
 * as PNG. Scene fields come in through the codec, which calls Load, which asks the cache first and
 * decodes only on a miss. The code relies on rgba holding exactly width * height * 4 bytes.
 */
#include "engine/render/Texture.h"

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"
#include "engine/render/detail/ContentCache.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
// Other modules may carry their own copy of these single-file libraries; keep ours private.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace bs {

namespace {
// Built on first use, so it is ready even if a texture is loaded during static initialisation.
render_detail::ContentCache<Texture2D>& Cache() {
  static render_detail::ContentCache<Texture2D> c;
  return c;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& contentPath) {
  // The lambda runs only on a miss. Returning null keeps the failure out of the cache, so a later
  // Load tries the file again.
  return render_detail::LoadCached(
      Cache(), contentPath, "Texture", [&](const std::string& full) -> std::shared_ptr<Texture2D> {
        std::string bytes, why;
        if (!ReadContentFile(full, bytes, why)) {
          Log::Error("Cannot read texture \"" + contentPath + "\": " + why);
          return nullptr;
        }
        int w = 0, h = 0, n = 0;
        // The final 4 asks for four channels whatever the file holds; n receives the file's own
        // count and is not used.
        unsigned char* data =
            stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()), &w, &h, &n, 4);
        if (!data) {
          Log::Error("Cannot read texture \"" + contentPath + "\": " + stbi_failure_reason());
          return nullptr;
        }
        auto t = std::make_shared<Texture2D>();
        t->width = w;
        t->height = h;
        // Widening w first makes the whole product size_t, so it cannot overflow int. The pixels
        // are copied because stb_image's buffer is freed below.
        t->rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
        t->name = contentPath;
        stbi_image_free(data);
        return t;
      });
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int w, int h, std::vector<uint8_t> rgba) {
  auto t = std::make_shared<Texture2D>();
  // Mismatched pixels become a single opaque white one, so callers always get a usable texture and
  // not null.
  if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * h * 4) {
    Log::Error("Texture pixels do not match its size " + std::to_string(w) + "x" +
               std::to_string(h));
    w = h = 1;
    rgba.assign(4, 255);
  }
  t->width = w;
  t->height = h;
  t->rgba = std::move(rgba);
  return t;
}

// All callers share this one texture, so changing its pixels would change it everywhere.
std::shared_ptr<Texture2D> Texture2D::White() {
  static std::shared_ptr<Texture2D> white = [] {
    auto t = FromPixels(1, 1, {255, 255, 255, 255});
    t->name = "white";
    return t;
  }();
  return white;
}

// Textures still held elsewhere live on, but the next Load of their path makes a separate object.
void Texture2D::ClearCache() {
  auto& c = Cache();
  std::lock_guard lock(c.mu);
  c.byPath.clear();
}

bool Texture2D::SavePng(const std::string& path) const {
  // The PNG writer reads height rows of width * 4 bytes through a bare pointer, so the buffer size
  // must be right beforehand.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  // Rows lie one after another, four bytes a pixel: with width 4, pixel (1, 2) starts at byte (2 *
  // 4 + 1) * 4 = 36.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void FieldCodec<std::shared_ptr<Texture2D>>::Read(JsonView v, std::shared_ptr<Texture2D>& out,
                                                  LoadContext& ctx) {
  // An explicit null clears the field, while each error below leaves out as it was.
  if (v.IsNull()) {
    out = nullptr;
    return;
  }
  if (!v.IsString()) {
    ctx.Error("expected the content path of an image");
    return;
  }
  // Checked before Load so that the scene error gives this reason and not just a failed read.
  if (ContentPath(v.GetString()).empty()) {
    ctx.Error("image path \"" + v.GetString() + "\" is outside the content folder");
    return;
  }
  auto t = Texture2D::Load(v.GetString());
  if (!t) {
    ctx.Error("cannot read image \"" + v.GetString() + "\"");
    return;
  }
  out = std::move(t);
}

}  // namespace bs
