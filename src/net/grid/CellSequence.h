#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "net/grid/GridTypes.h"

namespace Porvane {

// The state of a segment's walk through the cells, from its first end toward its second: the
// current cell, the step along each axis (-1, 0 or +1), the steps left and the error term that
// chooses between them. Cells outside `columns` x `rows` are stepped through but not yielded.
struct LineWalk {
  int64_t cx = 0;
  int64_t cy = 0;
  int32_t stepX = 0;
  int32_t stepY = 0;
  int64_t steps = 0;
  float error = 0;
  float dx = 0;
  float dy = 0;
  int32_t columns = 0;
  int32_t rows = 0;
};

// The cells a shape covers, produced lazily as the sequence is walked; walking it again starts
// over. It holds copies of everything it walks (a list of cells shares its array), never the
// shape itself.
class CellSequence {
 public:
  // No cell.
  CellSequence() = default;
  // Every cell of columns [minX, maxX] and rows [minY, maxY], columns outer, both ascending;
  // nothing when either range is empty.
  static CellSequence Box(int32_t minX, int32_t maxX, int32_t minY, int32_t maxY) {
    CellSequence s;
    s.kind_ = minX > maxX || minY > maxY ? Kind::None : Kind::Box;
    s.minX_ = minX;
    s.maxX_ = maxX;
    s.minY_ = minY;
    s.maxY_ = maxY;
    return s;
  }
  static CellSequence Walk(const LineWalk& walk) {
    CellSequence s;
    s.kind_ = Kind::Walk;
    s.walk_ = walk;
    return s;
  }
  static CellSequence List(std::shared_ptr<const std::vector<CellCoord>> cells) {
    CellSequence s;
    s.kind_ = cells && !cells->empty() ? Kind::List : Kind::None;
    s.list_ = std::move(cells);
    return s;
  }

  class Iterator {
   public:
    using value_type = CellCoord;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    CellCoord operator*() const { return cell_; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t /*end*/) const { return done_; }

   private:
    friend class CellSequence;
    explicit Iterator(const CellSequence& s) : s_(&s), walk_(s.walk_) {
      switch (s.kind_) {
        case Kind::None: done_ = true; break;
        case Kind::Box: cell_ = {s.minX_, s.minY_}; break;
        case Kind::Walk: FindInGrid(); break;
        case Kind::List: cell_ = (*s.list_)[0]; break;
      }
    }
    void Advance() {
      switch (s_->kind_) {
        case Kind::None: break;
        case Kind::Box:
          if (cell_.y < s_->maxY_) {
            ++cell_.y;
          } else if (cell_.x < s_->maxX_) {
            ++cell_.x;
            cell_.y = s_->minY_;
          } else {
            done_ = true;
          }
          break;
        case Kind::Walk:
          Step();
          FindInGrid();
          break;
        case Kind::List:
          if (++index_ < s_->list_->size()) cell_ = (*s_->list_)[index_];
          else done_ = true;
          break;
      }
    }
    void Step() {
      if (walk_.error > 0) {
        walk_.cy += walk_.stepY;
        walk_.error -= walk_.dx;
      } else {
        walk_.cx += walk_.stepX;
        walk_.error += walk_.dy;
      }
      --walk_.steps;
    }
    void FindInGrid() {
      for (; walk_.steps > 0; Step()) {
        if (walk_.cx >= 0 && walk_.cx < walk_.columns && walk_.cy >= 0 && walk_.cy < walk_.rows) {
          cell_ = {static_cast<int32_t>(walk_.cx), static_cast<int32_t>(walk_.cy)};
          return;
        }
      }
      done_ = true;
    }

    const CellSequence* s_ = nullptr;
    LineWalk walk_;
    CellCoord cell_;
    size_t index_ = 0;
    bool done_ = false;
  };

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  // Walks the whole sequence into an array.
  std::vector<CellCoord> ToVector() const {
    std::vector<CellCoord> out;
    for (CellCoord c : *this) out.push_back(c);
    return out;
  }

 private:
  enum class Kind : uint8_t { None, Box, Walk, List };
  Kind kind_ = Kind::None;
  int32_t minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
  LineWalk walk_;
  std::shared_ptr<const std::vector<CellCoord>> list_;
};

}  // namespace Porvane
