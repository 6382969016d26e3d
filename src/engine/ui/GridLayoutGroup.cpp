/*
 * Lays children out in equal cells, filling each row before starting the next. Columns turns the
 * constraint into a column count, and both PreferredSize and SetLayout derive the row count from
 * it by rounding up. With the Flexible constraint the count depends on the object's current width,
 * so that width has to be settled before either method gives its final answer.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

int32_t GridLayoutGroup::Columns(int32_t childCount) {
  const int32_t count = std::max<int32_t>(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) return count;
  // Rounds up so no child is left over: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
  if (constraint == GridConstraint::FixedRowCount) return std::max<int32_t>(1, (childCount + count - 1) / count);
  const float width = RectTransform::Ensure(GetGameObject()).Size().x - static_cast<float>(padding.Horizontal());
  const float step = cellSize.x + spacing.x;
  // n cells have only n - 1 gaps, so one spacing is added to the width before dividing: width 320,
  // cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a quotient that rounding left just
  // under a whole number from losing a column. A step of zero or less would make the division
  // meaningless and yields one column.
  return step > 0 ? std::max<int32_t>(1, static_cast<int32_t>(std::floor((width + spacing.x) / step + 0.001f))) : 1;
}

Vector2 GridLayoutGroup::PreferredSize() {
  const int32_t n = static_cast<int32_t>(LayoutChildren().size());
  // Stays at least 1 even without children, which keeps the division below valid; an empty group
  // then asks for one cell of width and no rows.
  const int32_t cols = std::max<int32_t>(1, std::min(Columns(n), std::max<int32_t>(n, 1)));
  const int32_t rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const float w = static_cast<float>(cols) * cellSize.x + static_cast<float>(std::max(0, cols - 1)) * spacing.x;
  const float h = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
  return {w + static_cast<float>(padding.Horizontal()), h + static_cast<float>(padding.Vertical())};
}

void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const int32_t n = static_cast<int32_t>(children.size());
  if (n == 0) return;
  // Capped at the child count so that alignment centres the cells really used, not empty columns.
  // The early return above guarantees n is at least 1 here.
  const int32_t cols = std::min(Columns(n), n);
  const int32_t rows = (n + cols - 1) / cols;
  const Vector2 size = RectTransform::Ensure(GetGameObject()).Size();
  const float usedW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  const float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  // Shifts the block by the free space times 0, 0.5 or 1: 400 free, 210 used and centred gives 95.
  // Content larger than the group is held at the padding edge instead of starting before it.
  const float startX = std::max(0.0f, (size.x - static_cast<float>(padding.Horizontal()) - usedW) * AlignX());
  const float startY = std::max(0.0f, (size.y - static_cast<float>(padding.Vertical()) - usedH) * AlignY());
  for (int32_t i = 0; i < n; ++i) {
    const int32_t col = i % cols, row = i / cols;
    Place(*children[static_cast<size_t>(i)],
          {static_cast<float>(padding.left) + startX + static_cast<float>(col) * (cellSize.x + spacing.x),
           static_cast<float>(padding.top) + startY + static_cast<float>(row) * (cellSize.y + spacing.y)},
          cellSize);
  }
}

}  // namespace Engine
