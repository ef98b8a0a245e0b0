// CPU-side images shared by materials, sprites and fonts. The GL backend uploads them on first
// use and again whenever `version` moves on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bs {

class Texture2D {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
  bool repeat = true;         // wrap mode for texture offset and scale
  bool filter = true;         // linear filtering
  uint64_t version = 1;
  std::string name;

  // Loads a PNG (or any format stb_image reads) from a content-relative path; cached per path.
  // Null, with an error in the log, when it cannot be read.
  static std::shared_ptr<Texture2D> Load(const std::string& contentPath);
  static std::shared_ptr<Texture2D> FromPixels(int w, int h, std::vector<uint8_t> rgba);
  static std::shared_ptr<Texture2D> White();

  // Backend data (GL texture name); not for game code.
  mutable uint32_t gpuHandle = 0;
  mutable uint64_t gpuVersion = 0;
};

}  // namespace bs
