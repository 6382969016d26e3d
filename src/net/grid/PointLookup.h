#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "net/grid/BinIndex.h"
#include "net/grid/DynamicGrid2D.h"
#include "net/grid/Shapes.h"

namespace Porvane {

// The units of a dynamic grid copied out with a value each, for many circles that each ask for
// the units in contact with them, as Contact(circle) finds them, without walking the grid. Every
// point unit is listed in each of the lookup's bins that lies within `reach` of it, so a circle
// of radius up to `reach` centred over the bins looks in the one bin of its centre; other circles
// and units of other shapes are tested one by one. Meant for few units (a grid of the players'
// objects) against many circles. Built again for each batch, keeping its storage; it does not
// follow later changes of the grid.
template <class V>
class PointLookup {
 public:
  // Copies the units of `grid` for which value(unit) gives a value (a std::optional<V>). True
  // when the copy is the same as the last one (the same point units, in the same places and
  // cells, with equal values, over the same grid, and no unit of another shape): every circle
  // then finds what it found before.
  template <class TKey, class T, class F>
  bool Build(const DynamicGrid2D<TKey, T>& grid, float reach, F&& value);

  size_t Size() const { return points_.size() + others_.size(); }
  // Lets fn(V&) change the values copied; it returns whether it changed the one given. True when
  // any changed.
  template <class F>
  bool RefreshValues(F&& fn) {
    bool changed = false;
    for (PointUnit& u : points_) changed = fn(u.value) || changed;
    for (OtherUnit& u : others_) changed = fn(u.value) || changed;
    return changed;
  }

  // Calls fn(const V&) once for every unit copied that is in contact with `circle`.
  template <class F>
  void ForEachInContact(const Circle& circle, F&& fn) const {
    const float r = circle.radius;
    std::optional<CoverMath::CellBox> box;  // the circle's cover, made at its first contact
    const auto held = [&](CellCoord c) {
      if (!box) box = circle.CoverBox(topLeft_, cellSize_, columns_, rows_);
      return c.x >= box->minX && c.x <= box->maxX && c.y >= box->minY && c.y <= box->maxY;
    };
    const auto test = [&](const PointUnit& u) {
      if (Near(circle, u.point) && held(u.cell)) fn(static_cast<const V&>(u.value));
    };
    const double bx = (static_cast<double>(circle.center.x) - binLeft_) * perBin_;
    const double by = (static_cast<double>(circle.center.y) - binTop_) * perBin_;
    // Not-a-number fails every comparison, so such a circle is tested unit by unit.
    if (r >= 0 && r <= reach_ && bx >= 0 && bx < binColumns_ && by >= 0 && by < binRows_) {
      const size_t bin = static_cast<size_t>(bx) * static_cast<size_t>(binRows_) + static_cast<size_t>(by);
      for (uint32_t k = binStart_[bin]; k < binStart_[bin + 1]; ++k) test(points_[listed_[k]]);
    } else {
      for (const PointUnit& u : points_) test(u);
    }
    for (const OtherUnit& u : others_) {
      if (circle.NoContactCertainty(*u.shape) || u.shape->NoContactCertainty(circle)) continue;
      if (std::any_of(u.cover.begin(), u.cover.end(), held)) fn(static_cast<const V&>(u.value));
    }
  }

  // Whether `circle` is in contact with a point unit at `point` in `cell`, exactly as
  // ForEachInContact finds it.
  bool Touches(const Circle& circle, const Point& point, CellCoord cell) const {
    if (!Near(circle, point)) return false;
    const CoverMath::CellBox box = circle.CoverBox(topLeft_, cellSize_, columns_, rows_);
    return cell.x >= box.minX && cell.x <= box.maxX && cell.y >= box.minY && cell.y <= box.maxY;
  }

