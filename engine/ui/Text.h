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

  // Width and height the text takes unwrapped, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  // One laid-out line, in canvas units relative to the rectangle's top-left corner (y down).
  struct Line {
    std::string text;
    float x = 0, y = 0, width = 0;
  };
  // Breaks and places the text inside a rectangle of the given size; `usedSize` is the font
  // size after best fit.
  std::vector<Line> LayoutLines(Vector2 rectSize, int* usedSize = nullptr) const;

  void Populate(const UIDrawContext& ctx, const Rect& canvasRect) override;
};

}  // namespace bs
