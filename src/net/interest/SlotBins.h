#pragma once

#include <algorithm>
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

  // Bins the entries that entry(i, Entry&) gives for i below `count` (it returns false for none),
  // none of whose radius exceeds `reach` (else it is kept aside). The entries are read where
  // they lie, a few times over, rather than copied out first.
  template <class F>
  void Build(size_t count, float reach, F&& entry) {
    aside_.clear();
    Bounds bounds;
    Entry e;
    size_t given = 0;
    for (size_t i = 0; i < count; ++i)
      if (entry(i, e)) {
        ++given;
        if (Plain(e, reach)) bounds.Take(e);
      }
    Lay(bounds, given, reach);
    for (size_t i = 0; i < count; ++i)
      if (entry(i, e)) {
        if (Plain(e, reach)) ++start_[BinOf(e) + 1];
        else aside_.push_back(e);
      }
    Sum();
    for (size_t i = 0; i < count; ++i)
      if (entry(i, e) && Plain(e, reach)) binned_[start_[BinOf(e)]++] = e;
    Shift();
  }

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
  struct Bounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    void Take(const Entry& e) {
      minX = any ? std::min<double>(minX, e.x) : e.x;
      maxX = any ? std::max<double>(maxX, e.x) : e.x;
      minY = any ? std::min<double>(minY, e.y) : e.y;
      maxY = any ? std::max<double>(maxY, e.y) : e.y;
      any = true;
    }
  };
  static bool Plain(const Entry& e, float reach) {
    return std::isfinite(e.x) && std::isfinite(e.y) && e.radius >= 0 && e.radius <= reach;
  }
  // The bins' layout over `bounds` for `count` entries, every bin's count cleared.
  void Lay(const Bounds& bounds, size_t count, float reach);
  size_t BinOf(const Entry& e) const {
    const auto rows = static_cast<size_t>(rows_);
    const auto x = std::min<size_t>(static_cast<size_t>((e.x - left_) * perBin_), static_cast<size_t>(columns_ - 1));
    const auto y = std::min<size_t>(static_cast<size_t>((e.y - top_) * perBin_), rows - 1);
    return x * rows + y;
  }
  // The counts per bin (shifted by one) summed into the starts of the bins' runs, and room made
  // for the entries; after they are placed (each start moving on), the starts shifted back.
  void Sum();
  void Shift();

  double left_ = 0, top_ = 0, perBin_ = 1, side_ = 0;
  int32_t columns_ = 0, rows_ = 0;
  std::vector<uint32_t> start_;  // [bin] .. [bin + 1]: that bin's run of binned_, columns outer
  std::vector<Entry> binned_;
  std::vector<Entry> aside_;
};

}  // namespace Porvane
