#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "net/grid/PointLookup.h"
#include "net/interest/InterestTypes.h"
#include "net/interest/SlotBins.h"

namespace Porvane {

class GridVisibleChecker;
}  // namespace Porvane
namespace Engine {
class NetGameManager;
class NetworkIdentity;
}  // namespace Engine
namespace Porvane {

// The one interest grid of a world and the plane it was built in. The game has one world per
// process, so this is the process-wide grid; worlds of one test process (a host and its clients)
// each keep their own.
//
// It also keeps a slot for every checker on the server, in flat arrays: what the checker's
// frame work and rebuild read (its countdown, interval and range, the object's position in the
// plane, its owner and subscribers as last seen). The checker's fields read and write the slot,
// and the object's transform and networked object tell the slot when they change, so the frame
// pass reads nothing else. After each frame it runs the checkers' frame work from their slots, in
// place of the world calling each of them: the positions of those that have work there (owned
// objects), then their countdowns; an object due whose last rebuild stands is passed over there
// and then. So a frame costs one pass over a few bytes per checker, and the frame's rebuilds look
// at an object only when its subscribers may change.
class InterestGrid : public Engine::WorldService {
 public:
  explicit InterestGrid(Engine::World& world) : world_(world) {}

  Engine::World& GetWorld() const { return world_; }
  ObjectGrid* Grid() const { return grid_.get(); }
  EAxisMode AxisMode() const { return axisMode_; }
  // Replaces the grid by a new, empty one (none: drops it) and tells the checkers, then the
  // listeners of `replaced`.
  void Replace(std::unique_ptr<ObjectGrid> grid);
  void SetAxisMode(EAxisMode mode);

  // Raised after every replacement.
  Engine::Event<> replaced;

  // What a checker's rebuild reads: its object's place and range as of its last rebuild, and its
  // owner and subscribers as the last batched rebuild saw them. What was seen is exact until the
  // object's networked object tells of a change of its subscribers or owner; nothing is seen
  // after a new set-up, nor when there were more subscribers than are kept.
  static constexpr size_t kKeptSubscribers = 3;
  struct Spot {
    Vector2 at;
    float radius = 0;
  };
  struct Place {
    bool seen = false;
    bool ownerReady = false;  // the owner was ready when the last rebuild stood
    uint8_t count = 0;
    Engine::ConnectionId owner = Engine::kNoConnection;
    const Engine::NetGameManager* manager = nullptr;
    std::array<Engine::ConnectionId, kKeptSubscribers> subscribers{};
  };
  // The server's checkers take a slot at network set-up and give it back when they leave; they
  // are told of every new grid, so that owned objects enter it at once. While in its slot, the
  // checker's countdown, interval and range live there.
  int32_t Enter(GridVisibleChecker& checker);
  void Leave(GridVisibleChecker& checker);
  Place& PlaceOf(int32_t slot) { return places_[static_cast<size_t>(slot)]; }
  const Spot& SpotOf(int32_t slot) const { return spots_[static_cast<size_t>(slot)]; }
  // The slot's place taken again: the object's position when its transform changed since, and
  // its range. A change means its last rebuild no longer stands.
  void PlaceSlot(int32_t slot);
  // What the slot saw of its object's subscribers is no longer what they are.
  void Unsee(int32_t slot);
  // The object's owner and subscribers as they are now, seen after a batched rebuild.
  void See(int32_t slot, const Engine::NetworkIdentity& identity);
  // What the frame runs for a slot's checker: its countdown while it is started, enabled and
  // active (as the world would call its Update) and set up on the server; its position update
  // too while that has work. `kMoved`: its transform changed since its place was taken.
  // `kOddPlace`: its place is not a number, so never the same as the last. `kStirred`: its
  // transform, plane or owner changed since the frame last ran its position update.
  enum Flag : uint32_t {
    kTicking = 1,
    kTracking = 2,
    kMoved = 4,
    kLive = 8,
    kOwnedSeen = 16,
    kOddPlace = 32,
    kStirred = 64
  };
  // What the frame pass marks in a slot: due now, and to be looked at (its rebuild may not
  // stand).
  enum Mark : uint32_t { kDueMark = 1, kLookMark = 2 };
  void SetFlag(int32_t slot, Flag flag, bool on) {
    const auto s = static_cast<size_t>(slot);
    uint32_t& f = FlagsOf(s);
    f = on ? (f | flag) : (f & ~static_cast<uint32_t>(flag));
    if (flag & kMoving) NoteMoving(s);
  }

