// Sprites: a picture (or a part of one) for UI images, with the border that sliced images keep
// unstretched. Cheap to copy; two copies of the same loaded sprite compare equal.
#pragma once

#include <memory>
#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace bs {

class Sprite {
 public:
  Sprite() = default;

  // Loads a PNG under content/ ("sprites/lock.png"); cached per path. Empty, with an error in
  // the log, when the file cannot be read. Borders listed in content/sprites/sprites.json for
  // that file are applied.
  static Sprite Load(const std::string& contentPath);
  // A sprite over a texture; an empty rect means the whole texture. Border: left, bottom,
  // right, top in texture pixels.
  static Sprite Create(std::shared_ptr<Texture2D> texture, Rect pixelRect = {}, Vector4 border = {},
                       const std::string& name = "");

  explicit operator bool() const { return d_ != nullptr; }
  bool operator==(const Sprite& o) const { return d_ == o.d_; }
  bool operator!=(const Sprite& o) const { return d_ != o.d_; }

  const std::shared_ptr<Texture2D>& texture() const;
  Rect rect() const;       // texture pixels, origin top-left of the texture
  Vector4 border() const;  // left, bottom, right, top
  Vector2 size() const { return {rect().width, rect().height}; }
  const std::string& name() const;
  // UV corners of the sprite in its texture (u0, v0 at the top-left).
  Vector2 uvMin() const;
  Vector2 uvMax() const;

 private:
  struct Data;
  std::shared_ptr<const Data> d_;
};

// In scene files: "sprites/lock.png", {"file": "sprites/panel.png", "border": [l, b, r, t]},
// or null.
template <>
struct FieldCodec<Sprite> {
  static void Read(JsonView v, Sprite& out, LoadContext& ctx);
  static void Remap(Sprite&, CloneContext&) {}
};

}  // namespace bs
