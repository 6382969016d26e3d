#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "net/grid/IConvex2D.h"

namespace Porvane {

// One stored unit with the shape it was stored by; every cell that holds the unit holds the same
// wrapper, so a query meets it once however many of its cells it walks.
template <class T>
struct UnitWrapper {
  UnitWrapper(T unit, std::shared_ptr<const IConvex2D> shape) : Unit(std::move(unit)), Shape(std::move(shape)) {}

  T Unit;
  std::shared_ptr<const IConvex2D> Shape;

  // True the first time a query of this number asks; the number is kept either way.
  bool Once(int32_t queryNumber) {
    const bool first = lastQueryNumber_ != queryNumber;
    lastQueryNumber_ = queryNumber;
    return first;
  }

 private:
  int32_t lastQueryNumber_ = 0;
};

}  // namespace Porvane