  // After a Build: when it copied, over the same grid, the same point units as the last one in
  // the same order (same(before, after) on their values), and no unit of another shape in either,
  // calls fn(index, before point, before cell, before value, after point, after cell, after
  // value) for each unit that differs (its index in both), and is true. False (and no call)
  // otherwise.
  template <class S, class F>
  bool ForEachChanged(S&& same, F&& fn) const {
    if (!comparable_ || previous_.size() != points_.size()) return false;
    for (size_t i = 0; i < points_.size(); ++i)
      if (!same(previous_[i].value, points_[i].value)) return false;
    for (size_t i = 0; i < points_.size(); ++i) {
      const PointUnit& a = previous_[i];
      const PointUnit& b = points_[i];
      if (a.point.x == b.point.x && a.point.y == b.point.y && a.cell == b.cell && a.value == b.value) continue;
      fn(i, a.point, a.cell, a.value, b.point, b.cell, b.value);
    }
    return true;
  }

 private:
  // The two certainties Contact asks before the cell test, the circle's first (written as
  // Contact writes them, so a coordinate that is not a number passes as it does there).
  static bool Near(const Circle& circle, const Point& point) {
    const float r = circle.radius;
    return !(point.DistanceSquared(circle.center) > r * r) && !(circle.DistanceSquared(Vector2(point.x, point.y)) > 0);
  }

  struct PointUnit {
    Point point;
    CellCoord cell;  // the one cell that holds it
    V value;
  };
  struct OtherUnit {
    std::shared_ptr<const IConvex2D> shape;
    std::vector<CellCoord> cover;
    V value;
  };

  // No side of the bins beyond this many (a long, thin grid); fewer only makes the bins wider.
  static constexpr double kMostBinsPerSide = 1 << 12;

  void MakeBins();

