/*
 * Works out distances, projections and covered grid cells for boxes and segments, and the
 * projections of circles and points. Contact between shapes is ruled out by projecting both onto
 * an axis and looking for a gap. A box or segment tests just its own face normals, so a true
 * result proves separation while false leaves contact open. The covers first convert world
 * coordinates to cell units, then return a CellSequence.
 */
#include "net/grid/Shapes.h"

#include "net/grid/CoverMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "net/grid/Utility.h"

namespace Porvane {
namespace {

using CoverMath::GridX;
using CoverMath::GridY;
using CoverMath::IsZero;
using CoverMath::RectangleCover;
using CoverMath::Trunc;

// Both projections of a shape onto an axis, and whether the gap between them is positive.
bool Separated(const IConvex2D& other, const IConvex2D& self, Vector2 axis) {
  float otherMin = 0, otherMax = 0, selfMin = 0, selfMax = 0;
  other.Project(axis, otherMin, otherMax);
  self.Project(axis, selfMin, selfMax);
  // Strictly greater, so shapes that merely touch (a gap of 0) are not separated.
  return Utility::IntervalDistance(otherMin, otherMax, selfMin, selfMax) > 0;
}

}  // namespace

// AABB

float AABB::DistanceSquared(Vector2 p) const {
  // Clamping gives the box point nearest to `p`, which is `p` itself when inside, hence 0. For a
  // box from (0, 0) to (10, 10) and `p` (13, 14) it is (10, 10), giving 9 + 16 = 25.
  const float qx = std::max(topLeft.x, std::min(p.x, bottomRight.x));
  const float qy = std::max(topLeft.y, std::min(p.y, bottomRight.y));
  return std::max(0.0f, (p.x - qx) * (p.x - qx) + (p.y - qy) * (p.y - qy));
}

CellSequence AABB::Supercover(const IGridDimensions2D& grid) const {
  return RectangleCover(grid, GridX(grid, topLeft.x), GridY(grid, topLeft.y), GridX(grid, bottomRight.x),
                        GridY(grid, bottomRight.y));
}

// A segment from (9, 13) to (13, 9) overlaps the box (0, 0) to (10, 10) on both axes, so this
// returns false although they are apart; the segment's own test finds that gap.
bool AABB::NoContactCertainty(const IConvex2D& shape) const {
  return Separated(shape, *this, {0, 1}) || Separated(shape, *this, {1, 0});
}

void AABB::Project(Vector2 n, float& min, float& max) const {
  const float corners[4] = {Utility::Dot(n, topLeft.x, topLeft.y), Utility::Dot(n, bottomRight.x, topLeft.y),
                            Utility::Dot(n, bottomRight.x, bottomRight.y), Utility::Dot(n, topLeft.x, bottomRight.y)};
  min = max = corners[0];
  for (float c : corners) {
    min = std::min(min, c);
    max = std::max(max, c);
  }
}

// Circle

void Circle::Project(Vector2 n, float& min, float& max) const {
  const float c = Utility::Dot(n, center.x, center.y);
  min = c - radius;
  max = c + radius;
}

// Line

float Line::DistanceSquared(Vector2 p) const {
  const float l2 = (v.x - w.x) * (v.x - w.x) + (v.y - w.y) * (v.y - w.y);
  // A segment without length is a point; returning here also avoids dividing by zero.
  if (IsZero(l2)) return (v.x - p.x) * (v.x - p.x) + (v.y - p.y) * (v.y - p.y);
  float t = ((p.x - v.x) * (w.x - v.x) + (p.y - v.y) * (w.y - v.y)) / l2;
  // Outside 0 to 1 the nearest point is an end of the segment, not a point on its extension.
  t = std::max(std::min(t, 1.0f), 0.0f);
  const float qx = v.x + t * (w.x - v.x);
  const float qy = v.y + t * (w.y - v.y);
  return (p.x - qx) * (p.x - qx) + (p.y - qy) * (p.y - qy);
}

// A grid traversal from `v` to `w`. The fractional parts use floor while the cells use
// truncation; the two differ only for an end before the grid's top-left corner. An error of
// exactly 0 (the segment crosses a cell corner) steps along x.
CellSequence Line::Supercover(const IGridDimensions2D& grid) const {
  const float x0 = GridX(grid, v.x), y0 = GridY(grid, v.y);
  const float x1 = GridX(grid, w.x), y1 = GridY(grid, w.y);
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return {};
  const float dx = std::abs(x1 - x0);
  const float dy = std::abs(y1 - y0);
  const float inf = std::numeric_limits<float>::infinity();

  // One step for the first cell plus one per column or row border crossed. The sign of `error`
  // tells which border comes first, comparing distances cross-multiplied to avoid division. From
  // (0.5, 0.5) to (3.5, 1.5) in cell units: 1 + 3 + 1 = 5 steps, error 0.5 * 1 - 0.5 * 3 = -1, so
  // x first.
  LineWalk walk;
  walk.cx = Trunc(x0);
  walk.cy = Trunc(y0);
  walk.steps = 1;
  walk.dx = dx;
  walk.dy = dy;
  walk.columns = grid.Columns();
  walk.rows = grid.Rows();
  if (IsZero(dx)) {
    walk.stepX = 0;
    walk.error = inf;
  } else if (w.x > v.x) {
    walk.stepX = 1;
    walk.steps += Trunc(x1) - walk.cx;
    walk.error = (std::floor(x0) + 1 - x0) * dy;
  } else {
    walk.stepX = -1;
    walk.steps += walk.cx - Trunc(x1);
    walk.error = (x0 - std::floor(x0)) * dy;
  }
  if (IsZero(dy)) {
    walk.stepY = 0;
    // Minus infinity rules out steps along y. If dx is zero too the error is not a number, but
    // `steps` is still 1 and no direction has to be chosen.
    walk.error -= inf;
  } else if (w.y > v.y) {
    walk.stepY = 1;
    walk.steps += Trunc(y1) - walk.cy;
    walk.error -= (std::floor(y0) + 1 - y0) * dx;
  } else {
    walk.stepY = -1;
    walk.steps += walk.cy - Trunc(y1);
    walk.error -= (y0 - std::floor(y0)) * dx;
  }
  return CellSequence::Walk(walk);
}

bool Line::NoContactCertainty(const IConvex2D& shape) const {
  const float ddx = w.x - v.x;
  const float ddy = w.y - v.y;
  const float length = std::sqrt(ddx * ddx + ddy * ddy);
  // Unit length matters because Circle::Project does not scale its radius. A zero normal, for a
  // segment too short to have a direction, leaves no positive gap, so the answer is false.
  const Vector2 normal = length > 1e-5f ? Vector2(-ddy / length, ddx / length) : Vector2(0, 0);
  return Separated(shape, *this, normal);
}

void Line::Project(Vector2 n, float& min, float& max) const {
  const float a = Utility::Dot(n, v.x, v.y);
  const float b = Utility::Dot(n, w.x, w.y);
  min = std::min(a, b);
  max = std::max(a, b);
}

// Point

void Point::Project(Vector2 n, float& min, float& max) const { min = max = Utility::Dot(n, x, y); }

}  // namespace Porvane
