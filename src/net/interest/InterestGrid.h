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
// rebuild needs (the object's position in the plane, its range, its owner and subscribers as last
// seen). After each frame it runs the checkers' frame work from their slots, in place of the
// world calling each of them: their countdowns, then the positions of those that have work there
// (owned objects). So a frame costs one pass over a few bytes per checker, and the frame's rebuilds
// look at an object only when its subscribers may change.
class InterestGrid : public Engine::WorldService {
 public:
  explicit InterestGrid(Engine::World& world) : world_(world) {}

  Engine::World& GetWorld() const { return world_; }
  ObjectGrid* Grid() const { return grid_.get(); }
  EAxisMode AxisMode() const { return axisMode_; }
  // Replaces the grid by a new, empty one (none: drops it) and tells the checkers, then the
  // listeners of `replaced`.
  void Replace(std::unique_ptr<ObjectGrid> grid);
  void SetAxisMode(EAxisMode mode) { axisMode_ = mode; }

  // Raised after every replacement.
  Engine::Event<> replaced;

  // What a checker's rebuild reads: its object's place and range as of its last rebuild, and its
  // owner and subscribers as the last batched rebuild saw them. What was seen is exact while the
  // object's subscribers version (which counts every change of them) and its owner are the same;
  // nothing is seen after a new set-up, nor when there were more subscribers than are kept.
  static constexpr size_t kKeptSubscribers = 3;
  struct Place {
    Vector2 at;
    float radius = 0;
    bool seen = false;
    bool ownerReady = false;  // the owner was ready when the last rebuild stood
    uint8_t count = 0;
    Engine::ConnectionId owner = Engine::kNoConnection;
    const Engine::NetworkIdentity* identity = nullptr;
    uint64_t version = 0;
    const Engine::NetGameManager* manager = nullptr;
    std::array<Engine::ConnectionId, kKeptSubscribers> subscribers{};
  };
  // The server's checkers take a slot at network set-up and give it back when they leave; they
  // are told of every new grid, so that owned objects enter it at once.
  int32_t Enter(GridVisibleChecker& checker);
  void Leave(GridVisibleChecker& checker);
  Place& PlaceOf(int32_t slot) { return places_[static_cast<size_t>(slot)]; }
  // The copy of the owned objects (its version) against which the object's last rebuild found
  // its subscribers as they were; none (0) once the object moved or changed its range. While the
  // copy, what was seen of the object and its owner's readiness stay the same, the next rebuild
  // would find the same again.
  uint32_t& KeptOf(int32_t slot) { return kept_[static_cast<size_t>(slot)]; }
  // What the frame runs for a slot's checker: its countdown while it is started, enabled and
  // active (as the world would call its Update); its position update too while that has work.
  enum Flag : uint8_t { kTicking = 1, kTracking = 2 };
  void SetFlag(int32_t slot, Flag flag, bool on) {
    uint8_t& f = flags_[static_cast<size_t>(slot)];
    f = static_cast<uint8_t>(on ? (f | flag) : (f & ~flag));
  }
  // The largest range placed: the reach of the copy of the owned objects.
  void NoteRadius(float radius) { reach_ = std::max(reach_, radius); }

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
  void Queue(uint32_t slot);
  // Every ticking checker's countdown, then the position of each that has work there, as the
  // world would call their Update, then their LateUpdate.
  void RunCheckers();
  // Starts fetching what the rebuild of `due` reads first: its checker and its object.
  void Prefetch(const Due& due) const;
  // The copy of the grid's owned objects by owner, with the readiness of their owners, made
  // once for a round; its version goes up whenever it differs from the last.
  void CopyOwners();
  // The subscribers a rebuild from `found` would give are those seen (readiness as `manager`
  // said when the round began).
  static bool SameAsSeen(const Place& place, std::span<const NearOwner> found, const Engine::NetGameManager& manager);
  void RebuildEachAlone();

  Engine::World& world_;
  std::unique_ptr<ObjectGrid> grid_;
  EAxisMode axisMode_ = EAxisMode::XZ;
  // By slot. A slot given back has no checker and a new generation, so a queued entry of its
  // old checker is passed over.
  std::vector<GridVisibleChecker*> checkers_;
  std::vector<uint32_t> generations_;
  std::vector<uint64_t> queuedRounds_;
  std::vector<uint32_t> kept_;
  std::vector<uint8_t> flags_;
  std::vector<Place> places_;
  std::vector<uint32_t> free_;
  // The slots queued in this round, and those of the round being rebuilt.
  std::vector<Due> due_;
  std::vector<Due> taken_;
  uint64_t round_ = 1;
  bool rebuilding_ = false;
  float reach_ = 0;
  // Kept from frame to frame: the grid's owned objects by owner, and one object's owners found.
  PointLookup<NearOwner> owners_;
  uint32_t ownersVersion_ = 1;
  bool ownersFresh_ = false;  // copied in this after-frame, nothing run since
  // The manager whose readiness the copy holds: one serves every object of a server; should
  // there be more, none, and each comparison asks again.
  Engine::NetGameManager* readyOf_ = nullptr;
  std::vector<NearOwner> found_;
};

}  // namespace Porvane
