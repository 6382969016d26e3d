#include "net/interest/InterestGrid.h"

#include <algorithm>
#include <optional>

#include "engine/core/Transform.h"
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
    kept_.push_back(0);
    flags_.push_back(0);
    places_.emplace_back();
  }
  checkers_[s] = &checker;
  kept_[s] = 0;
  flags_[s] = 0;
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
  kept_[s] = 0;
  flags_[s] = 0;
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
}

void InterestGrid::CopyOwners() {
  Engine::NetGameManager* readyOf = nullptr;
  bool oneManager = true;
  const bool same =
      owners_.Build(*grid_, reach_, [&](const Engine::Ref<Engine::NetworkIdentity>& unit) -> std::optional<NearOwner> {
        const Engine::NetworkIdentity* identity = unit.Get();
        if (!identity || !identity->IsSpawned() || identity->OwnerConnectionId() < 0) return std::nullopt;
        Engine::NetGameManager* manager = identity->Manager();
        if (readyOf && manager != readyOf) oneManager = false;
        readyOf = manager;
        return NearOwner{identity->OwnerConnectionId(), manager && manager->IsReady(identity->OwnerConnectionId())};
      });
  const Engine::NetGameManager* before = readyOf_;
  readyOf_ = oneManager ? readyOf : nullptr;
  if ((!same || readyOf_ != before) && ++ownersVersion_ == 0) ownersVersion_ = 1;  // 0 stands for none
}

void InterestGrid::RunCheckers() {
  // By index, re-reading the size: a rebuild without a grid runs game code, which may make or
  // free slots (a freed slot has no flags).
  // The checkers some slots on are fetched meanwhile, and the transforms of those due nearer
  // on: each is a cache miss of its own, so many are kept under way at once.
  constexpr size_t kAhead = 32;
  const float realDelta = world_.GetTime().unscaledDeltaTime;
  for (size_t s = 0; s < flags_.size(); ++s) {
    if (s + 2 * kAhead < flags_.size())
      if (const GridVisibleChecker* later = checkers_[s + 2 * kAhead]) __builtin_prefetch(&later->updateCountDown);
    if (s + kAhead < flags_.size())
      if (const GridVisibleChecker* later = checkers_[s + kAhead];
          later && later->transform_ && later->updateCountDown <= realDelta) {
        __builtin_prefetch(later->transform_);
        __builtin_prefetch(&later->transform_->LocalPosition());
      }
    if (flags_[s] & kTicking) checkers_[s]->Update();
  }
  constexpr uint8_t kMoving = kTicking | kTracking;
  for (size_t s = 0; s < flags_.size(); ++s)
    if ((flags_[s] & kMoving) == kMoving) checkers_[s]->UpdatePosition();
}

void InterestGrid::AfterFrame() {
  RunCheckers();
  // Copied here, where nothing runs between the copy and the rebuild.
  ownersFresh_ = grid_ != nullptr && !rebuilding_ && !due_.empty();
  if (ownersFresh_) CopyOwners();
  RebuildQueued();
  ownersFresh_ = false;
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
  if (!grid_) {
    RebuildEachAlone();
    return;
  }
  // Copied once for the whole round.
  if (!ownersFresh_) CopyOwners();
  ownersFresh_ = false;
  Engine::NetGameManager* readyOf = readyOf_;
  const Engine::Ref<Engine::NetGameManager> manager(readyOf);  // game code could take it away

  constexpr size_t kAhead = 16;
  for (size_t i = 0; i < taken_.size(); ++i) {
    // The checker and what the slot saw of its object some entries on, each a miss of its own.
    if (i + kAhead < taken_.size()) Prefetch(taken_[i + kAhead]);
    const Due& due = taken_[i];
    // A slot given back since is a checker gone; one no longer set up has left the network.
    if (generations_[due.slot] != due.generation) continue;
    GridVisibleChecker* checker = checkers_[due.slot];
    if (!checker->IsSetUp()) continue;
    Place& place = places_[due.slot];
    // What the slot saw of the object's subscribers and owner is what they are.
    const bool seen = place.seen && readyOf && place.manager == readyOf &&
                      place.version == place.identity->SubscribersVersion() &&
                      place.owner == place.identity->OwnerConnectionId();
    // An object whose last rebuild stands: nothing it was made from changed (the readiness of
    // the owners found is in the copy, the object's own owner's is not).
    if (seen && kept_[due.slot] == ownersVersion_ &&
        (place.owner < 0 || readyOf->IsReady(place.owner) == place.ownerReady))
      continue;
    found_.clear();
    owners_.ForEachInContact(Circle(place.at, place.radius), [&](const NearOwner& owner) { found_.push_back(owner); });
    // What the object's subscribers are already: nothing to change, nothing to look at. Its
    // rebuild then stands until something it was made from changes.
    if (seen && SameAsSeen(place, found_, *readyOf)) {
      kept_[due.slot] = ownersVersion_;
      place.ownerReady = place.owner >= 0 && readyOf->IsReady(place.owner);
      continue;
    }
    kept_[due.slot] = 0;
    // The layer runs game code, which may change who is ready: the copy asks again.
    if (!checker->RebuildFrom(found_, readyOf) || !readyOf) continue;
    if (!manager) {
      readyOf = nullptr;
      continue;
    }
    const bool changed = owners_.RefreshValues([&](NearOwner& owner) {
      const bool ready = readyOf->IsReady(owner.connection);
      if (ready == owner.ready) return false;
      owner.ready = ready;
      return true;
    });
    if (changed && ++ownersVersion_ == 0) ownersVersion_ = 1;
  }
}

void InterestGrid::Prefetch(const Due& due) const {
  if (generations_[due.slot] != due.generation) return;
  // Its set-up flag lies just before its range.
  if (const GridVisibleChecker* checker = checkers_[due.slot]) __builtin_prefetch(&checker->range);
  if (const Engine::NetworkIdentity* identity = places_[due.slot].identity)
    __builtin_prefetch(&identity->SubscribersVersion());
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
