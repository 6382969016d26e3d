#include "net/interest/InterestGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "net/interest/GridVisibleChecker.h"

namespace Porvane {

void InterestGrid::Replace(std::unique_ptr<ObjectGrid> grid) {
  grid_ = std::move(grid);
  positionsKnown_ = false;
  // By index: a checker's update may make or free slots.
  for (size_t s = 0; s < checkers_.size(); ++s)
    if (GridVisibleChecker* checker = checkers_[s]) checker->UpdatePosition();
  replaced.Invoke();
}

void InterestGrid::SetAxisMode(EAxisMode mode) {
  if (mode == axisMode_) return;
  axisMode_ = mode;
  // Every object's place in the new plane is read again at its next placing.
  for (const std::unique_ptr<Block>& block : blocks_)
    for (uint32_t& f : block->flags) f |= kMoved | kStirred;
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
    if (s % 64 == 0) moving_.push_back(0);
    spots_.emplace_back();
    places_.emplace_back();
    inBinsDirty_.push_back(0);
    if (s % kBlock == 0) {
      blocks_.push_back(std::make_unique<Block>());
      looks_.push_back(false);
    }
  }
  checkers_[s] = &checker;
  Kept(s) = 0;
  FlagsOf(s) = kMoved | kStirred;
  NoteMoving(s);
  spots_[s] = Spot{};
  places_[s] = Place{};
  Block& block = *blocks_[s / kBlock];
  const size_t i = s % kBlock;
  checker.updateCountDown.Bind(&block.countDown[i]);
  checker.updateInterval.Bind(&block.interval[i]);
  checker.range.Bind(&block.range[i]);
  BinsDirty(s);
  return static_cast<int32_t>(s);
}

void InterestGrid::Leave(GridVisibleChecker& checker) {
  const int32_t slot = checker.slot_;
  if (slot < 0 || static_cast<size_t>(slot) >= checkers_.size() || checkers_[static_cast<size_t>(slot)] != &checker)
    return;
  const auto s = static_cast<size_t>(slot);
  checker.updateCountDown.Unbind();
  checker.updateInterval.Unbind();
  checker.range.Unbind();
  checkers_[s] = nullptr;
  ++generations_[s];
  queuedRounds_[s] = 0;
  Kept(s) = 0;
  FlagsOf(s) = 0;
  NoteMoving(s);
  spots_[s] = Spot{};
  places_[s] = Place{};
  BinsDirty(s);
  free_.push_back(static_cast<uint32_t>(s));
  checker.slot_ = -1;
}

void InterestGrid::PlaceSlot(int32_t slot) {
  const auto s = static_cast<size_t>(slot);
  Spot& spot = spots_[s];
  Vector2 at = spot.at;
  if (FlagsOf(s) & kMoved) {
    FlagsOf(s) &= ~static_cast<uint32_t>(kMoved);
    at = checkers_[s]->PlanePosition(axisMode_);
  }
  const auto radius = static_cast<float>(blocks_[s / kBlock]->range[s % kBlock]);
  Block& block = *blocks_[s / kBlock];
  block.placedRange[s % kBlock] = block.range[s % kBlock];
  if (at.x == spot.at.x && at.y == spot.at.y && radius == spot.radius) return;
  spot.at = at;
  spot.radius = radius;
  SetFlag(slot, kOddPlace, !(at.x == at.x) || !(at.y == at.y));
  Kept(s) = 0;  // moved: its last rebuild no longer stands
  BinsDirty(s);
  reach_ = std::max(reach_, radius);
}

void InterestGrid::Unsee(int32_t slot) {
  places_[static_cast<size_t>(slot)].seen = false;
  Kept(static_cast<size_t>(slot)) = 0;
}

