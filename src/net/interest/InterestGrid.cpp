#include "net/interest/InterestGrid.h"

#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"

namespace Porvane {

void InterestGrid::Replace(std::unique_ptr<ObjectGrid> grid) {
  grid_ = std::move(grid);
  replaced.Invoke();
}

void InterestGrid::QueueRebuild(GridVisibleChecker& checker) { due_.emplace_back(&checker); }

std::vector<Engine::Ref<GridVisibleChecker>>& InterestGrid::TakeQueued() {
  taken_.clear();
  taken_.swap(due_);
  return taken_;
}

void InterestGrid::AfterFrame() { GridManager::RebuildQueued(world_); }

}  // namespace Porvane
