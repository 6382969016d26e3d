#pragma once

#include "net/grid/CellSequence.h"
#include "net/grid/GridTypes.h"

namespace Porvane {

// A convex shape in the grid's plane: what the grid stores units by and what it is queried with.
class IConvex2D {
 public:
  virtual ~IConvex2D() = default;
  // The squared distance from the point to the shape; 0 inside or on it.
  virtual float DistanceSquared(Vector2 position) const = 0;
  // The cells of `grid` the shape covers, walked lazily in the shape's own order. The sequence
  // keeps a copy of what it needs, so it outlives the shape; the grid must outlive the sequence.
  virtual CellSequence Supercover(const IGridDimensions2D& grid) const = 0;
  // True only when the shape certainly does not touch `shape`; false means it may. The grid asks
  // both ways round and takes two shapes to be in contact only when both say false.
  virtual bool NoContactCertainty(const IConvex2D& shape) const = 0;
  // The smallest and largest dot(normal, p) over the points p of the shape.
  virtual void Project(Vector2 normal, float& min, float& max) const = 0;

 protected:
  IConvex2D() = default;
  IConvex2D(const IConvex2D&) = default;
  IConvex2D& operator=(const IConvex2D&) = default;
};

}  // namespace Porvane