  Vector2 topLeft_;
  Vector2 cellSize_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  float reach_ = 0;
  double binLeft_ = 0, binTop_ = 0, perBin_ = 1;  // perBin_: bins per unit of length
  int32_t binColumns_ = 1, binRows_ = 1;
  std::vector<PointUnit> points_;
  std::vector<PointUnit> previous_;  // the last build's, kept to tell whether anything changed
  bool comparable_ = false;          // the last build and the one before: one grid, point units only
  std::vector<OtherUnit> others_;
  std::vector<uint32_t> binStart_;  // [bin] .. [bin + 1]: that bin's run of listed_
  std::vector<uint32_t> listed_;    // indices into points_, bin by bin, columns outer
  // What the bins were made from: their layout (left, top, bins per unit, the reach widened),
  // their columns and rows, and each unit's first and last column and row.
  using UnitBins = std::array<int32_t, 4>;
  std::array<double, 4> layout_{};
  std::array<int32_t, 2> sides_{};
  std::vector<UnitBins> ranges_, nextRanges_;
};

template <class V>
template <class TKey, class T, class F>
bool PointLookup<V>::Build(const DynamicGrid2D<TKey, T>& grid, float reach, F&& value) {
  const Vector2 topLeft = grid.TopLeft(), cellSize = grid.CellSize();
  bool same = others_.empty() && topLeft.x == topLeft_.x && topLeft.y == topLeft_.y && cellSize.x == cellSize_.x &&
              cellSize.y == cellSize_.y && grid.Columns() == columns_ && grid.Rows() == rows_;
  topLeft_ = topLeft;
  cellSize_ = cellSize;
  columns_ = grid.Columns();
  rows_ = grid.Rows();
  comparable_ = same;
  previous_.swap(points_);
  points_.clear();
  others_.clear();
  grid.ForEachStored([&](const T& unit, const std::shared_ptr<const IConvex2D>& shape) {
    std::optional<V> v = value(unit);
    if (!v) return;
    if (const auto* point = dynamic_cast<const Point*>(shape.get())) {
      // A point lies in one cell, or in none when a coordinate is not a number.
      const CellSequence cells = point->Supercover(grid);
      const auto first = cells.begin();
      if (first != std::default_sentinel) points_.push_back({*point, *first, std::move(*v)});
      return;
    }
    OtherUnit other{shape, {}, std::move(*v)};
    for (CellCoord c : shape->Supercover(grid)) other.cover.push_back(c);
    if (!other.cover.empty()) others_.push_back(std::move(other));
  });
  // Circles reaching beyond the whole grid meet every unit anyway: they are tested one by one
  // rather than widening the bins.
  const float farthest = static_cast<float>(columns_) * cellSize_.x + static_cast<float>(rows_) * cellSize_.y;
  const float newReach = reach >= 0 ? std::min(reach, farthest) : 0;
  comparable_ = comparable_ && others_.empty();
  const auto equal = [](const PointUnit& a, const PointUnit& b) {
    return a.point.x == b.point.x && a.point.y == b.point.y && a.cell == b.cell && a.value == b.value;
  };
  const bool unchanged =
      same && others_.empty() && std::equal(points_.begin(), points_.end(), previous_.begin(), previous_.end(), equal);
  // The same points over the same grid with the same reach fall into the same bins.
  const bool binsHold = unchanged && newReach == reach_ && !binStart_.empty();
  reach_ = newReach;
  if (!binsHold) MakeBins();
  return unchanged;
}

template <class V>
void PointLookup<V>::MakeBins() {
  const double width = static_cast<double>(columns_) * cellSize_.x;
  const double height = static_cast<double>(rows_) * cellSize_.y;
  // Square bins no narrower than the reach (a unit is then listed in three bins a side or so),
  // and a few bins per unit over a large plane.
  const double bins = std::max<double>(1024, 16.0 * static_cast<double>(points_.size()));
  const double side = std::max({static_cast<double>(reach_), std::sqrt(width * height / bins), width / kMostBinsPerSide,
                                height / kMostBinsPerSide});
  perBin_ = 1 / side;
  binLeft_ = topLeft_.x;
  binTop_ = topLeft_.y;
  binColumns_ = std::max(1, static_cast<int32_t>(std::ceil(width * perBin_)));
  binRows_ = std::max(1, static_cast<int32_t>(std::ceil(height * perBin_)));
  // Far beyond any rounding of the distance tests, so that no unit in contact is left out.
  const double extent =
      std::max({std::fabs(binLeft_), std::fabs(binTop_), std::fabs(binLeft_ + width), std::fabs(binTop_ + height)}) +
      reach_;
  const double within = reach_ * 1.01 + 1e-5 * extent + 1e-6;

  // Each unit's bins: those within `within` of it on both axes. The same bins for every unit,
  // by index, in the same layout, list the same units.
  const std::array<double, 4> layout{binLeft_, binTop_, perBin_, within};
  nextRanges_.clear();
  for (const PointUnit& u : points_)
    nextRanges_.push_back({BinIndex::Low((u.point.x - within - binLeft_) * perBin_, binColumns_),
                           BinIndex::High((u.point.x + within - binLeft_) * perBin_, binColumns_),
                           BinIndex::Low((u.point.y - within - binTop_) * perBin_, binRows_),
                           BinIndex::High((u.point.y + within - binTop_) * perBin_, binRows_)});
  const std::array<int32_t, 2> sides{binColumns_, binRows_};
  if (!binStart_.empty() && layout == layout_ && sides == sides_ && nextRanges_ == ranges_) return;
  layout_ = layout;
  sides_ = sides;
  ranges_.swap(nextRanges_);
  const size_t count = static_cast<size_t>(binColumns_) * static_cast<size_t>(binRows_);
  const auto rows = static_cast<size_t>(binRows_);
  // Counts per bin (shifted by one), their running sums, then each unit into its bins' runs, the
  // starts moving on as they fill and shifted back after.
  binStart_.assign(count + 1, 0);
  for (const UnitBins& r : ranges_)
    for (int32_t x = r[0]; x <= r[1]; ++x)
      for (int32_t y = r[2]; y <= r[3]; ++y) ++binStart_[static_cast<size_t>(x) * rows + static_cast<size_t>(y) + 1];
  for (size_t b = 0; b < count; ++b) binStart_[b + 1] += binStart_[b];
  listed_.resize(binStart_[count]);
  for (uint32_t i = 0; i < ranges_.size(); ++i) {
    const UnitBins& r = ranges_[i];
    for (int32_t x = r[0]; x <= r[1]; ++x)
      for (int32_t y = r[2]; y <= r[3]; ++y)
        listed_[binStart_[static_cast<size_t>(x) * rows + static_cast<size_t>(y)]++] = i;
  }
  for (size_t b = count; b > 0; --b) binStart_[b] = binStart_[b - 1];
  binStart_[0] = 0;
}

}  // namespace Porvane
