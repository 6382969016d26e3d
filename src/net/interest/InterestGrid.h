#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "net/interest/InterestTypes.h"
#include "net/interest/SubscriberBatch.h"

namespace Porvane {

class GridVisibleChecker;

// The one interest grid of a world and the plane it was built in. The game has one world per
// process, so this is the process-wide grid; worlds of one test process (a host and its clients)
// each keep their own.
class InterestGrid : public Engine::WorldService {
 public:
  explicit InterestGrid(Engine::World& world) : world_(world) {}

  ObjectGrid* Grid() const { return grid_.get(); }
  EAxisMode AxisMode() const { return axisMode_; }
  // Replaces the grid by a new, empty one (none: drops it) and tells the listeners.
  void Replace(std::unique_ptr<ObjectGrid> grid);
  void SetAxisMode(EAxisMode mode) { axisMode_ = mode; }

  // Raised after every replacement.
  Engine::Event<> replaced;
  // The server's checkers, told of every replacement first, so that owned objects enter the new
  // grid at once. Kept by checker: a map of many objects leaves it one by one.
  void Listen(GridVisibleChecker& checker);
  void StopListening(const GridVisibleChecker& checker) { listening_.erase(&checker); }

  // A checker whose countdown ran out: rebuilt with the others of its frame after the frame.
  void QueueRebuild(GridVisibleChecker& checker);
  size_t QueuedRebuilds() const { return due_.size(); }
  // Takes the queued checkers out, in the order queued; the queue fills again from empty. The
  // list is valid until the next call.
  std::vector<Engine::Ref<GridVisibleChecker>>& TakeQueued();
  // The storage of the batched rebuild, kept from frame to frame.
  SubscriberBatch& Batch() { return batch_; }

  // The frame's batched rebuild, before the network pump sends what it changed.
  void AfterFrame() override;
  int Order() const override { return -1; }

 private:
  Engine::World& world_;
  std::unique_ptr<ObjectGrid> grid_;
  EAxisMode axisMode_ = EAxisMode::XZ;
  std::unordered_map<const GridVisibleChecker*, Engine::Ref<GridVisibleChecker>> listening_;
  std::vector<Engine::Ref<GridVisibleChecker>> due_;
  std::vector<Engine::Ref<GridVisibleChecker>> taken_;
  SubscriberBatch batch_;
};

}  // namespace Porvane
