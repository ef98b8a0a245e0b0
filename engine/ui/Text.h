// A label: UTF-8 text in a font, size, colour and alignment, wrapped to its rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace bs {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
  BS_COMPONENT(Text)

 public:
  Text();

  std::string text;
  Font font;  // empty: the default font (bold style picks its bold face)
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  // Shrinks (or grows) the size between the limits until the text fits its rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Set by an input field that has the focus: a caret is drawn after the last character.
  bool showCaret = false;

  // Width and height the text takes unwrapped, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  // One laid-out line, in canvas units relative to the rectangle's top-left corner (y down).
  struct Line {
    std::string text;
    float x = 0, y = 0, width = 0;
    std::vector<int> codepoints;
    std::vector<float> glyphX;  // each glyph's pen position from the line's start
  };
  // Breaks and places the text inside a rectangle of the given size; `usedSize` is the font
  // size after best fit. The result stays valid until the next call.
  const std::vector<Line>& LayoutLines(Vector2 rectSize, int* usedSize = nullptr) const;

  void Populate(const UIDrawContext& ctx, const Rect& canvasRect) override;

 private:
  // The last layout, reused while nothing that shapes it changes (labels rarely do).
  struct LayoutKey {
    std::string text;
    const void* font = nullptr;
    int fontSize = 0, fontStyle = 0, alignment = 0, wrap = 0, truncate = 0;
    int bestFit = 0, minSize = 0, maxSize = 0;
    float lineSpacing = 0;
    Vector2 rectSize;
    bool operator==(const LayoutKey&) const = default;
  };
  mutable LayoutKey cachedKey_;
  mutable std::vector<Line> cachedLines_;
  mutable int cachedSize_ = 0;
  mutable bool cached_ = false;
  std::vector<Line> ComputeLines(Vector2 rectSize, int* usedSize) const;
};

}  // namespace bs
