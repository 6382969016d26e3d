#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/grid/CellSequence.h"
#include "net/grid/IConvex2D.h"
#include "net/grid/Shapes.h"
#include "net/grid/UnitWrapper.h"

namespace Porvane {

template <class S>
concept ConvexShape = std::derived_from<S, IConvex2D>;

// A uniform grid of Columns x Rows equal cells over a rectangle of the plane. Units are stored,
// by the concrete grids, in every cell their shape covers; cells are made on first use and kept,
// empty or not, until Clear. Queries walk only the cells of the query shape.
//
// TCell holds wrappers: `Wrappers()` (a span of wrapper pointers in the cell's storage order) and
// `Count()`.
//
// A contact sequence must be walked to its end or dropped before anything else runs on the same
// grid: its de-duplication reads the current query number, and a cell must not change under it.
template <class T, class TCell>
class GridBase2D : public IGridDimensions2D {
 public:
  using Wrapper = UnitWrapper<T>;
  struct AcceptAll {
    bool operator()(const T& /*unit*/) const { return true; }
  };

  GridBase2D(const GridBase2D&) = delete;
  GridBase2D& operator=(const GridBase2D&) = delete;
  virtual ~GridBase2D() = default;

  int32_t Count() const { return count_; }
  Vector2 TopLeft() const override { return topLeft_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  Vector2 CellSize() const override { return cellSize_; }
  int32_t Columns() const override { return columns_; }
  int32_t Rows() const override { return rows_; }
  // Statistics of the queries that keep them: FirstContact when it finds nothing, ContactWhich
  // walked to its end.
  float AverageUnitsPerCell() const { return averageUnitsPerCell_; }
  float AverageCellsSearched() const { return averageCellsSearched_; }

  // The unit nearest to `position`, strictly within `maxDistance` (by default the grid's
  // diagonal), that passes `predicate`; none when there is none.
  std::optional<T> GetNearest(Vector2 position) const { return GetNearest(position, diagonal_); }
  std::optional<T> GetNearest(Vector2 position, float maxDistance) const {
    return GetNearestWhich(position, maxDistance, AcceptAll{});
  }
  template <class P>
  std::optional<T> GetNearestWhich(Vector2 position, P predicate) const {
    return GetNearestWhich(position, diagonal_, std::move(predicate));
  }
  template <class P>
  std::optional<T> GetNearestWhich(Vector2 position, float maxDistance, P predicate) const;

  // The first unit in contact with `shape` (that passes `predicate`), in the shape's cell order
  // and each cell's storage order.
  template <ConvexShape S>
  std::optional<T> FirstContact(const S& shape) {
    return FirstContactCore(shape, AcceptAll{}, true);
  }
  template <ConvexShape S, class P>
  std::optional<T> FirstContactWhich(const S& shape, P predicate) {
    return FirstContactCore(shape, std::move(predicate), false);
  }

  template <ConvexShape S, class P, bool kStatistics>
  class ContactRange;
  // Every unit in contact with `shape` (that passes `predicate`), each once, walked lazily. The
  // sequence keeps its own copy of the shape.
  template <ConvexShape S>
  ContactRange<S, AcceptAll, false> Contact(const S& shape) {
    return ContactRange<S, AcceptAll, false>(*this, shape, AcceptAll{});
  }
  template <ConvexShape S, class P>
  ContactRange<S, P, true> ContactWhich(const S& shape, P predicate) {
    return ContactRange<S, P, true>(*this, shape, std::move(predicate));
  }

  // The cell at a coordinate of the grid, or null while none has been made there.
  const TCell* CellAt(CellCoord c) const { return cells_[Index(c)].get(); }

  // Drops every cell; the concrete grids drop their units as well.
  virtual void Clear() {
    for (std::unique_ptr<TCell>& cell : cells_) cell.reset();
    count_ = 0;
  }

 protected:
  // The full form; the construction checks run in this order.
  GridBase2D(Vector2 topLeft, float width, float height, Vector2 cellSize);
  // A square of side 2 * radius around `center`, with square cells.
  GridBase2D(Vector2 center, float radius, float cellSize)
      : GridBase2D(Vector2(center.x - radius, center.y - radius), 2 * radius, 2 * radius, Vector2(cellSize, cellSize)) {
  }
  GridBase2D(Vector2 topLeft, float width, float height, float cellSize)
      : GridBase2D(topLeft, width, height, Vector2(cellSize, cellSize)) {}

  // Calls fn(TCell&) for each cell of the shape's cover, in its order, making missing cells.
  template <class F>
  void ForEachCoverCell(const IConvex2D& shape, F&& fn) {
    for (CellCoord c : shape.Supercover(*this)) {
      std::unique_ptr<TCell>& slot = cells_[Index(c)];
      if (!slot) slot = std::make_unique<TCell>();
      fn(*slot);
    }
  }
  // Calls fn(CellCoord, const TCell&) for every cell made so far, columns outer.
  template <class F>
  void ForEachOpenCell(F&& fn) const {
    for (int32_t x = 0; x < columns_; ++x)
      for (int32_t y = 0; y < rows_; ++y)
        if (const TCell* cell = cells_[Index({x, y})].get()) fn(CellCoord(x, y), *cell);
  }
  int32_t count_ = 0;

 private:
  size_t Index(CellCoord c) const {
    // A shape's cover stays inside the grid; a cached cover made for another grid may not.
    if (c.x < 0 || c.x >= columns_ || c.y < 0 || c.y >= rows_) [[unlikely]]
      OutsideTheGrid(c);
    return static_cast<size_t>(c.x) * static_cast<size_t>(rows_) + static_cast<size_t>(c.y);
  }
  [[noreturn, gnu::noinline, gnu::cold]] static void OutsideTheGrid(CellCoord c) {
    throw std::out_of_range("Cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is outside the grid");
  }
  int32_t NextQueryNumber() {
    queryNumber_ = static_cast<int32_t>(static_cast<uint32_t>(queryNumber_) + 1u);
    return queryNumber_;
  }
  template <class S, class P>
  static bool InContact(Wrapper& w, const S& shape, P& predicate, int32_t queryNumber) {
    return w.Once(queryNumber) && !shape.NoContactCertainty(*w.Shape) && !w.Shape->NoContactCertainty(shape) &&
           predicate(static_cast<const T&>(w.Unit));
  }
  template <class P>
  static const Wrapper* CellNearest(const TCell& cell, Vector2 position, float limit, P& predicate,
                                    float& nearestDistSquared);
  template <class S, class P>
  std::optional<T> FirstContactCore(const S& shape, P predicate, bool statistics);

  Vector2 topLeft_;
  Vector2 cellSize_;
  float width_ = 0;
  float height_ = 0;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  float diagonal_ = 0;
  float averageUnitsPerCell_ = 0;
  float averageCellsSearched_ = 0;
  int32_t queryNumber_ = 0;
  std::vector<std::unique_ptr<TCell>> cells_;  // [column * Rows + row]; null: not made yet
};

}  // namespace Porvane

#include "net/grid/GridBase2D.inl"
