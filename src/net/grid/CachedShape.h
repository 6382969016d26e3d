#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "net/grid/IConvex2D.h"

namespace Porvane {

// A shape queried again and again against one grid: its cells are worked out once, for the grid
// given here, and `Supercover` hands them out for whatever grid it is asked about. Copies share
// the shape and the cells; everything else forwards to the shape.
class CachedShape final : public IConvex2D {
 public:
  CachedShape(const IGridDimensions2D& grid, std::shared_ptr<const IConvex2D> shape);
  template <std::derived_from<IConvex2D> S>
  CachedShape(const IGridDimensions2D& grid, const S& shape) : CachedShape(grid, std::make_shared<const S>(shape)) {}

  float DistanceSquared(Vector2 position) const override { return shape_->DistanceSquared(position); }
  CellSequence Supercover(const IGridDimensions2D& grid) const override;
  bool NoContactCertainty(const IConvex2D& shape) const override { return shape_->NoContactCertainty(shape); }
  void Project(Vector2 normal, float& min, float& max) const override { shape_->Project(normal, min, max); }

  const std::vector<CellCoord>& Cells() const { return *supercover_; }
  const IConvex2D& Shape() const { return *shape_; }

 private:
  std::shared_ptr<const std::vector<CellCoord>> supercover_;
  std::shared_ptr<const IConvex2D> shape_;
};

}  // namespace Porvane
