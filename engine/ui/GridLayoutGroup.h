// Places the active children of a rectangle in a grid of equal cells (level buttons, avatar
// and flag choices), so scene files need not position each one. The children's anchors, size
// and position are written by every layout pass; their own values are overridden. A single row
// is FixedRowCount 1, a single column FixedColumnCount 1.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace bs {

class RectTransform;

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public Behaviour {
  BS_COMPONENT(GridLayoutGroup)

 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  GridCorner startCorner = GridCorner::UpperLeft;  // the first child's cell; rows fill first
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the block of cells sits

  // Columns and rows for `children` cells in a rectangle of the given width.
  Vector2 GridSize(int children, float width) const;
  // Writes the children's rectangles for a parent rectangle of the given size.
  void Arrange(Vector2 size) const;
};

}  // namespace bs
