// Fonts for UI texts (TrueType files). Cheap to copy; the empty font means the game's default
// font, a typeface made for young readers.
#pragma once

#include <memory>
#include <string>

#include "engine/data/FieldCodec.h"

namespace bs {

class Font {
 public:
  Font() = default;
  // Loads a TrueType file under content/ ("fonts/Andika-Regular.ttf"); cached. Empty, with an
  // error in the log, when it cannot be read.
  static Font Load(const std::string& contentPath);
  static Font Default();
  static Font DefaultBold();

  explicit operator bool() const { return d_ != nullptr; }
  bool operator==(const Font& o) const { return d_ == o.d_; }
  const std::string& name() const;

  // Internal font data (the glyph rasteriser), used by the text component.
  struct Data;
  const std::shared_ptr<Data>& data() const { return d_; }

 private:
  std::shared_ptr<Data> d_;
};

// In scene files: "fonts/Andika-Bold.ttf" or null (the default font).
template <>
struct FieldCodec<Font> {
  static void Read(JsonView v, Font& out, LoadContext& ctx);
  static void Remap(Font&, CloneContext&) {}
};

}  // namespace bs
