#include "net/interest/InterestGrid.h"

#include <algorithm>
#include <optional>

#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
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

void InterestGrid::QueueRebuild(GridVisibleChecker& checker) {
  if (checker.dueRound_ == round_) return;
  checker.dueRound_ = round_;
  checker.dueIndex_ = static_cast<uint32_t>(due_.size());
  due_.push_back(&checker);
  dueReach_ = std::max(dueReach_, static_cast<float>(checker.range));
}

void InterestGrid::Forget(GridVisibleChecker& checker) {
  std::vector<GridVisibleChecker*>* list = checker.dueRound_ == round_       ? &due_
                                           : checker.dueRound_ + 1 == round_ ? &taken_
                                                                             : nullptr;
  if (list && checker.dueIndex_ < list->size() && (*list)[checker.dueIndex_] == &checker)
    (*list)[checker.dueIndex_] = nullptr;
  checker.dueRound_ = 0;
}

void InterestGrid::RebuildQueued() {
  if (rebuilding_ || due_.empty()) return;
  // The round being rebuilt: what is queued from here on waits for the next frame.
  struct Round {
    InterestGrid& grid;
    explicit Round(InterestGrid& g) : grid(g) {
      grid.rebuilding_ = true;
      grid.taken_.swap(grid.due_);
      grid.due_.clear();
      ++grid.round_;
    }
    ~Round() {
      grid.taken_.clear();
      grid.rebuilding_ = false;
    }
  } round(*this);
  const float reach = dueReach_;
  dueReach_ = 0;
  if (!grid_) {
    RebuildEachAlone();
    return;
  }

  // The grid's owned objects by owner, copied once for the whole round, with the readiness of
  // their owners. One manager serves every object of a server; should there be more, each
  // comparison asks again.
  const Engine::NetGameManager* readyOf = nullptr;
  bool oneManager = true;
  owners_.Build(*grid_, reach, [&](const Engine::Ref<Engine::NetworkIdentity>& unit) -> std::optional<NearOwner> {
    const Engine::NetworkIdentity* identity = unit.Get();
    if (!identity || !identity->IsSpawned() || identity->OwnerConnectionId() < 0) return std::nullopt;
    const Engine::NetGameManager* manager = identity->Manager();
    if (readyOf && manager != readyOf) oneManager = false;
    readyOf = manager;
    return NearOwner{identity->OwnerConnectionId(), manager && manager->IsReady(identity->OwnerConnectionId())};
  });
  if (!oneManager) readyOf = nullptr;

  const EAxisMode mode = axisMode_;
  for (GridVisibleChecker* checker : taken_) {
    // An entry emptied meanwhile is a checker gone; one no longer set up has left the network.
    if (!checker || !checker->IsSetUp()) continue;
    found_.clear();
    owners_.ForEachInContact(Circle(checker->PlanePosition(mode), static_cast<float>(checker->range)),
                             [&](const NearOwner& owner) { found_.push_back(owner); });
    // The layer runs game code, which may change who is ready: from then on it is asked.
    if (checker->RebuildFrom(found_, readyOf)) readyOf = nullptr;
  }
}

void InterestGrid::RebuildEachAlone() {
  for (GridVisibleChecker* checker : taken_)
    if (checker && checker->IsSetUp())
      if (Engine::NetworkIdentity* identity = checker->Identity()) identity->RebuildSubscribers();
}

}  // namespace Porvane
