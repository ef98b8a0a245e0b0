/*
 * Computes a grid of equal cells and writes it into the child rectangles. Arrange gathers the
 * active direct children that have a RectTransform, asks GridSize for columns and rows, aligns the
 * whole block inside the padding, then gives each child the cell that matches its place in the
 * child order. Nothing is remembered between calls, so a change to the children or the settings
 * shows only after the next Arrange.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bs {

Vector2 GridLayoutGroup::GridSize(int n, float width) const {
  if (n <= 0) return {0, 0};
  int count = std::max(1, constraintCount);
  int cols = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    cols = count;
  } else if (constraint == GridConstraint::FixedRowCount) {
    // Rounds up so no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    cols = (n + count - 1) / count;
  } else {
    float avail = width - paddingLeft - paddingRight;
    float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps an exact fit from
    // rounding down to one column fewer.
    cols = step > 0 ? static_cast<int>(std::floor((avail + spacing.x) / step + 1e-4f)) : n;
    cols = std::clamp(cols, 1, n);
  }
  // Capping at the child count keeps empty columns out of the block size that Arrange aligns.
  cols = std::min(cols, n);
  int rows = (n + cols - 1) / cols;
  return {static_cast<float>(cols), static_cast<float>(rows)};
}

void GridLayoutGroup::Arrange(Vector2 size) const {
  std::vector<RectTransform*> kids;
  for (Transform* t : transform()->children()) {
    if (!t->gameObject()->activeSelf()) continue;
    if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) kids.push_back(rt);
  }
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  Vector2 grid = GridSize(n, size.x);
  int cols = static_cast<int>(grid.x), rows = static_cast<int>(grid.y);
  float bw = cols * cellSize.x + (cols - 1) * spacing.x;
  float bh = rows * cellSize.y + (rows - 1) * spacing.y;
  float availW = size.x - paddingLeft - paddingRight, availH = size.y - paddingTop - paddingBottom;
  int a = static_cast<int>(childAlignment);
  // The anchor value counts row by row in threes: 5 gives fx 1 and fy 0.5, the right edge at
  // middle height.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;  // 0 left/top, 0.5 middle, 1 right/bottom
  float left = paddingLeft + (availW - bw) * fx;
  float top = paddingTop + (availH - bh) * fy;
  bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    // Mirrors the index within the full grid, so a partly filled last row keeps its gap on the
    // side opposite the start corner.
    if (fromRight) col = cols - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    float x = left + col * (cellSize.x + spacing.x);
    float y = top + row * (cellSize.y + spacing.y);  // from the top
    RectTransform* rt = kids[static_cast<size_t>(i)];
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = cellSize;
    // The position is that of the pivot, measured from the parent's top left corner with y up,
    // hence the minus sign. A cell of 100 by 100 at x 110, y 0 with a centred pivot gets (160,
    // -50).
    rt->anchoredPosition = {x + cellSize.x * rt->pivot.x, -(y + cellSize.y * (1 - rt->pivot.y))};
  }
}

BS_REGISTER_COMPONENT(GridLayoutGroup) {
  r.Field("paddingLeft", &GridLayoutGroup::paddingLeft);
  r.Field("paddingRight", &GridLayoutGroup::paddingRight);
  r.Field("paddingTop", &GridLayoutGroup::paddingTop);
  r.Field("paddingBottom", &GridLayoutGroup::paddingBottom);
  r.Field("cellSize", &GridLayoutGroup::cellSize);
  r.Field("spacing", &GridLayoutGroup::spacing);
  r.Field("startCorner", &GridLayoutGroup::startCorner);
  r.Field("constraint", &GridLayoutGroup::constraint);
  r.Field("constraintCount", &GridLayoutGroup::constraintCount);
  r.Field("childAlignment", &GridLayoutGroup::childAlignment);
}

BS_REGISTER_ENUM(GridCorner, {{"UpperLeft", GridCorner::UpperLeft},
                              {"UpperRight", GridCorner::UpperRight},
                              {"LowerLeft", GridCorner::LowerLeft},
                              {"LowerRight", GridCorner::LowerRight}});
BS_REGISTER_ENUM(GridConstraint, {{"Flexible", GridConstraint::Flexible},
                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                  {"FixedRowCount", GridConstraint::FixedRowCount}});

}  // namespace bs