void InterestGrid::See(int32_t slot, const Engine::NetworkIdentity& identity) {
  const auto s = static_cast<size_t>(slot);
  Kept(s) = 0;
  Place& place = places_[s];
  const std::unordered_set<Engine::ConnectionId>& now = identity.Subscribers();
  place.seen = now.size() <= kKeptSubscribers;
  if (!place.seen) return;
  place.manager = identity.Manager();
  place.owner = identity.OwnerConnectionId();
  SetFlag(slot, kOwnedSeen, place.owner >= 0);
  place.count = static_cast<uint8_t>(now.size());
  std::copy(now.begin(), now.end(), place.subscribers.begin());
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
      owners_.Build(*grid_, reach_, [&](const Engine::Ref<Engine::NetworkIdentity>& unit) -> std::optional<OwnerUnit> {
        const Engine::NetworkIdentity* identity = unit.Get();
        if (!identity || !identity->IsSpawned() || identity->OwnerConnectionId() < 0) return std::nullopt;
        Engine::NetGameManager* manager = identity->Manager();
        if (readyOf && manager != readyOf) oneManager = false;
        readyOf = manager;
        const Engine::ConnectionId owner = identity->OwnerConnectionId();
        return OwnerUnit{{owner, manager && manager->IsReady(owner)}, identity->ObjectId()};
      });
  const Engine::NetGameManager* before = readyOf_;
  readyOf_ = oneManager ? readyOf : nullptr;
  if (readyOf_ != before) UndoAllStanding();
  else if (!same && !UndoStandingNearChanges()) UndoAllStanding();
}

bool InterestGrid::UndoStandingNearChanges() {
  BringBinsUp();
  const bool compared = owners_.ForEachChanged([](const OwnerUnit& a, const OwnerUnit& b) { return a.key == b.key; },
                                               [this](size_t index, const Point& p0, CellCoord c0, const OwnerUnit& u0,
                                                      const Point& p1, CellCoord c1, const OwnerUnit& u1) {
                                                 UndoStandingNear(index, {p0, c0, u0}, {p1, c1, u1});
                                               });
  if (!compared) ClearEdges();
  return compared;
}

void InterestGrid::BuildBins() {
  bins_.Build(checkers_.size(), reach_, [this](size_t s, SlotBins::Entry& e) {
    if (!checkers_[s]) return false;
    e = {spots_[s].at.x, spots_[s].at.y, spots_[s].radius, static_cast<uint32_t>(s)};
    return true;
  });
  binsStale_ = false;
  ClearEdges();  // made from the bins
}

void InterestGrid::BringBinsUp() {
  // Many changes at once are put right faster by building the bins again.
  bool build = binsStale_ || binsDirty_.size() > checkers_.size() / 8;
  for (const uint32_t s : binsDirty_) {
    inBinsDirty_[s] = 0;
    if (build) continue;
    const SlotBins::Entry* found = bins_.Find(s);
    const std::optional<SlotBins::Entry> was = found ? std::optional(*found) : std::nullopt;
    std::optional<SlotBins::Entry> is;
    if (checkers_[s]) is = SlotBins::Entry{spots_[s].at.x, spots_[s].at.y, spots_[s].radius, s};
    if (!was && !is) continue;
    if (was && is && was->x == is->x && was->y == is->y && was->radius == is->radius) continue;
    MoveInEdges(s, was ? &*was : nullptr, is ? &*is : nullptr);
    build = !bins_.Set(s, is ? &*is : nullptr);  // once built again, the rest are passed over
  }
  binsDirty_.clear();
  if (build) BuildBins();
}