  // A checker due now: rebuilt with the others of its frame after the frame. A checker already
  // waiting is not queued twice.
  void QueueRebuild(GridVisibleChecker& checker);
  size_t QueuedRebuilds() const { return due_.size(); }
  // The queued checkers rebuilt together: the owners within range of each found in one copy of
  // the grid, and each object's subscribers set from them, as its own rebuild would set them.
  // Without a grid each object rebuilds alone (the votes decide). Rebuilds queued meanwhile
  // wait for the next frame.
  void RebuildQueued();

  // After every frame: the checkers' frame work, then the queue is rebuilt, before the network
  // pump sends what changed.
  void AfterFrame() override;
  int Order() const override { return -1; }

 private:
  struct Due {
    uint32_t slot;
    uint32_t generation;
  };
  // The countdowns, intervals and ranges of the slots, in blocks that never move (the checkers'
  // fields point into them), with what the frame pass reads of each beside them: the flags, the
  // range the object was last placed with, its `kept` version, and the pass's own marks. All of
  // one width, so that the pass runs over whole blocks in vector steps; a slot not in use has no
  // flags and is passed over.
  static constexpr size_t kBlock = 1024;
  struct Block {
    std::array<float, kBlock> countDown{};
    std::array<float, kBlock> interval{};
    std::array<int32_t, kBlock> range{};
    std::array<int32_t, kBlock> placedRange{};
    std::array<uint32_t, kBlock> kept{};
    std::array<uint32_t, kBlock> flags{};
    std::array<uint32_t, kBlock> marks{};
  };
  uint32_t& FlagsOf(size_t slot) { return blocks_[slot / kBlock]->flags[slot % kBlock]; }
  uint32_t FlagsOf(size_t slot) const { return blocks_[slot / kBlock]->flags[slot % kBlock]; }
  // The slots whose position update runs in the frame, one bit each, in slot order.
  static constexpr uint32_t kMoving = kTicking | kTracking;
  void NoteMoving(size_t slot) {
    const uint64_t bit = uint64_t{1} << (slot % 64);
    uint64_t& word = moving_[slot / 64];
    word = (FlagsOf(slot) & kMoving) == kMoving ? (word | bit) : (word & ~bit);
  }
  // The copy of the owned objects (its version) against which the object's last rebuild found
  // its subscribers as they were; none (0) once anything it was made from changed.
  uint32_t& Kept(size_t slot) { return blocks_[slot / kBlock]->kept[slot % kBlock]; }
  uint32_t Kept(size_t slot) const { return blocks_[slot / kBlock]->kept[slot % kBlock]; }
  // An owned object of the grid as the copy holds it: its owner, and its key, which tells the
  // same object in two copies.
  struct OwnerUnit {
    NearOwner owner;
    uint32_t key = 0;
    bool operator==(const OwnerUnit&) const = default;
  };

  void Queue(uint32_t slot);
  // Without a grid: every ticking checker's countdown, then the position of each that has work
  // there, as the world would call their Update, then their LateUpdate.
  void RunCheckers();
  // With a grid: the positions, then the countdowns from the slots; an object due whose last
  // rebuild stands is passed over, the others are queued.
  void RunSlots();
  // The position update of every checker that has work there, in slot order. With `skipStill`,
  // one whose update would change nothing is passed over: its owner read and unchanged, its
  // transform and plane as at its last update, and no unit added to or removed from the grid
  // since.
  void RunPositions(bool skipStill);
  // The last rebuild of the slot's object stands (the copy of the owners is made).
  bool Stands(uint32_t slot, const Engine::NetGameManager* readyOf) const;
  // The copy of the grid's owned objects by owner, with the readiness of their owners, made
  // once for a round. What differs from the last copy undoes the standing rebuilds it reaches:
  // those of the objects near an owned object that moved or changed, or all of them.
  void CopyOwners();
  // The slot's standing rebuild undone; in the frame pass, the slot is marked to be looked at.
  void UndoStanding(uint32_t slot) {
    Kept(slot) = 0;
    if (!marking_) return;
    blocks_[slot / kBlock]->marks[slot % kBlock] |= kLookMark;
    looks_[slot / kBlock] = true;
  }
  void UndoAllStanding() {
    if (++ownersVersion_ == 0) ownersVersion_ = 1;  // 0 stands for none
  }
  // Undoes the standing rebuilds of the objects whose owners found a change of the copy alters.
  // False when the copies cannot be compared unit by unit.
  bool UndoStandingNearChanges();
  // An owned object of the copy as it was or is: where, in which cell, and whose.
  struct OwnerPlace {
    Point point;
    CellCoord cell;
    OwnerUnit unit;
  };
  // The standing rebuilds the change of the copy's owned object at `index` undoes.
  void UndoStandingNear(size_t index, const OwnerPlace& before, const OwnerPlace& after);
  // The subscribers a rebuild from `found` would give are those seen (readiness as `manager`
  // said when the round began).
  static bool SameAsSeen(const Place& place, std::span<const NearOwner> found, const Engine::NetGameManager& manager);
  // When what the slot saw of its object's subscribers is what `found_` gives (readiness as
  // `readyOf` says now), its rebuild stands against this copy of the owners. Whether it does.
  bool StandIfSeen(uint32_t slot, const Engine::NetGameManager& readyOf);
  void RebuildEachAlone();

