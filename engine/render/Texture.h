// CPU-side images shared by materials, sprites and fonts. The GL backend uploads them on first
// use and again whenever `version` moves on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/scene/Math.h"

namespace bs {

class Texture2D {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
  bool repeat = true;         // wrap mode for texture offset and scale
  bool filter = true;         // linear filtering
  bool mipmaps = true;        // smaller levels for minified use (filtered textures only)
  uint64_t version = 1;
  std::string name;

  // Loads a PNG (or any format stb_image reads) from a content-relative path; cached per path.
  // Null, with an error in the log, when it cannot be read.
  static std::shared_ptr<Texture2D> Load(const std::string& contentPath);
  static std::shared_ptr<Texture2D> FromPixels(int w, int h, std::vector<uint8_t> rgba);
  static std::shared_ptr<Texture2D> White();
  // Drops the per-path cache (tests).
  static void ClearCache();

  // Writes the image as a PNG file (an absolute or working-directory path); false on failure.
  bool SavePng(const std::string& path) const;
  // The pixel at (x, y), y from the top.
  Color GetPixel(int x, int y) const;

  // Backend data (GL texture name); not for game code.
  mutable uint32_t gpuHandle = 0;
  mutable uint64_t gpuVersion = 0;
};

// A texture field names a content-relative image: "texture": "textures/stripes.png".
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
  static void Read(JsonView v, std::shared_ptr<Texture2D>& out, LoadContext& ctx);
  static void Remap(std::shared_ptr<Texture2D>&, CloneContext&) {}
};

}  // namespace bs
