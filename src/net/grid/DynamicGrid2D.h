#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "net/grid/CircleBatch.h"
#include "net/grid/GridBase2D.h"

namespace Porvane {

template <class TKey, class T>
class DynamicCell2D;

// A grid of units kept under a key: they are added, moved and removed for as long as the grid
// lives. Every stored unit sits, under its key, in every cell its shape covers and in no other;
// a unit whose shape covers no cell is still stored and counted, and no query finds it.
template <class TKey, class T>
class DynamicGrid2D : public GridBase2D<T, DynamicCell2D<TKey, T>> {
  using Base = GridBase2D<T, DynamicCell2D<TKey, T>>;

 public:
  using typename Base::Wrapper;

  DynamicGrid2D(Vector2 topLeft, float width, float height, Vector2 cellSize)
      : Base(topLeft, width, height, cellSize) {}
  DynamicGrid2D(Vector2 center, float radius, float cellSize) : Base(center, radius, cellSize) {}
  DynamicGrid2D(Vector2 topLeft, float width, float height, float cellSize) : Base(topLeft, width, height, cellSize) {}

  // A key already present is a caller fault; the grid is left as it was.
  template <ConvexShape S>
  void Add(const TKey& key, T unit, const S& shape) {
    AddShared(key, std::move(unit), std::make_shared<S>(shape));
  }
  // False when no unit is stored under the key.
  bool Remove(const TKey& key) {
    auto it = wrappers_.find(key);
    if (it == wrappers_.end()) return false;
    this->ForEachCoverCell(*it->second->Shape, [&](DynamicCell2D<TKey, T>& cell) { cell.Remove(key); });
    wrappers_.erase(it);
    --this->count_;
    ++revision_;
    return true;
  }
  // Moves the unit to a new shape: it leaves its old cells and enters its new ones; a point that
  // stays in its cell keeps its place there. A missing key is a caller fault; the grid is left as
  // it was.
  template <ConvexShape S>
  void Update(const TKey& key, const S& newShape) {
    if (!UpdateIfPresent(key, newShape)) throw std::out_of_range("The given key was not present in the grid");
  }
  // The same, false (and nothing changed) when no unit is stored under the key.
  template <ConvexShape S>
  bool UpdateIfPresent(const TKey& key, const S& newShape) {
    auto it = wrappers_.find(key);
    if (it == wrappers_.end()) return false;
    if constexpr (std::is_same_v<S, Point>) {
      // A point that stays in its cells takes the new place where it is, when nothing else
      // holds its shape: the unit's shapes are made as shapes that are not const.
      if (it->second->Shape.use_count() == 1)
        if (const auto* point = dynamic_cast<const Point*>(it->second->Shape.get());
            point && SameCells(*point, newShape)) {
          const_cast<Point&>(*point) = newShape;
          return true;
        }
    }
    UpdateAt(*it, std::make_shared<S>(newShape));
    return true;
  }
  bool Contains(const TKey& key) const { return wrappers_.count(key) > 0; }
  // Changes with every unit added or removed (and every clearing): the same revision, the same
  // keys stored.
  uint64_t Revision() const { return revision_; }
  // The unit under the key; a missing key is a caller fault.
  const T& operator[](const TKey& key) const { return Find(key).Unit; }

  void Clear() override {
    Base::Clear();
    wrappers_.clear();
    ++revision_;
  }

  // Every stored unit, in the order of the key map.
  template <class F>
  void ForEach(F&& fn) const {
    for (const auto& [key, wrapper] : wrappers_) fn(static_cast<const T&>(wrapper->Unit));
  }
  // Every stored unit with the shape it is stored by: fn(unit, shape), in the order of the key map.
  template <class F>
  void ForEachStored(F&& fn) const {
    for (const auto& [key, wrapper] : wrappers_)
      fn(static_cast<const T&>(wrapper->Unit), static_cast<const std::shared_ptr<const IConvex2D>&>(wrapper->Shape));
  }
  // For every circle of `batch` (built for this grid's layout), the units in contact with it,
  // exactly as Contact(circle) finds them: fn(circle index, unit) once per such pair, units in
  // the order of the key map. Each unit meets only the circles centred near it, so many circles
  // against few units cost about one pass over the circles, where Contact per circle walks each
  // circle's cover and cells.
  template <class F>
  void ContactBatch(const CircleBatch& batch, F&& fn) const {
    batch.CheckLayout(*this);
    std::vector<CellCoord> cover;
    for (const auto& [key, wrapper] : wrappers_) {
      const IConvex2D& shape = *wrapper->Shape;
      const T& unit = wrapper->Unit;
      // A point, the usual unit, lies in one cell and is tested without a virtual call.
      if (const auto* point = dynamic_cast<const Point*>(&shape)) {
        const CellSequence cells = point->Supercover(*this);
        const auto first = cells.begin();
        if (first == std::default_sentinel) continue;
        const CellCoord cell = *first;
        const Vector2 at(point->x, point->y);
        batch.ForEachNear(at, at, [&](size_t i, Vector2 centre, float radius, const CoverMath::CellBox& box) {
          // Both certainties of a circle and a point, the cheap one first: Circle's, that the
          // point is farther than the radius, then Point's, that the circle is away from it.
          if (point->DistanceSquared(centre) > radius * radius) return;
          if (Circle(centre, radius).DistanceSquared(at) > 0) return;
          if (Holds(box, cell)) fn(static_cast<int32_t>(i), unit);
        });
        continue;
      }
      cover.clear();
      for (CellCoord c : shape.Supercover(*this)) cover.push_back(c);
      if (cover.empty()) continue;
      Vector2 lo, hi;
      shape.Project({1, 0}, lo.x, hi.x);
      shape.Project({0, 1}, lo.y, hi.y);
      batch.ForEachNear(lo, hi, [&](size_t i, Vector2 /*centre*/, float /*radius*/, const CoverMath::CellBox& box) {
        const Circle& circle = batch[i];
        if (circle.NoContactCertainty(shape) || shape.NoContactCertainty(circle)) return;
        if (std::any_of(cover.begin(), cover.end(), [&](CellCoord c) { return Holds(box, c); }))
          fn(static_cast<int32_t>(i), unit);
      });
    }
  }