void InterestGrid::MoveInEdges(uint32_t slot, const SlotBins::Entry* was, const SlotBins::Entry* is) {
  // Only an edge taken within the entry's radius and kDrift (and the contact test's margins) of
  // its centre can list it; an entry not a plain number may be listed by any.
  const auto plain = [](const SlotBins::Entry* e) {
    return !e || (std::isfinite(e->x) && std::isfinite(e->y) && std::isfinite(e->radius));
  };
  const bool every = !plain(was) || !plain(is);
  constexpr auto kNear = static_cast<float>(Edge::kDrift) + 1;
  const SlotBins::Entry none{0, 0, -kNear, slot};  // near no edge
  const SlotBins::Entry& a = was ? *was : none;
  const SlotBins::Entry& b = is ? *is : none;
  const float reachA = std::fabs(a.radius) * 1.001f + kNear, reachB = std::fabs(b.radius) * 1.001f + kNear;
  const float limitA = was ? reachA : -1, limitB = is ? reachB : -1;
  const size_t count = edges_.size();
  for (size_t i = 0; i < count; ++i) {
    const float ex = edgeX_[i], ey = edgeY_[i];
    const bool near = (std::fabs(ex - a.x) <= limitA && std::fabs(ey - a.y) <= limitA) ||
                      (std::fabs(ex - b.x) <= limitB && std::fabs(ey - b.y) <= limitB);
    if (!near && !every) continue;
    Edge& edge = edges_[i];
    if (!edge.valid) continue;
    const auto listed = std::find_if(edge.objects.begin(), edge.objects.end(),
                                     [slot](const SlotBins::Entry& e) { return e.slot == slot; });
    if (listed != edge.objects.end()) {
      *listed = edge.objects.back();
      edge.objects.pop_back();
    }
    if (is && edge.Lists(*is)) edge.objects.push_back(*is);
  }
}

void InterestGrid::UndoStandingNear(size_t index, const OwnerPlace& before, const OwnerPlace& after) {
  const uint32_t version = ownersVersion_;
  // An object in contact with the owned object before and not after, or the other way, or in
  // contact with it while its owner or the owner's readiness changed, no longer stands.
  const auto test = [&](const SlotBins::Entry& e) {
    // Beyond the radius from both places, as the contact test's first step finds it: in contact
    // with neither.
    const Vector2 center(e.x, e.y);
    const float r2 = e.radius * e.radius;
    if (before.point.DistanceSquared(center) > r2 && after.point.DistanceSquared(center) > r2) return;
    if (Kept(e.slot) != version) return;
    const Circle circle(center, e.radius);
    const bool was = owners_.Touches(circle, before.point, before.cell);
    const bool is = owners_.Touches(circle, after.point, after.cell);
    if (was != is || (was && before.unit.owner != after.unit.owner)) UndoStanding(e.slot);
  };
  if (edges_.size() <= index) {
    edges_.resize(index + 1);
    edgeX_.resize(index + 1, std::numeric_limits<float>::quiet_NaN());
    edgeY_.resize(index + 1, std::numeric_limits<float>::quiet_NaN());
  }
  Edge& edge = edges_[index];
  // A move within its cell, all else the same, that stays near where the edge was taken can
  // change only the objects the edge lists.
  if (before.cell == after.cell && before.unit == after.unit && edge.valid && edge.Holds(before.point) &&
      edge.Holds(after.point)) {
    for (const SlotBins::Entry& e : edge.objects) test(e);
    return;
  }
  // Else the objects near the move are tested and the edge is taken again at its end, in one
  // walk over the bins that both need: around the move, and around every point within kDrift of
  // its end (a coordinate that is not a number asks for every object, as it would alone).
  edge.Start(after.point);
  const auto drift = static_cast<float>(Edge::kDrift);
  const auto low = [](float a, float b) { return std::isnan(a) || std::isnan(b) ? a + b : std::fmin(a, b); };
  const auto high = [](float a, float b) { return std::isnan(a) || std::isnan(b) ? a + b : std::fmax(a, b); };
  bins_.ForEachNear(Vector2(low(before.point.x, after.point.x - drift), low(before.point.y, after.point.y - drift)),
                    Vector2(high(before.point.x, after.point.x + drift), high(before.point.y, after.point.y + drift)),
                    [&](const SlotBins::Entry& e) {
                      test(e);
                      if (edge.Lists(e)) edge.objects.push_back(e);
                    });
  edgeX_[index] = after.point.x;
  edgeY_[index] = after.point.y;
}

