#include "net/interest/SlotBins.h"

#include <algorithm>

namespace Porvane {

void SlotBins::Build(std::span<const Entry> entries, float reach) {
  aside_.clear();
  binned_.clear();
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  const auto plain = [&](const Entry& e) {
    return std::isfinite(e.x) && std::isfinite(e.y) && e.radius >= 0 && e.radius <= reach;
  };
  for (const Entry& e : entries) {
    if (!plain(e)) continue;
    minX = any ? std::min<double>(minX, e.x) : e.x;
    maxX = any ? std::max<double>(maxX, e.x) : e.x;
    minY = any ? std::min<double>(minY, e.y) : e.y;
    maxY = any ? std::max<double>(maxY, e.y) : e.y;
    any = true;
  }
  // Bins a little wider than the reach, far beyond any rounding of the distance tests, and no
  // more than about one per object or 4096 a side.
  const double width = maxX - minX, height = maxY - minY;
  const double extent = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)}) + reach;
  const double count = std::max<double>(1, static_cast<double>(entries.size()));
  side_ = std::max({static_cast<double>(reach) * 1.01 + 1e-5 * extent + 1e-6, width / 4096, height / 4096,
                    std::sqrt(width * height / count)});
  perBin_ = 1 / side_;
  left_ = minX;
  top_ = minY;
  columns_ = any ? static_cast<int32_t>(width * perBin_) + 1 : 0;
  rows_ = any ? static_cast<int32_t>(height * perBin_) + 1 : 0;
  const auto rows = static_cast<size_t>(rows_);
  const auto binOf = [&](const Entry& e) {
    const auto x = std::min<size_t>(static_cast<size_t>((e.x - left_) * perBin_), static_cast<size_t>(columns_ - 1));
    const auto y = std::min<size_t>(static_cast<size_t>((e.y - top_) * perBin_), rows - 1);
    return x * rows + y;
  };
  const size_t bins = static_cast<size_t>(columns_) * rows;
  start_.assign(bins + 1, 0);
  for (const Entry& e : entries)
    if (plain(e)) ++start_[binOf(e) + 1];
    else aside_.push_back(e);
  for (size_t b = 0; b < bins; ++b) start_[b + 1] += start_[b];
  binned_.resize(start_[bins]);
  for (const Entry& e : entries)
    if (plain(e)) binned_[start_[binOf(e)]++] = e;
  for (size_t b = bins; b > 0; --b) start_[b] = start_[b - 1];
  start_[0] = 0;
}

}  // namespace Porvane