  std::vector<T> Units() const {
    std::vector<T> out;
    out.reserve(wrappers_.size());
    ForEach([&](const T& unit) { out.push_back(unit); });
    return out;
  }

 private:
  void AddShared(const TKey& key, T unit, std::shared_ptr<const IConvex2D> shape) {
    if (wrappers_.count(key)) throw std::invalid_argument("An item with the same key has already been added");
    auto wrapper = std::make_unique<Wrapper>(std::move(unit), std::move(shape));
    this->ForEachCoverCell(*wrapper->Shape, [&](DynamicCell2D<TKey, T>& cell) { cell.Add(key, wrapper.get()); });
    wrappers_.emplace(key, std::move(wrapper));
    ++this->count_;
    ++revision_;
  }
  void UpdateAt(std::pair<const TKey, std::unique_ptr<Wrapper>>& stored, std::shared_ptr<const IConvex2D> shape) {
    const TKey& key = stored.first;
    // A point that stays in its cell keeps its wrapper and its place in that cell.
    if (SameCells(*stored.second->Shape, *shape)) {
      stored.second->Shape = std::move(shape);
      return;
    }
    this->ForEachCoverCell(*stored.second->Shape, [&](DynamicCell2D<TKey, T>& cell) { cell.Remove(key); });
    auto wrapper = std::make_unique<Wrapper>(stored.second->Unit, std::move(shape));
    this->ForEachCoverCell(*wrapper->Shape, [&](DynamicCell2D<TKey, T>& cell) { cell.Add(key, wrapper.get()); });
    stored.second = std::move(wrapper);
  }
  // Both points, covering the same cells.
  bool SameCells(const IConvex2D& a, const IConvex2D& b) const {
    const auto* p = dynamic_cast<const Point*>(&a);
    const auto* q = dynamic_cast<const Point*>(&b);
    if (!p || !q) return false;
    const CellSequence x = p->Supercover(*this), y = q->Supercover(*this);
    auto i = x.begin();
    auto j = y.begin();
    for (; i != std::default_sentinel && j != std::default_sentinel; ++i, ++j)
      if (*i != *j) return false;
    return i == std::default_sentinel && j == std::default_sentinel;
  }
  static bool Holds(const CoverMath::CellBox& box, CellCoord c) {
    return c.x >= box.minX && c.x <= box.maxX && c.y >= box.minY && c.y <= box.maxY;
  }
  const Wrapper& Find(const TKey& key) const {
    auto it = wrappers_.find(key);
    if (it == wrappers_.end()) throw std::out_of_range("The given key was not present in the grid");
    return *it->second;
  }

  std::unordered_map<TKey, std::unique_ptr<Wrapper>> wrappers_;
  uint64_t revision_ = 0;
};

// A cell of a dynamic grid: its units under their keys. A key map into a packed list lets a unit
// leave without a search and queries walk a plain array.
template <class TKey, class T>
class DynamicCell2D {
 public:
  using Wrapper = UnitWrapper<T>;

  std::span<Wrapper* const> Wrappers() const { return units_; }
  int32_t Count() const { return static_cast<int32_t>(units_.size()); }

  void Add(const TKey& key, Wrapper* wrapper) {
    if (!index_.emplace(key, units_.size()).second)
      throw std::invalid_argument("An item with the same key has already been added");
    units_.push_back(wrapper);
    keys_.push_back(key);
  }
  bool Remove(const TKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t i = it->second;
    index_.erase(it);
    if (i + 1 != units_.size()) {
      units_[i] = units_.back();
      keys_[i] = keys_.back();
      index_[keys_[i]] = i;
    }
    units_.pop_back();
    keys_.pop_back();
    return true;
  }

 private:
  std::vector<Wrapper*> units_;
  std::vector<TKey> keys_;
  std::unordered_map<TKey, size_t> index_;
};

}  // namespace Porvane