  Engine::World& world_;
  std::unique_ptr<ObjectGrid> grid_;
  EAxisMode axisMode_ = EAxisMode::XZ;
  // By slot. A slot given back has no checker and a new generation, so a queued entry of its
  // old checker is passed over.
  std::vector<GridVisibleChecker*> checkers_;
  std::vector<uint32_t> generations_;
  std::vector<uint64_t> queuedRounds_;
  std::vector<uint64_t> moving_;
  // The grid's revision after the frame's last position updates; none after a new grid.
  bool positionsKnown_ = false;
  uint64_t positionsRevision_ = 0;
  std::vector<Spot> spots_;
  std::vector<Place> places_;
  std::vector<std::unique_ptr<Block>> blocks_;
  // In the frame pass: by block, whether any slot is marked to be looked at; and whether the
  // copy of the owners made meanwhile marks the slots whose rebuilds it undoes.
  std::vector<bool> looks_;
  bool marking_ = false;
  std::vector<uint32_t> free_;
  // The slots queued in this round, and those of the round being rebuilt.
  std::vector<Due> due_;
  std::vector<Due> taken_;
  uint64_t round_ = 1;
  bool rebuilding_ = false;
  float reach_ = 0;  // the largest range placed: the reach of the copy of the owned objects
  // Kept from frame to frame: the grid's owned objects by owner, and one object's owners found.
  PointLookup<OwnerUnit> owners_;
  uint32_t ownersVersion_ = 1;
  bool ownersFresh_ = false;  // copied in this after-frame, nothing run since
  // The manager whose readiness the copy holds: one serves every object of a server; should
  // there be more, none, and each comparison asks again.
  Engine::NetGameManager* readyOf_ = nullptr;
  std::vector<NearOwner> found_;
  // The objects' places binned, for a change of the copy to find the objects it reaches: built
  // from every slot when new (or too much changed), else each slot whose place changed or that
  // was taken or given back since is put right, with the edges that list it.
  SlotBins bins_;
  bool binsStale_ = true;
  std::vector<uint32_t> binsDirty_;
  std::vector<uint8_t> inBinsDirty_;  // by slot
  void BinsDirty(size_t slot) {
    if (inBinsDirty_[slot]) return;
    inBinsDirty_[slot] = 1;
    binsDirty_.push_back(static_cast<uint32_t>(slot));
  }
  // The bins as the slots are now.
  void BringBinsUp();
  void BuildBins();
  // The edges that list the slot's entry `was` (none: it had none), or whose circle's band holds
  // its entry `is`, made to list `is` in its place.
  void MoveInEdges(uint32_t slot, const SlotBins::Entry* was, const SlotBins::Entry* is);
  void ClearEdges() {
    edges_.clear();
    edgeX_.clear();
    edgeY_.clear();
  }
  // For each owned object of the copy (by its place in it): the objects near the edge of whose
  // circle it stood when it last moved beyond kDrift of where this was taken. While it moves
  // within that, inside its cell, only these can come into or out of contact with it.
  struct Edge {
    static constexpr double kDrift = 2;
    bool valid = false;
    double x = 0, y = 0;
    std::vector<SlotBins::Entry> objects;
    bool Holds(const Point& p) const;
    // Taken again at `at`, listing none yet.
    void Start(const Point& at);
    // Whether the edge taken here lists the entry: every object whose circle a point within
    // kDrift of here may reach, unless it is in contact with all such points or with none, by a
    // margin far beyond any rounding of the contact test (a place or radius that is not a number
    // is listed).
    bool Lists(const SlotBins::Entry& e) const;
  };
  std::vector<Edge> edges_;
  // By edge, where it was taken (not a number while it is not valid), for a quick look at which
  // edges an entry may be near.
  std::vector<float> edgeX_, edgeY_;
};

}  // namespace Porvane
