#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "net/grid/CellSequence.h"
#include "net/grid/GridTypes.h"

// Grid-space arithmetic the shapes share; inline, since every query walks a cover.
namespace Porvane::CoverMath {

// Truncation toward zero, held to the 32-bit range (the value is never not-a-number here).
inline int32_t Trunc(float value) {
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Below the smallest positive single-precision value.
inline bool IsZero(float value) { return value < std::numeric_limits<float>::denorm_min(); }

inline float GridX(const IGridDimensions2D& grid, float x) { return (x - grid.TopLeft().x) / grid.CellSize().x; }
inline float GridY(const IGridDimensions2D& grid, float y) { return (y - grid.TopLeft().y) / grid.CellSize().y; }

// Columns [minX, maxX] and rows [minY, maxY]; empty when either range is.
struct CellBox {
  int32_t minX = 0, maxX = -1, minY = 0, maxY = -1;
  bool Empty() const { return minX > maxX || minY > maxY; }
};

// The cells of a grid-space rectangle, clipped to a grid of `columns` x `rows`: the clipping
// happens in floats, before the truncation, so a rectangle left of the grid by less than a cell
// still covers column 0.
inline CellBox RectangleBox(int32_t columns, int32_t rows, float loX, float loY, float hiX, float hiY) {
  if (std::isnan(loX) || std::isnan(loY) || std::isnan(hiX) || std::isnan(hiY)) return {};
  CellBox box;
  box.minX = Trunc(std::max(0.0f, loX));
  box.minY = Trunc(std::max(0.0f, loY));
  box.maxX = Trunc(std::min(static_cast<float>(columns - 1), hiX));
  box.maxY = Trunc(std::min(static_cast<float>(rows - 1), hiY));
  return box;
}

inline CellSequence RectangleCover(const IGridDimensions2D& grid, float loX, float loY, float hiX, float hiY) {
  const CellBox box = RectangleBox(grid.Columns(), grid.Rows(), loX, loY, hiX, hiY);
  return box.Empty() ? CellSequence() : CellSequence::Box(box.minX, box.maxX, box.minY, box.maxY);
}

}  // namespace Porvane::CoverMath