bool InterestGrid::Edge::Holds(const Point& p) const {
  const double dx = static_cast<double>(p.x) - x, dy = static_cast<double>(p.y) - y;
  return dx * dx + dy * dy <= kDrift * kDrift;
}

void InterestGrid::Edge::Start(const Point& at) {
  valid = true;
  x = at.x;
  y = at.y;
  objects.clear();
}

bool InterestGrid::Edge::Lists(const SlotBins::Entry& e) const {
  const double dx = static_cast<double>(e.x) - x, dy = static_cast<double>(e.y) - y;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double r = e.radius;
  const bool inside = d + kDrift < r * (1 - 1e-4) - 1e-3;
  const bool outside = d - kDrift > std::fabs(r) * (1 + 1e-4) + 1e-3 || r < 0;
  return !inside && !outside;
}

bool InterestGrid::Stands(uint32_t slot, const Engine::NetGameManager* readyOf) const {
  if (Kept(slot) != ownersVersion_) return false;
  // The readiness of the owners found is in the copy, the object's own owner's is not.
  if (!(FlagsOf(slot) & kOwnedSeen)) return true;
  const Place& place = places_[slot];
  return readyOf && readyOf->IsReady(place.owner) == place.ownerReady;
}

void InterestGrid::RunCheckers() {
  // By index, re-reading the size: a rebuild without a grid runs game code, which may make or
  // free slots (a freed slot has no flags).
  for (size_t s = 0; s < checkers_.size(); ++s)
    if (FlagsOf(s) & kTicking) checkers_[s]->Update();
  RunPositions(false);
}

void InterestGrid::RunPositions(bool skipStill) {
  // An update adds or removes only its own object's key, so a revision taken before the pass
  // tells for every object whether its key is where its last update left it.
  skipStill = skipStill && grid_ && positionsKnown_ && grid_->Revision() == positionsRevision_;
  // Slot by slot, as the bits say when each is reached: an update may change whether others run.
  for (size_t w = 0; w < moving_.size(); ++w) {
    for (uint64_t bits = moving_[w]; bits != 0;) {
      const auto bit = static_cast<size_t>(std::countr_zero(bits));
      const size_t s = w * 64 + bit;
      GridVisibleChecker& checker = *checkers_[s];
      uint32_t& flags = FlagsOf(s);
      if (!skipStill || (flags & kStirred) || !checker.ownerChecked_) {
        flags &= ~static_cast<uint32_t>(kStirred);
        checker.UpdatePosition();
      }
      bits = bit == 63 ? 0 : moving_[w] & (~uint64_t{0} << (bit + 1));
    }
  }
  positionsKnown_ = grid_ != nullptr;
  positionsRevision_ = grid_ ? grid_->Revision() : 0;
}

