#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "net/grid/BinIndex.h"
#include "net/grid/GridTypes.h"
#include "net/grid/Shapes.h"

namespace Porvane {

// Many circles made ready to meet the units of one grid all at once (DynamicGrid2D::
// ContactBatch): a grid of their own, over the grid's rectangle, holds each circle by its centre
// in one bin, so that a unit looks only at the circles centred near it instead of every circle
// walking its own cells. Circles that could reach too far for the bins (a huge, infinite or
// negative radius) are kept aside and met by every unit; circles with a centre or radius that is
// not a number, or an infinite centre, cover no cell and are dropped. Built again for each
// batch; the storage is kept between builds.
class CircleBatch {
 public:
  // Takes `circles` for a grid of the layout of `grid` (corner, cell size, columns and rows), in
  // time linear in their number. The batch reads the circles where they are: they must stay
  // unchanged while it is used.
  void Build(const IGridDimensions2D& grid, std::span<const Circle> circles);

  size_t Size() const { return circles_.size(); }
  const Circle& operator[](size_t i) const { return circles_[i]; }
  // The cells of the grid circle `i` covers, as Circle::Supercover walks them.
  CoverMath::CellBox CoverOf(size_t i) const { return circles_[i].CoverBox(topLeft_, cellSize_, columns_, rows_); }

  // Throws std::invalid_argument unless the batch was built for a grid of this layout.
  void CheckLayout(const IGridDimensions2D& grid) const;

  // Calls fn(index, centre, radius, cover) once for every circle that may touch a shape lying
  // within the box [lo, hi] (each circle centred within its reach of the box, and every circle
  // kept aside); the others certainly do not. `cover` is CoverOf(index); what a bin holds is read
  // from one run.
  template <class F>
  void ForEachNear(Vector2 lo, Vector2 hi, F&& fn) const {
    for (const int32_t i : wide_) {
      const Circle& c = circles_[static_cast<size_t>(i)];
      fn(static_cast<size_t>(i), c.center, c.radius, CoverOf(static_cast<size_t>(i)));
    }
    if (binned_.empty()) return;
    const double margin = Margin(lo, hi);
    const int32_t x0 = BinIndex::Low(InBinsX(lo.x - margin), binColumns_),
                  x1 = BinIndex::High(InBinsX(hi.x + margin), binColumns_);
    const int32_t y0 = BinIndex::Low(InBinsY(lo.y - margin), binRows_),
                  y1 = BinIndex::High(InBinsY(hi.y + margin), binRows_);
    for (int32_t x = x0; x <= x1; ++x) {
      const size_t column = static_cast<size_t>(x) * static_cast<size_t>(binRows_);
      const uint32_t from = binStart_[column + static_cast<size_t>(y0)];
      const uint32_t to = binStart_[column + static_cast<size_t>(y1) + 1];
      for (uint32_t k = from; k < to; ++k) fn(static_cast<size_t>(binned_[k]), centres_[k], radii_[k], covers_[k]);
    }
  }

 private:
  // The reach of the binned circles beyond a box, widened far past any rounding of the distance
  // tests so that no circle in contact is left out.
  double Margin(Vector2 lo, Vector2 hi) const {
    const double extent =
        std::fmax(std::fmax(std::fabs(lo.x), std::fabs(hi.x)), std::fmax(std::fabs(lo.y), std::fabs(hi.y)));
    return reach_ * 1.01 + 1e-5 * extent + 1e-6;
  }
  double InBinsX(double x) const { return (x - binLeft_) * perBin_; }
  double InBinsY(double y) const { return (y - binTop_) * perBin_; }

  Vector2 topLeft_;
  Vector2 cellSize_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::span<const Circle> circles_;
  std::vector<int32_t> wide_;                                 // circles every unit meets
  double binLeft_ = 0, binTop_ = 0, perBin_ = 1, reach_ = 0;  // perBin_: bins per unit of length
  int32_t binColumns_ = 1, binRows_ = 1;
  std::vector<uint32_t> binStart_;          // [bin] .. [bin + 1]: that bin's run of binned_
  std::vector<int32_t> binned_;             // circle indices, bin by bin, columns outer
  std::vector<Vector2> centres_;            // and their centres
  std::vector<float> radii_;                // radii
  std::vector<CoverMath::CellBox> covers_;  // and covers
  std::vector<int32_t> binOf_;              // per circle: its bin, or -1 when not binned
};

}  // namespace Porvane
