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
  reach_ = reach;
  columns_ = bounds.any ? static_cast<int32_t>(width * perBin_) + 1 : 0;
  rows_ = bounds.any ? static_cast<int32_t>(height * perBin_) + 1 : 0;
  runs_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), Run{});
}

void SlotBins::Sum() {
  uint32_t start = 0;
  for (Run& run : runs_) {
    run.start = start;
    run.room = run.size + 1 + run.size / 4;  // a few entries may come in before the run moves
    run.size = 0;
    start += run.room;
  }
  binned_.resize(start);
  leftBehind_ = 0;
}

void SlotBins::Insert(const Entry& e) {
  size_t bin = 0;
  if (!Plain(e, reach_) || !BinFor(e, bin)) {
    PutAside(e);
    return;
  }
  Run& run = runs_[bin];
  if (run.size == run.room) {  // full: the run moves to the end of the store, with twice the room
    const auto start = static_cast<uint32_t>(binned_.size());
    const uint32_t room = std::max<uint32_t>(4, run.room * 2);
    binned_.resize(binned_.size() + room);
    std::copy_n(binned_.begin() + run.start, run.size, binned_.begin() + start);
    leftBehind_ += run.room;
    run.start = start;
    run.room = room;
  }
  where_[e.slot] = static_cast<uint32_t>(bin);
  at_[e.slot] = run.size;
  binned_[run.start + run.size++] = e;
}

void SlotBins::Remove(uint32_t slot) {
  const uint32_t bin = where_[slot];
  const uint32_t at = at_[slot];
  where_[slot] = kNone;
  if (bin == kAside) {
    aside_[at] = aside_.back();
    at_[aside_[at].slot] = at;
    aside_.pop_back();
    return;
  }
  Run& run = runs_[bin];
  Entry& last = binned_[run.start + run.size - 1];
  binned_[run.start + at] = last;
  at_[last.slot] = at;
  --run.size;
}

bool SlotBins::Set(uint32_t slot, const Entry* e) {
  if (slot >= where_.size()) {
    where_.resize(slot + 1, kNone);
    at_.resize(slot + 1);
  }
  size_t bin = 0;
  if (e && where_[slot] < kAside && Plain(*e, reach_) && BinFor(*e, bin) && bin == where_[slot]) {
    binned_[runs_[bin].start + at_[slot]] = *e;  // the same bin: in place
    return true;
  }
  if (where_[slot] != kNone) Remove(slot);
  if (e) Insert(*e);
  return aside_.size() <= asideBuilt_ + 16 + where_.size() / 64 && leftBehind_ <= 64 + binned_.size() / 2;
}

}  // namespace Porvane
