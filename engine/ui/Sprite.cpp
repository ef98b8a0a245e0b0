/*
 * Loads sprites by content path, caches them and reads them from scene data. A Sprite holds a
 * shared pointer to its Data, so copies are cheap and share one texture, rectangle and border.
 * Load takes the border from a table read once, builds the sprite through Create and stores it by
 * path. FieldCodec calls Load too, and makes a separate sprite when the scene gives its own
 * border. The cache's mutex guards both maps and the flag.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"

namespace bs {

// Filled in by Create and not changed afterwards, which is what lets copies share it.
struct Sprite::Data {
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vector4 border;
  std::string name;
};

namespace {

struct SpriteCache {
  std::mutex mu;
  std::map<std::string, Sprite> byPath;
  bool bordersRead = false;
  std::map<std::string, Vector4> borders;  // content path -> border
};

SpriteCache& Cache() {
  static SpriteCache c;
  return c;
}

// content/sprites/sprites.json: {"sprites/panel.png": {"border": [l, b, r, t]}, ...}
void ReadBorders(SpriteCache& c) {
  // Set before reading, so a missing or broken file is not tried again on each load. The caller
  // must hold the cache's mutex.
  c.bordersRead = true;
  std::string path = ContentPath("sprites/sprites.json");
  if (path.empty()) return;
  std::string text, err;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;  // no borders: every sprite stretches whole
  if (!ReadContentFile(path, text, err)) {
    Log::Warning("sprites/sprites.json: " + err);
    return;
  }
  JsonDocument doc;
  if (!doc.Parse(text, &err)) {
    Log::Warning("sprites/sprites.json: " + err);
    return;
  }
  JsonView root = doc.root();
  if (!root.IsObject()) return;
  for (const std::string& k : root.Keys()) {
    JsonView b = root[k]["border"];
    // An entry without a four-element border is skipped, and its sprite keeps the default border.
    if (b.valid() && b.IsArray() && b.size() == 4)
      c.borders[k] = {static_cast<float>(b[0].GetDouble()), static_cast<float>(b[1].GetDouble()),
                      static_cast<float>(b[2].GetDouble()), static_cast<float>(b[3].GetDouble())};
  }
}

}  // namespace

Sprite Sprite::Load(const std::string& contentPath) {
  SpriteCache& c = Cache();
  {
    // The lock covers the lookup and the border table but is released while the texture loads, so
    // a slow load does not block lookups of other sprites.
    std::lock_guard lock(c.mu);
    if (auto it = c.byPath.find(contentPath); it != c.byPath.end()) return it->second;
    if (!c.bordersRead) ReadBorders(c);
  }
  auto tex = Texture2D::Load(contentPath);
  // A failure is not cached, so a later call for the same path tries again.
  if (!tex) return Sprite{};
  // A sprite is drawn near its own size and never tiles: smaller levels would blend a sliced
  // panel's corners with its middle at some window sizes, and wrapping would bleed one edge
  // into the other.
  if (tex->repeat || tex->mipmaps) {
    tex->repeat = false;
    tex->mipmaps = false;
    tex->version++;
  }
  Vector4 border;
  {
    std::lock_guard lock(c.mu);
    if (auto it = c.borders.find(contentPath); it != c.borders.end()) border = it->second;
  }
  Sprite s = Create(tex, {}, border, contentPath);
  std::lock_guard lock(c.mu);
  c.byPath[contentPath] = s;
  return s;
}

Sprite Sprite::Create(std::shared_ptr<Texture2D> texture, Rect pixelRect, Vector4 border,
                      const std::string& name) {
  Sprite s;
  if (!texture) return s;
  auto d = std::make_shared<Data>();
  // An empty rectangle means the whole texture. Its size must be read before the pointer is moved
  // into the data below.
  if (pixelRect.width <= 0 || pixelRect.height <= 0)
    pixelRect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  d->texture = std::move(texture);
  d->rect = pixelRect;
  d->border = border;
  d->name = name;
  s.d_ = std::move(d);
  return s;
}

const std::shared_ptr<Texture2D>& Sprite::texture() const {
  static const std::shared_ptr<Texture2D> none;
  return d_ ? d_->texture : none;
}
Rect Sprite::rect() const {
  return d_ ? d_->rect : Rect{};
}
Vector4 Sprite::border() const {
  return d_ ? d_->border : Vector4{};
}
const std::string& Sprite::name() const {
  static const std::string none;
  return d_ ? d_->name : none;
}
// The lower corner as a fraction of the texture: x = 64 in a 256-pixel-wide texture gives 0.25,
// and a width of 128 puts uvMax at 0.75. An empty sprite yields 0..1, the full range.
Vector2 Sprite::uvMin() const {
  if (!d_ || !d_->texture || d_->texture->width <= 0) return {0, 0};
  return {d_->rect.x / static_cast<float>(d_->texture->width),
          d_->rect.y / static_cast<float>(d_->texture->height)};
}
Vector2 Sprite::uvMax() const {
  if (!d_ || !d_->texture || d_->texture->width <= 0) return {1, 1};
  return {(d_->rect.x + d_->rect.width) / static_cast<float>(d_->texture->width),
          (d_->rect.y + d_->rect.height) / static_cast<float>(d_->texture->height)};
}

// Null clears the field. On an error the method returns before assigning, so out keeps its earlier
// sprite.
void FieldCodec<Sprite>::Read(JsonView v, Sprite& out, LoadContext& ctx) {
  if (v.IsNull()) {
    out = Sprite{};
    return;
  }
  std::string file;
  Vector4 border;
  bool hasBorder = false;
  if (v.IsString()) {
    file = v.GetString();
  } else if (v.IsObject() && v["file"].valid() && v["file"].IsString()) {
    file = v["file"].GetString();
    JsonView b = v["border"];
    if (b.valid()) {
      float f[4];
      if (!detail::ReadFloats(b, f, 4, ctx)) return;
      border = {f[0], f[1], f[2], f[3]};
      hasBorder = true;
    }
  } else {
    ctx.Error("expected a sprite file name, {\"file\": ..., \"border\": [l, b, r, t]} or null");
    return;
  }
  Sprite s = Sprite::Load(file);
  if (!s) {
    ctx.Error("cannot read sprite \"" + file + "\"");
    return;
  }
  // A border from the scene goes into a new sprite that shares the texture but stays out of the
  // cache, so other users of the file keep theirs.
  out = hasBorder ? Sprite::Create(s.texture(), s.rect(), border, file) : s;
}

}  // namespace bs
