#pragma once

#include <memory>
#include <span>
#include <vector>

#include "net/grid/GridBase2D.h"

namespace Porvane {

template <class T>
class StaticCell {
 public:
  using Wrapper = UnitWrapper<T>;
  std::span<Wrapper* const> Wrappers() const { return units_; }
  int32_t Count() const { return static_cast<int32_t>(units_.size()); }
  void Add(Wrapper* wrapper) { units_.push_back(wrapper); }

 private:
  std::vector<Wrapper*> units_;  // in the order added
};

// A grid that only grows: units are stored for good, without keys (the same unit added twice is
// stored twice), until Clear.
template <class T>
class StaticGrid2D : public GridBase2D<T, StaticCell<T>> {
  using Base = GridBase2D<T, StaticCell<T>>;

 public:
  using typename Base::Wrapper;

  StaticGrid2D(Vector2 topLeft, float width, float height, Vector2 cellSize) : Base(topLeft, width, height, cellSize) {}
  StaticGrid2D(Vector2 center, float radius, float cellSize) : Base(center, radius, cellSize) {}
  StaticGrid2D(Vector2 topLeft, float width, float height, float cellSize) : Base(topLeft, width, height, cellSize) {}

  template <ConvexShape S>
  void Add(T unit, const S& shape) {
    auto wrapper = std::make_unique<Wrapper>(std::move(unit), std::make_shared<const S>(shape));
    this->ForEachCoverCell(*wrapper->Shape, [&](StaticCell<T>& cell) { cell.Add(wrapper.get()); });
    owned_.push_back(std::move(wrapper));
    ++this->count_;
  }

  void Clear() override {
    Base::Clear();
    owned_.clear();
  }

 private:
  std::vector<std::unique_ptr<Wrapper>> owned_;  // every cell holding a unit points here
};

}  // namespace Porvane
