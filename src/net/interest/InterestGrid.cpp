#include "net/interest/InterestGrid.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "net/interest/GridVisibleChecker.h"

namespace Porvane {

void InterestGrid::Replace(std::unique_ptr<ObjectGrid> grid) {
  grid_ = std::move(grid);
  // By index: a checker's update may make or free slots.
  for (size_t s = 0; s < checkers_.size(); ++s)
    if (GridVisibleChecker* checker = checkers_[s]) checker->UpdatePosition();
  replaced.Invoke();
}

int32_t InterestGrid::Enter(GridVisibleChecker& checker) {
  uint32_t s = 0;
  if (!free_.empty()) {
    s = free_.back();
    free_.pop_back();
  } else {
    s = static_cast<uint32_t>(checkers_.size());
    checkers_.push_back(nullptr);
    generations_.push_back(0);
    queuedRounds_.push_back(0);
    timers_.emplace_back();
    places_.emplace_back();
  }
  checkers_[s] = &checker;
  timers_[s] = Timer{-1, checker.updateCountDown, checker.updateInterval};
  places_[s] = Place{};
  return static_cast<int32_t>(s);
}

void InterestGrid::Leave(GridVisibleChecker& checker) {
  const int32_t slot = checker.slot_;
  if (slot < 0 || static_cast<size_t>(slot) >= checkers_.size() || checkers_[static_cast<size_t>(slot)] != &checker)
    return;
  const auto s = static_cast<size_t>(slot);
  checkers_[s] = nullptr;
  ++generations_[s];
  queuedRounds_[s] = 0;
  timers_[s] = Timer{};
  places_[s] = Place{};
  free_.push_back(static_cast<uint32_t>(s));
  checker.slot_ = -1;
}

void InterestGrid::QueueRebuild(GridVisibleChecker& checker) {
  if (checker.slot_ >= 0) Queue(static_cast<uint32_t>(checker.slot_));
}

void InterestGrid::Queue(uint32_t slot) {
  if (queuedRounds_[slot] == round_) return;
  queuedRounds_[slot] = round_;
  due_.push_back({slot, generations_[slot]});
  dueReach_ = std::max(dueReach_, places_[slot].radius);
}

void InterestGrid::AfterFrame() {
  const Engine::Time& time = world_.GetTime();
  const float dt = time.unscaledDeltaTime;
  const int64_t frame = time.frameCount;
  for (size_t s = 0; s < timers_.size(); ++s) {
    Timer& timer = timers_[s];
    if (timer.armedFrame != frame) continue;
    // Real time: rebuilds go on while the game is paused by its time scale. The overshoot is
    // dropped.
    timer.countdown -= dt;
    if (timer.countdown > 0) continue;
    timer.countdown = timer.interval;
    Queue(static_cast<uint32_t>(s));
  }
  RebuildQueued();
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
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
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

  for (const Due& due : taken_) {
    // A slot given back since is a checker gone.
    if (generations_[due.slot] != due.generation) continue;
    const Place place = places_[due.slot];
    found_.clear();
    owners_.ForEachInContact(Circle(place.at, place.radius), [&](const NearOwner& owner) { found_.push_back(owner); });
    // What the object's subscribers are already: nothing to change, nothing to look at.
    if (place.seen && readyOf && place.manager == readyOf && SameAsSeen(place, found_, *readyOf)) continue;
    // One no longer set up has left the network.
    GridVisibleChecker* checker = checkers_[due.slot];
    if (!checker->IsSetUp()) continue;
    // The layer runs game code, which may change who is ready: from then on it is asked.
    if (checker->RebuildFrom(found_, readyOf)) readyOf = nullptr;
  }
}

bool InterestGrid::SameAsSeen(const Place& place, std::span<const NearOwner> found,
                              const Engine::NetGameManager& manager) {
  const auto begin = place.subscribers.begin();
  const auto end = begin + place.count;
  const auto seen = [&](Engine::ConnectionId c) { return std::find(begin, end, c) != end; };
  // Each distinct ready owner found, and the object's own owner when ready, must be among those
  // seen, and there must be as many of them.
  size_t expected = 0;
  bool ownerFound = false;
  for (size_t i = 0; i < found.size(); ++i) {
    const Engine::ConnectionId c = found[i].connection;
    const auto before = found.begin() + static_cast<std::ptrdiff_t>(i);
    if (!found[i].ready || std::any_of(found.begin(), before, [c](const NearOwner& o) { return o.connection == c; }))
      continue;
    if (!seen(c)) return false;
    ++expected;
    ownerFound = ownerFound || c == place.owner;
  }
  if (!ownerFound && place.owner >= 0 && manager.IsReady(place.owner)) {
    if (!seen(place.owner)) return false;
    ++expected;
  }
  return expected == place.count;
}

void InterestGrid::RebuildEachAlone() {
  for (const Due& due : taken_) {
    if (generations_[due.slot] != due.generation) continue;
    GridVisibleChecker* checker = checkers_[due.slot];
    if (!checker->IsSetUp()) continue;
    if (Engine::NetworkIdentity* identity = checker->Identity()) identity->RebuildSubscribers();
  }
}

}  // namespace Porvane