namespace {

constexpr uint32_t kDue = InterestGrid::kDueMark, kLook = InterestGrid::kLookMark;

// One block's countdowns over `realDelta` seconds of real time, those running (ticking and set up
// on the server) only: one that runs out starts again from its interval and is marked due, and
// to be looked at too when its flags hold any of `lookFlags`, its range changed since it was
// placed, or its rebuild was not kept against `version`. Written with masks, branch-free, so that
// it runs in vector steps: each countdown becomes its interval when due, what is left when
// running, and stays as it was otherwise. What any slot was marked.
template <size_t N>
uint32_t CountDownBlock(float* __restrict countDown, const float* __restrict interval, const uint32_t* __restrict flags,
                        const int32_t* __restrict range, const int32_t* __restrict placedRange,
                        const uint32_t* __restrict kept, uint32_t* __restrict marks, uint32_t runningFlags,
                        uint32_t lookFlags, uint32_t version, float realDelta) {
  uint32_t any = 0;
  for (size_t i = 0; i < N; ++i) {
    const uint32_t running = (flags[i] & runningFlags) == runningFlags ? ~0u : 0u;
    const float was = countDown[i];
    const float left = was - realDelta;
    const uint32_t due = running & (left > 0 ? 0u : ~0u);
    const auto w = std::bit_cast<uint32_t>(was);
    const auto l = std::bit_cast<uint32_t>(left);
    const auto v = std::bit_cast<uint32_t>(interval[i]);
    countDown[i] = std::bit_cast<float>((v & due) | (l & running & ~due) | (w & ~running));
    const uint32_t look = static_cast<uint32_t>((flags[i] & lookFlags) != 0) |
                          static_cast<uint32_t>(range[i] != placedRange[i]) | static_cast<uint32_t>(kept[i] != version);
    marks[i] = due & (kDue | (look * kLook));
    any |= marks[i];
  }
  return any;
}

// Marks again to be looked at the slots due whose flags hold any of `lookFlags`, whose range
// changed since they were placed, or whose rebuild was not kept against `version`, and no other.
// Whether any is.
template <size_t N>
uint32_t LookAgainBlock(const uint32_t* __restrict flags, const int32_t* __restrict range,
                        const int32_t* __restrict placedRange, const uint32_t* __restrict kept,
                        uint32_t* __restrict marks, uint32_t lookFlags, uint32_t version) {
  uint32_t any = 0;
  for (size_t i = 0; i < N; ++i) {
    const uint32_t look = static_cast<uint32_t>((flags[i] & lookFlags) != 0) |
                          static_cast<uint32_t>(range[i] != placedRange[i]) | static_cast<uint32_t>(kept[i] != version);
    marks[i] = (marks[i] & kDue) | ((marks[i] & kDue) * look * kLook);
    any |= marks[i] & kLook;
  }
  return any;
}

}  // namespace

void InterestGrid::RunSlots() {
  // The positions first: nothing here runs game code, and the countdowns read only the slots,
  // so the two passes do not meet; the owned objects are then where the copy finds them.
  RunPositions(true);
  // Every running countdown, in real time (rebuilds go on while the game is paused by its time
  // scale); one that runs out starts again and its object is due. A due object whose last
  // rebuild stands (as of the copy of the owners before this one), placed where it was, is not
  // looked at.
  constexpr uint32_t kLookFlags = kMoved | kOddPlace | kOwnedSeen;
  const float realDelta = world_.GetTime().unscaledDeltaTime;
  const uint32_t before = ownersVersion_;
  bool anyDue = false;
  for (size_t b = 0; b < blocks_.size(); ++b) {
    Block& block = *blocks_[b];
    const uint32_t marked = CountDownBlock<kBlock>(block.countDown.data(), block.interval.data(), block.flags.data(),
                                                   block.range.data(), block.placedRange.data(), block.kept.data(),
                                                   block.marks.data(), kTicking | kLive, kLookFlags, before, realDelta);
    anyDue = anyDue || (marked & kDue) != 0;
    looks_[b] = (marked & kLook) != 0;
  }
  ownersFresh_ = anyDue;
  if (!anyDue) return;
  // The copy may undo standing rebuilds: those it undoes one by one are marked to be looked at
  // (UndoStanding); when it undoes all, every due object is looked at.
  marking_ = true;
  CopyOwners();
  marking_ = false;
  if (ownersVersion_ != before)
    for (size_t b = 0; b < blocks_.size(); ++b) {
      Block& block = *blocks_[b];
      looks_[b] = LookAgainBlock<kBlock>(block.flags.data(), block.range.data(), block.placedRange.data(),
                                         block.kept.data(), block.marks.data(), kLookFlags, ownersVersion_) != 0;
    }
  // A due object looked at is placed again when it moved or its range changed (a place that is
  // not a number is never the same) and, unless its rebuild then stands, queued.
  for (size_t b = 0; b < blocks_.size(); ++b) {
    if (!looks_[b]) continue;
    Block& block = *blocks_[b];
    // A run of marks at a time: most are clear. A slot beyond the last has none.
    const size_t first = b * kBlock;
    constexpr size_t kRun = 8;
    constexpr uint32_t kDueLook = kDue | kLook;
    for (size_t run = 0; run < kBlock; run += kRun) {
      uint32_t marked = 0;
      for (size_t i = run; i < run + kRun; ++i) marked |= block.marks[i] & (block.marks[i] >> 1);
      if (!marked) continue;
      for (size_t i = run; i < run + kRun; ++i) {
        if ((block.marks[i] & kDueLook) != kDueLook) continue;
        const auto s = static_cast<uint32_t>(first + i);
        const uint32_t flags = block.flags[i];
        if ((flags & (kMoved | kOddPlace)) || block.range[i] != block.placedRange[i])
          PlaceSlot(static_cast<int32_t>(s));
        if (block.kept[i] != ownersVersion_ || ((block.flags[i] & kOwnedSeen) && !Stands(s, readyOf_))) Queue(s);
      }
    }
  }
}

