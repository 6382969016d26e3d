#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "net/grid/GridTypes.h"

namespace Porvane {

// The interest grid's objects, each a circle (its place and range as its slot holds them), binned
// by centre, so that a change at a point finds the few objects whose circle may reach it instead
// of every object. Built again whenever an object's place changes; an object whose circle is not
// a plain one (not-a-number, a negative or too large radius) is kept aside and met by every
// search.
class SlotBins {
 public:
  struct Entry {
    float x = 0, y = 0, radius = 0;
    uint32_t slot = 0;
  };

  // Bins `entries`, none of whose radius exceeds `reach` (else it is kept aside).
  void Build(std::span<const Entry> entries, float reach);

  // Calls fn(const Entry&) for every object whose circle may reach a point on the segment
  // between `a` and `b` (a short move): those whose centre lies within `reach` of the box they
  // span, and those kept aside. Some others may be given too.
  template <class F>
  void ForEachNear(Vector2 a, Vector2 b, F&& fn) const {
    for (const Entry& e : aside_) fn(e);
    const auto column = [&](double x) { return std::floor((x - left_) * perBin_); };
    const auto row = [&](double y) { return std::floor((y - top_) * perBin_); };
    const double x0 = column(std::fmin(a.x, b.x) - side_), x1 = column(std::fmax(a.x, b.x) + side_);
    const double y0 = row(std::fmin(a.y, b.y) - side_), y1 = row(std::fmax(a.y, b.y) + side_);
    if (!(x0 <= x1) || !(y0 <= y1)) {  // a coordinate that is not a number: every object
      for (const Entry& e : binned_) fn(e);
      return;
    }
    if (x1 < 0 || y1 < 0 || x0 >= columns_ || y0 >= rows_) return;
    const auto lowX = static_cast<int32_t>(std::fmax(x0, 0)), highX = static_cast<int32_t>(std::fmin(x1, columns_ - 1));
    const auto lowY = static_cast<int32_t>(std::fmax(y0, 0)), highY = static_cast<int32_t>(std::fmin(y1, rows_ - 1));
    for (int32_t x = lowX; x <= highX; ++x) {
      const size_t first = static_cast<size_t>(x) * static_cast<size_t>(rows_);
      for (uint32_t k = start_[first + static_cast<size_t>(lowY)]; k < start_[first + static_cast<size_t>(highY) + 1];
           ++k)
        fn(binned_[k]);
    }
  }

 private:
  double left_ = 0, top_ = 0, perBin_ = 1, side_ = 0;
  int32_t columns_ = 0, rows_ = 0;
  std::vector<uint32_t> start_;  // [bin] .. [bin + 1]: that bin's run of binned_, columns outer
  std::vector<Entry> binned_;
  std::vector<Entry> aside_;
};

}  // namespace Porvane
