#pragma once

#include <cstdint>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/VectorInt.h"

namespace Porvane {

using Vector2 = Engine::Vector2;
// A cell of a grid: x is the column, y the row.
using CellCoord = Engine::Vector2Int;

// What a shape needs to know of a grid to find the cells it covers. A point (x, y) lies in grid
// space at ((x - TopLeft.x) / CellSize.x, (y - TopLeft.y) / CellSize.y); cell (c, r) covers
// [c, c + 1) x [r, r + 1) there.
class IGridDimensions2D {
 public:
  virtual Vector2 TopLeft() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual Vector2 CellSize() const = 0;
  virtual int32_t Columns() const = 0;
  virtual int32_t Rows() const = 0;

 protected:
  ~IGridDimensions2D() = default;
};

}  // namespace Porvane
