#pragma once

// Members of GridBase2D, kept apart from the declarations.

#include "net/grid/GridBase2D.h"

namespace Porvane {

template <class T, class TCell>
GridBase2D<T, TCell>::GridBase2D(Vector2 topLeft, float width, float height, Vector2 cellSize) {
  const float inf = std::numeric_limits<float>::infinity();
  if (width <= 0 || height <= 0) throw std::invalid_argument("Width and height must be greater than zero");
  if (cellSize.x <= 0 || cellSize.y <= 0)
    throw std::invalid_argument("Cell width and height must be greater than zero");
  if (width == inf || height == inf) throw std::invalid_argument("Width and height must can't be infinite");
  if (cellSize.x == inf || cellSize.y == inf) throw std::invalid_argument("Cell size can't be infinte");
  topLeft_ = topLeft;
  cellSize_ = cellSize;
  width_ = width;
  height_ = height;
  diagonal_ = std::sqrt(width * width + height * height);
  // The last column and row may reach past Width and Height.
  const double columns = std::ceil(static_cast<double>(width / cellSize.x));
  const double rows = std::ceil(static_cast<double>(height / cellSize.y));
  if (!(columns * rows <= static_cast<double>(std::numeric_limits<int32_t>::max())))
    throw std::length_error("The grid would have more than 2^31 cells");
  columns_ = static_cast<int32_t>(columns);
  rows_ = static_cast<int32_t>(rows);
  cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
}

template <class T, class TCell>
template <class P>
const typename GridBase2D<T, TCell>::Wrapper* GridBase2D<T, TCell>::CellNearest(const TCell& cell, Vector2 position,
                                                                                float limit, P& predicate,
                                                                                float& nearestDistSquared) {
  nearestDistSquared = std::numeric_limits<float>::infinity();
  const Wrapper* best = nullptr;
  const float limitSquared = limit * limit;
  for (const Wrapper* w : cell.Wrappers()) {
    const float d = w->Shape->DistanceSquared(position);
    // The predicate runs only for a unit nearer than the best so far.
    if (limitSquared > d && d < nearestDistSquared && predicate(static_cast<const T&>(w->Unit))) {
      nearestDistSquared = d;
      best = w;
    }
  }
  return best;
}

// Rings of doubling radius from the smaller cell side: a ring accepts only units strictly inside
// it, so the first ring that accepts one has seen every nearer unit. When the rings pass
// maxDistance, one last pass at maxDistance itself. A ring of infinite radius ends the doubling,
// which would otherwise never stop on an empty grid.
template <class T, class TCell>
template <class P>
std::optional<T> GridBase2D<T, TCell>::GetNearestWhich(Vector2 position, float maxDistance, P predicate) const {
  const Wrapper* best = nullptr;
  float bestDist = std::numeric_limits<float>::infinity();
  const auto pass = [&](float radius) {
    for (CellCoord c : Circle(position, radius).Supercover(*this)) {
      const TCell* cell = CellAt(c);
      if (!cell) continue;
      float d = 0;
      const Wrapper* w = CellNearest(*cell, position, radius, predicate, d);
      if (d < bestDist) {
        best = w;
        bestDist = d;
      }
    }
  };
  for (float r = std::min(cellSize_.x, cellSize_.y); r <= maxDistance && std::isfinite(r); r *= 2) {
    pass(r);
    if (best) return best->Unit;
  }
  pass(maxDistance);
  if (best) return best->Unit;
  return std::nullopt;
}

template <class T, class TCell>
template <class S, class P>
std::optional<T> GridBase2D<T, TCell>::FirstContactCore(const S& shape, P predicate, bool statistics) {
  const int32_t query = NextQueryNumber();
  int32_t cells = 0;
  for (CellCoord c : shape.Supercover(*this)) {
    ++cells;  // empty slots count too
    const TCell* cell = CellAt(c);
    if (!cell) continue;
    for (Wrapper* w : cell->Wrappers())
      if (InContact(*w, shape, predicate, query)) return w->Unit;
  }
  if (statistics) averageCellsSearched_ += (static_cast<float>(cells) - averageCellsSearched_) * 0.5f;
  return std::nullopt;
}

// A lazy contact query. Its query number is taken when the walk begins; with statistics, they
// change only when a walk reaches its end.
template <class T, class TCell>
template <ConvexShape S, class P, bool kStatistics>
class GridBase2D<T, TCell>::ContactRange {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    const T& operator*() const { return current_->Unit; }
    const T* operator->() const { return &current_->Unit; }
    Iterator& operator++() {
      Next();
      return *this;
    }
    void operator++(int) { Next(); }
    bool operator==(std::default_sentinel_t /*end*/) const { return current_ == nullptr; }

   private:
    friend class ContactRange;
    explicit Iterator(ContactRange& range) : range_(&range), cover_(range.cover_.begin()) { Next(); }

    void Next() {
      current_ = nullptr;
      for (;;) {
        while (!units_.empty()) {
          Wrapper* w = units_.front();
          units_ = units_.subspan(1);
          if (InContact(*w, range_->shape_, range_->predicate_, range_->query_)) {
            current_ = w;
            return;
          }
        }
        if (cover_ == std::default_sentinel) {
          Finish();
          return;
        }
        ++cells_;
        const TCell* cell = range_->grid_->CellAt(*cover_);
        ++cover_;
        if (!cell) continue;
        unitsSeen_ += cell->Count();
        units_ = cell->Wrappers();
      }
    }
    void Finish() {
      if (!kStatistics || finished_) return;
      finished_ = true;
      GridBase2D& grid = *range_->grid_;
      grid.averageCellsSearched_ += (static_cast<float>(cells_) - grid.averageCellsSearched_) * 0.5f;
      // A walk over no cell at all says nothing about units per cell.
      if (cells_ > 0) grid.averageUnitsPerCell_ = static_cast<float>(unitsSeen_) / static_cast<float>(cells_);
    }

    ContactRange* range_ = nullptr;
    CellSequence::Iterator cover_;
    std::span<Wrapper* const> units_;
    Wrapper* current_ = nullptr;
    int32_t cells_ = 0;
    int32_t unitsSeen_ = 0;
    bool finished_ = false;
  };

  ContactRange(GridBase2D& grid, const S& shape, P predicate)
      : grid_(&grid), shape_(shape), predicate_(std::move(predicate)) {}

  Iterator begin() {
    query_ = grid_->NextQueryNumber();
    cover_ = shape_.Supercover(*grid_);
    return Iterator(*this);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  GridBase2D* grid_;
  S shape_;
  P predicate_;
  CellSequence cover_;
  int32_t query_ = 0;
};

}  // namespace Porvane
