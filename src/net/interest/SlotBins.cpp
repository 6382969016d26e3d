#include "net/interest/SlotBins.h"

#include <algorithm>

namespace Porvane {

void SlotBins::Lay(const Bounds& bounds, size_t count, float reach) {
  const double minX = bounds.minX, minY = bounds.minY, maxX = bounds.maxX, maxY = bounds.maxY;
  // Bins a little wider than the reach, far beyond any rounding of the distance tests, and no
  // more than about one per object or 4096 a side.
  const double width = maxX - minX, height = maxY - minY;
  const double extent = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)}) + reach;
  const double perObject = std::max<double>(1, static_cast<double>(count));
  side_ = std::max({static_cast<double>(reach) * 1.01 + 1e-5 * extent + 1e-6, width / 4096, height / 4096,
                    std::sqrt(width * height / perObject)});
  perBin_ = 1 / side_;
  left_ = minX;
  top_ = minY;
  columns_ = bounds.any ? static_cast<int32_t>(width * perBin_) + 1 : 0;
  rows_ = bounds.any ? static_cast<int32_t>(height * perBin_) + 1 : 0;
  start_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
}

void SlotBins::Sum() {
  const size_t bins = start_.size() - 1;
  for (size_t b = 0; b < bins; ++b) start_[b + 1] += start_[b];
  binned_.resize(start_[bins]);
}

void SlotBins::Shift() {
  for (size_t b = start_.size() - 1; b > 0; --b) start_[b] = start_[b - 1];
  start_[0] = 0;
}

}  // namespace Porvane
