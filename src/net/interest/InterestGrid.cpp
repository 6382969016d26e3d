#include "net/interest/InterestGrid.h"

#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"

namespace Porvane {

void InterestGrid::Replace(std::unique_ptr<ObjectGrid> grid) {
  grid_ = std::move(grid);
  std::vector<Engine::Ref<GridVisibleChecker>> checkers;
  checkers.reserve(listening_.size());
  for (const auto& [key, checker] : listening_) checkers.push_back(checker);
  for (const Engine::Ref<GridVisibleChecker>& checker : checkers)
    if (checker) checker->UpdatePosition();
  replaced.Invoke();
}

void InterestGrid::Listen(GridVisibleChecker& checker) {
  listening_[&checker] = Engine::Ref<GridVisibleChecker>(&checker);
}

void InterestGrid::QueueRebuild(GridVisibleChecker& checker) { due_.emplace_back(&checker); }

std::vector<Engine::Ref<GridVisibleChecker>>& InterestGrid::TakeQueued() {
  taken_.clear();
  taken_.swap(due_);
  return taken_;
}

void InterestGrid::AfterFrame() { GridManager::RebuildQueued(world_); }

}  // namespace Porvane
