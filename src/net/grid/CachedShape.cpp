/*
 * Turns a shape's lazy cell walk into a stored array at construction.
 */
#include "net/grid/CachedShape.h"

#include <stdexcept>

namespace Porvane {

CachedShape::CachedShape(const IGridDimensions2D& grid, std::shared_ptr<const IConvex2D> shape)
    : shape_(std::move(shape)) {
  if (!shape_) throw std::invalid_argument("A cached shape needs a shape");
  supercover_ = std::make_shared<const std::vector<CellCoord>>(shape_->Supercover(grid).ToVector());
}

CellSequence CachedShape::Supercover(const IGridDimensions2D& /*grid*/) const {
  // The sequence co-owns the array, so it can still be walked after this object is gone.
  return CellSequence::List(supercover_);
}

}  // namespace Porvane
