#pragma once

#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridConstraint : uint8_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Children in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int32_t constraintCount = 2;

  template <class V>
  void Fields(V& v) {
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
    v("childAlignment", childAlignment);
  }

  // Columns for `childCount` children in the group's current width.
  int32_t Columns(int32_t childCount);
  void SetLayout() override;
  Vector2 PreferredSize() override;
};

}  // namespace Engine