void InterestGrid::AfterFrame() {
  if (grid_ && !rebuilding_) {
    RunSlots();
  } else {
    RunCheckers();
    ownersFresh_ = false;
  }
  // Copied once, where nothing runs between the copy and the rebuild.
  if (!ownersFresh_ && grid_ && !rebuilding_ && !due_.empty()) {
    CopyOwners();
    ownersFresh_ = true;
  }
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

  for (const Due& due : taken_) {
    // A slot given back since is a checker gone; one no longer set up has left the network.
    if (generations_[due.slot] != due.generation) continue;
    GridVisibleChecker* checker = checkers_[due.slot];
    if (!checker->IsSetUp()) continue;
    Place& place = places_[due.slot];
    // What the slot saw of the object's subscribers and owner is what they are: the object tells
    // the slot of every change.
    const bool seen = place.seen && readyOf && place.manager == readyOf;
    // An object whose last rebuild stands: nothing it was made from changed.
    if (seen && Stands(due.slot, readyOf)) continue;
    found_.clear();
    owners_.ForEachInContact(Circle(spots_[due.slot].at, spots_[due.slot].radius),
                             [&](const OwnerUnit& unit) { found_.push_back(unit.owner); });
    // What the object's subscribers are already: nothing to change, nothing to look at. Its
    // rebuild then stands until something it was made from changes.
    if (seen && StandIfSeen(due.slot, *readyOf)) continue;
    Kept(due.slot) = 0;
    // The layer runs game code, which may change who is ready: the copy asks again.
    const bool asked = checker->RebuildFrom(found_, readyOf);
    if (!readyOf) continue;
    if (!manager) {
      readyOf = nullptr;
      continue;
    }
    // Subscribers that came out as the copy gives them stand from here, as they would once the
    // next rebuild found them so (the slot's place is taken again: game code may have made slots).
    if (generations_[due.slot] == due.generation) StandIfSeen(due.slot, *readyOf);
    if (!asked) continue;
    const bool changed = owners_.RefreshValues([&](OwnerUnit& unit) {
      const bool ready = readyOf->IsReady(unit.owner.connection);
      if (ready == unit.owner.ready) return false;
      unit.owner.ready = ready;
      return true;
    });
    if (changed) UndoAllStanding();
  }
}

bool InterestGrid::StandIfSeen(uint32_t slot, const Engine::NetGameManager& readyOf) {
  Place& place = places_[slot];
  if (!place.seen || place.manager != &readyOf || !SameAsSeen(place, found_, readyOf)) return false;
  Kept(slot) = ownersVersion_;
  place.ownerReady = place.owner >= 0 && readyOf.IsReady(place.owner);
  return true;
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
