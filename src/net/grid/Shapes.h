#pragma once

#include <cmath>

#include "net/grid/CoverMath.h"
#include "net/grid/IConvex2D.h"
#include "net/grid/Utility.h"

namespace Porvane {

// The value shapes of the grid, copied when passed. Their cell covers: a box or a circle covers
// every cell of its bounding rectangle clipped to the grid (a circle also the corner cells it
// does not reach), a point the one cell it lies in or the border cell nearest to it, a segment
// the cells it passes through from `v` to `w`. A shape with a not-a-number coordinate covers no
// cell.

// An axis-aligned box; `topLeft` holds the smaller coordinate on both axes.
struct AABB final : IConvex2D {
  Vector2 topLeft;
  Vector2 bottomRight;

  AABB() = default;
  AABB(Vector2 topLeft, float width, float height)
      : topLeft(topLeft), bottomRight(topLeft.x + width, topLeft.y + height) {}
  AABB(Vector2 topLeft, Vector2 bottomRight) : topLeft(topLeft), bottomRight(bottomRight) {}

  float DistanceSquared(Vector2 position) const override;
  CellSequence Supercover(const IGridDimensions2D& grid) const override;
  bool NoContactCertainty(const IConvex2D& shape) const override;
  void Project(Vector2 normal, float& min, float& max) const override;
};

struct Circle final : IConvex2D {
  Vector2 center;
  float radius = 0;

  Circle() = default;
  Circle(Vector2 center, float radius) : center(center), radius(radius) {}
  Circle(float x, float y, float radius) : center(x, y), radius(radius) {}

  float DistanceSquared(Vector2 position) const override;
  CellSequence Supercover(const IGridDimensions2D& grid) const override;
  // The cells Supercover walks, on a grid of that corner, cell size and cell counts.
  CoverMath::CellBox CoverBox(Vector2 topLeft, Vector2 cell, int32_t columns, int32_t rows) const;
  bool NoContactCertainty(const IConvex2D& shape) const override;
  // The radius is not scaled by the normal's length: exact for unit normals.
  void Project(Vector2 normal, float& min, float& max) const override;
};

// A segment from `v` to `w`.
struct Line final : IConvex2D {
  Vector2 v;
  Vector2 w;

  Line() = default;
  Line(Vector2 v, Vector2 w) : v(v), w(w) {}
  Line(float vx, float vy, float wx, float wy) : v(vx, vy), w(wx, wy) {}

  float DistanceSquared(Vector2 position) const override;
  CellSequence Supercover(const IGridDimensions2D& grid) const override;
  bool NoContactCertainty(const IConvex2D& shape) const override;
  void Project(Vector2 normal, float& min, float& max) const override;
};

struct Point final : IConvex2D {
  float x = 0;
  float y = 0;

  Point() = default;
  explicit Point(Vector2 position) : x(position.x), y(position.y) {}

  float DistanceSquared(Vector2 position) const override;
  CellSequence Supercover(const IGridDimensions2D& grid) const override;
  bool NoContactCertainty(const IConvex2D& shape) const override;
  void Project(Vector2 normal, float& min, float& max) const override;
};

}  // namespace Porvane

namespace Porvane {

// The members every interest query runs, inline so that a query by a known shape needs no call.

inline float Circle::DistanceSquared(Vector2 p) const {
  const float d = std::sqrt(Utility::DistanceSquared(p, center)) - radius;
  return d > 0 ? d * d : 0.0f;
}

inline CoverMath::CellBox Circle::CoverBox(Vector2 topLeft, Vector2 cell, int32_t columns, int32_t rows) const {
  return CoverMath::RectangleBox(columns, rows, (center.x - topLeft.x - radius) / cell.x,
                                 (center.y - topLeft.y - radius) / cell.y, (center.x - topLeft.x + radius) / cell.x,
                                 (center.y - topLeft.y + radius) / cell.y);
}

inline CellSequence Circle::Supercover(const IGridDimensions2D& grid) const {
  const CoverMath::CellBox box = CoverBox(grid.TopLeft(), grid.CellSize(), grid.Columns(), grid.Rows());
  return box.Empty() ? CellSequence() : CellSequence::Box(box.minX, box.maxX, box.minY, box.maxY);
}

inline bool Circle::NoContactCertainty(const IConvex2D& shape) const {
  return shape.DistanceSquared(center) > radius * radius;
}

inline float Point::DistanceSquared(Vector2 p) const { return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y); }

inline CellSequence Point::Supercover(const IGridDimensions2D& grid) const {
  const float gx = CoverMath::GridX(grid, x);
  const float gy = CoverMath::GridY(grid, y);
  if (std::isnan(gx) || std::isnan(gy)) return {};
  const int32_t column = CoverMath::Trunc(std::min(static_cast<float>(grid.Columns() - 1), std::max(0.0f, gx)));
  const int32_t row = CoverMath::Trunc(std::min(static_cast<float>(grid.Rows() - 1), std::max(0.0f, gy)));
  return CellSequence::Box(column, column, row, row);
}

inline bool Point::NoContactCertainty(const IConvex2D& shape) const { return shape.DistanceSquared({x, y}) > 0; }

}  // namespace Porvane
