#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "net/grid/PointLookup.h"
#include "net/interest/InterestTypes.h"

namespace Porvane {

class GridVisibleChecker;

// The one interest grid of a world and the plane it was built in. The game has one world per
// process, so this is the process-wide grid; worlds of one test process (a host and its clients)
// each keep their own.
class InterestGrid : public Engine::WorldService {
 public:
  explicit InterestGrid(Engine::World& world) : world_(world) {}

  Engine::World& GetWorld() const { return world_; }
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

  // A checker whose countdown ran out: rebuilt with the others of its frame after the frame. A
  // checker already waiting is not queued twice.
  void QueueRebuild(GridVisibleChecker& checker);
  size_t QueuedRebuilds() const { return due_.size(); }
  // A checker leaving the network or going away drops out of the queue.
  void Forget(GridVisibleChecker& checker);
  // The queued checkers rebuilt together: the owners within range of each found in one copy of
  // the grid, and each object's subscribers set from them, as its own rebuild would set them.
  // Without a grid each object rebuilds alone (the votes decide). Rebuilds queued meanwhile
  // wait for the next frame.
  void RebuildQueued();

  // The frame's batched rebuild, before the network pump sends what it changed.
  void AfterFrame() override { RebuildQueued(); }
  int Order() const override { return -1; }

 private:
  void RebuildEachAlone();

  Engine::World& world_;
  std::unique_ptr<ObjectGrid> grid_;
  EAxisMode axisMode_ = EAxisMode::XZ;
  std::unordered_map<const GridVisibleChecker*, Engine::Ref<GridVisibleChecker>> listening_;
  // The checkers queued in this round, and those of the round being rebuilt. A checker knows its
  // round and place, so it leaves its slot empty when it goes.
  std::vector<GridVisibleChecker*> due_;
  std::vector<GridVisibleChecker*> taken_;
  uint64_t round_ = 1;
  bool rebuilding_ = false;
  float dueReach_ = 0;  // the largest range queued this round
  // Kept from frame to frame: the grid's owned objects by owner, and one object's owners found.
  PointLookup<NearOwner> owners_;
  std::vector<NearOwner> found_;
};

}  // namespace Porvane
