#include "net/grid/CircleBatch.h"

#include <algorithm>
#include <stdexcept>

namespace Porvane {
namespace {

// No side of the bins beyond this many (a long, thin grid); fewer only makes the bins wider.
constexpr double kMostBinsPerSide = 1 << 14;

}  // namespace

void CircleBatch::Build(const IGridDimensions2D& grid, std::span<const Circle> circles) {
  topLeft_ = grid.TopLeft();
  cellSize_ = grid.CellSize();
  columns_ = grid.Columns();
  rows_ = grid.Rows();
  circles_ = circles;
  wide_.clear();
  binOf_.assign(circles_.size(), -1);

  // What the bins span: the grid's cells. A circle reaching beyond the whole span is met by
  // every unit anyway, so it is kept aside rather than widening every bin.
  const double width = static_cast<double>(columns_) * cellSize_.x;
  const double height = static_cast<double>(rows_) * cellSize_.y;
  const double farthest = width + height;
  size_t binnedCount = 0;
  reach_ = 0;
  for (size_t i = 0; i < circles_.size(); ++i) {
    const Circle& c = circles_[i];
    // An infinite or not-a-number centre, or a not-a-number radius, covers no cell: never in
    // contact with a stored unit.
    if (!std::isfinite(c.center.x) || !std::isfinite(c.center.y) || std::isnan(c.radius)) continue;
    if (c.radius >= 0 && c.radius <= farthest) {
      binOf_[i] = 0;
      reach_ = std::max(reach_, static_cast<double>(c.radius));
      ++binnedCount;
    } else {
      wide_.push_back(static_cast<int32_t>(i));
    }
  }

  // Square bins no narrower than half the longest reach (a unit then looks at five bins a side
  // or so), and about two per binned circle where the reaches are short.
  const double perCircle = std::sqrt(width * height / static_cast<double>(std::max<size_t>(1, 2 * binnedCount)));
  const double side = std::max({reach_ * 0.5, perCircle, width / kMostBinsPerSide, height / kMostBinsPerSide});
  perBin_ = 1 / side;
  binLeft_ = topLeft_.x;
  binTop_ = topLeft_.y;
  binColumns_ = std::max(1, static_cast<int32_t>(std::ceil(width * perBin_)));
  binRows_ = std::max(1, static_cast<int32_t>(std::ceil(height * perBin_)));
  const size_t bins = static_cast<size_t>(binColumns_) * static_cast<size_t>(binRows_);

  // Counts per bin (shifted by one), their running sums, then each circle into its bin's run,
  // the starts moving on as they fill and shifted back after.
  binStart_.assign(bins + 1, 0);
  for (size_t i = 0; i < circles_.size(); ++i) {
    if (binOf_[i] < 0) continue;
    const size_t bin =
        static_cast<size_t>(BinIndex::Low(InBinsX(circles_[i].center.x), binColumns_)) * static_cast<size_t>(binRows_) +
        static_cast<size_t>(BinIndex::Low(InBinsY(circles_[i].center.y), binRows_));
    binOf_[i] = static_cast<int32_t>(bin);
    ++binStart_[bin + 1];
  }
  for (size_t b = 0; b < bins; ++b) binStart_[b + 1] += binStart_[b];
  binned_.resize(binnedCount);
  centres_.resize(binnedCount);
  radii_.resize(binnedCount);
  covers_.resize(binnedCount);
  for (size_t i = 0; i < circles_.size(); ++i) {
    if (binOf_[i] < 0) continue;
    const uint32_t k = binStart_[static_cast<size_t>(binOf_[i])]++;
    binned_[k] = static_cast<int32_t>(i);
    centres_[k] = circles_[i].center;
    radii_[k] = circles_[i].radius;
    covers_[k] = CoverOf(i);
  }
  for (size_t b = bins; b > 0; --b) binStart_[b] = binStart_[b - 1];
  binStart_[0] = 0;
}

void CircleBatch::CheckLayout(const IGridDimensions2D& grid) const {
  // Exact: the covers of another corner or cell size may differ by a cell at an edge.
  const Vector2 topLeft = grid.TopLeft(), cell = grid.CellSize();
  if (grid.Columns() != columns_ || grid.Rows() != rows_ || topLeft.x != topLeft_.x || topLeft.y != topLeft_.y ||
      cell.x != cellSize_.x || cell.y != cellSize_.y)
    throw std::invalid_argument("The circle batch was built for a grid of another layout");
}

}  // namespace Porvane
