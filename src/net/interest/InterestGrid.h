#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "net/interest/InterestTypes.h"

namespace Porvane {

// The one interest grid of a world and the plane it was built in. The game has one world per
// process, so this is the process-wide grid; worlds of one test process (a host and its clients)
// each keep their own.
class InterestGrid : public Engine::WorldService {
 public:
  explicit InterestGrid(Engine::World& /*world*/) {}

  ObjectGrid* Grid() const { return grid_.get(); }
  EAxisMode AxisMode() const { return axisMode_; }
  // Replaces the grid by a new, empty one (none: drops it) and tells the listeners.
  void Replace(std::unique_ptr<ObjectGrid> grid);
  void SetAxisMode(EAxisMode mode) { axisMode_ = mode; }

  // Raised after every replacement, so that owned objects enter the new grid at once.
  Engine::Event<> replaced;

 private:
  std::unique_ptr<ObjectGrid> grid_;
  EAxisMode axisMode_ = EAxisMode::XZ;
};

}  // namespace Porvane
