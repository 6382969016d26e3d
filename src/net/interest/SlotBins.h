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
// of every object. Built from all slots at once, then kept by slot: an object whose place changes
// is put right in its bin, or moved to another. An object whose circle is not a plain one (not a
// number, a negative or too large radius) or that lies beyond the bins is kept aside and met by
// every search; when too many are, or the bins' store holds too much left behind by moves, the
// bins ask to be built again.
class SlotBins {
 public:
  struct Entry {
    float x = 0, y = 0, radius = 0;
    uint32_t slot = 0;
  };

  // Bins the entries that entry(i, Entry&) gives for i below `count` (it returns false for none;
  // an entry's slot is below `count`), none of whose radius exceeds `reach` (else it is kept
  // aside). The entries are read where they lie, a few times over, rather than copied out first.
  template <class F>
  void Build(size_t count, float reach, F&& entry) {
    aside_.clear();
    where_.assign(count, kNone);
    at_.resize(count);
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
        if (Plain(e, reach)) ++runs_[BinOf(e)].size;
        else PutAside(e);
      }
    Sum();
    for (size_t i = 0; i < count; ++i)
      if (entry(i, e) && Plain(e, reach)) {
        const size_t bin = BinOf(e);
        Run& run = runs_[bin];
        where_[e.slot] = static_cast<uint32_t>(bin);
        at_[e.slot] = run.size;
        binned_[run.start + run.size++] = e;
      }
    asideBuilt_ = aside_.size();
  }

  // The slot's entry as the bins hold it; none when it has none.
  const Entry* Find(uint32_t slot) const {
    if (slot >= where_.size() || where_[slot] == kNone) return nullptr;
    if (where_[slot] == kAside) return &aside_[at_[slot]];
    return &binned_[runs_[where_[slot]].start + at_[slot]];
  }
  // The slot's entry replaced by `e` (none: taken out). False when the bins no longer serve well
  // (too much kept aside or left behind) and should be built again; they are right either way.
  bool Set(uint32_t slot, const Entry* e);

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
      for (const Run& run : runs_)
        for (uint32_t k = run.start; k < run.start + run.size; ++k) fn(binned_[k]);
      return;
    }
    if (x1 < 0 || y1 < 0 || x0 >= columns_ || y0 >= rows_) return;
    const auto lowX = static_cast<int32_t>(std::fmax(x0, 0)), highX = static_cast<int32_t>(std::fmin(x1, columns_ - 1));
    const auto lowY = static_cast<int32_t>(std::fmax(y0, 0)), highY = static_cast<int32_t>(std::fmin(y1, rows_ - 1));
    for (int32_t x = lowX; x <= highX; ++x) {
      const size_t first = static_cast<size_t>(x) * static_cast<size_t>(rows_);
      for (size_t bin = first + static_cast<size_t>(lowY); bin <= first + static_cast<size_t>(highY); ++bin) {
        const Run& run = runs_[bin];
        for (uint32_t k = run.start; k < run.start + run.size; ++k) fn(binned_[k]);
      }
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
  // A bin's entries: a run of binned_ with room for `room`.
  struct Run {
    uint32_t start = 0, size = 0, room = 0;
  };
  static constexpr uint32_t kNone = ~0u, kAside = ~0u - 1;
  // The bins' layout over `bounds` for `count` entries, every bin's count cleared.
  void Lay(const Bounds& bounds, size_t count, float reach);
  // The bin of an entry (plain for the layout's reach) within the bins; false beyond them.
  bool BinFor(const Entry& e, size_t& bin) const {
    const double x = (e.x - left_) * perBin_, y = (e.y - top_) * perBin_;
    if (!(x >= 0 && x < columns_ && y >= 0 && y < rows_)) return false;
    bin = static_cast<size_t>(x) * static_cast<size_t>(rows_) + static_cast<size_t>(y);
    return true;
  }
  void PutAside(const Entry& e) {
    where_[e.slot] = kAside;
    at_[e.slot] = static_cast<uint32_t>(aside_.size());
    aside_.push_back(e);
  }
  void Insert(const Entry& e);
  void Remove(uint32_t slot);
  size_t BinOf(const Entry& e) const {
    const auto rows = static_cast<size_t>(rows_);
    const auto x = std::min<size_t>(static_cast<size_t>((e.x - left_) * perBin_), static_cast<size_t>(columns_ - 1));
    const auto y = std::min<size_t>(static_cast<size_t>((e.y - top_) * perBin_), rows - 1);
    return x * rows + y;
  }
  // The runs laid out one after the other from the counts per bin, each with room to grow, and
  // their counts cleared for the entries to be placed.
  void Sum();

  double left_ = 0, top_ = 0, perBin_ = 1, side_ = 0;
  int32_t columns_ = 0, rows_ = 0;
  float reach_ = 0;
  std::vector<Run> runs_;  // by bin, columns outer
  std::vector<Entry> binned_;
  size_t leftBehind_ = 0;  // of binned_, in no run (a run that outgrew its room moved on)
  std::vector<Entry> aside_;
  size_t asideBuilt_ = 0;
  // By slot: its bin (or aside, or none), and its place in that bin's run (or aside).
  std::vector<uint32_t> where_;
  std::vector<uint32_t> at_;
};

}  // namespace Porvane
