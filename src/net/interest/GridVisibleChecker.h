#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>

#include "engine/core/ChangeWatch.h"
#include "engine/core/Ref.h"
#include "engine/net/NetworkBehaviour.h"
#include "net/grid/GridTypes.h"
#include "net/interest/InterestTypes.h"
#include "net/interest/SlotField.h"

namespace Engine {
class NetGameManager;
class Transform;
}  // namespace Engine

namespace Porvane {

class InterestGrid;

// Interest by distance, on a networked object's template. On the server it keeps the object in
// the interest grid while a connection owns it, and answers who receives the object: its owner
// and the owners of objects within `range` of it. Its timed rebuilds are queued and made together
// with the others of the frame by the interest grid (InterestGrid::RebuildQueued); the layer's
// own rebuilds (at spawn, at an owner change) ask the grid for this object alone. On a host it
// hides the object while the host's own player does not receive it.
//
// The world never calls its frame hooks: on the server the interest grid runs the work of
// Update and LateUpdate for every checker from its slot after each frame (InterestGrid::
// AfterFrame), and on a client they have none.
class GridVisibleChecker : public Engine::NetworkBehaviour {
 public:
  GridVisibleChecker() { SkipFrameHooks(kAllFrameHooks); }
  GridVisibleChecker(const GridVisibleChecker&) = delete;
  GridVisibleChecker& operator=(const GridVisibleChecker&) = delete;

  // Read and written as plain values; on the server they live in the checker's slot in the
  // interest grid.
  SlotField<int32_t> range = 10;         // world units
  SlotField<float> updateInterval = 1;   // seconds of real time between subscriber rebuilds
  SlotField<float> updateCountDown = 0;  // seconds of real time to the next rebuild
  bool previouslyHasPlayer = false;      // in the grid: it had an owner at the last position update

  // The object's position in the grid's plane.
  Vector2 GetPosition() const;
  // The same in the plane of `mode`, for a checker set up on the network.
  Vector2 PlanePosition(EAxisMode mode) const;
  // Server: the object enters the grid when it gains an owner, follows its position while owned
  // and leaves when it loses the owner.
  void UpdatePosition();
  // Server: sets the subscribers from `owners`, the owners a batched rebuild found within range
  // (as RebuildSubscribers would find them). Their readiness is taken as it stands when
  // `readyOf` is the object's manager, and asked again otherwise. An object whose subscribers
  // would stay as they are is left alone: its checker is the object's interest, so the layer
  // would change nothing. True when the layer was asked (and so ran game code).
  bool RebuildFrom(std::span<const NearOwner> owners, const Engine::NetGameManager* readyOf);

  ~GridVisibleChecker() override;
  void OnSetup() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // What the interest grid runs for the checker in each frame it would have been called, for a
  // caller that steps one checker by hand: the countdown (Update), then the position (LateUpdate).
  void FixedUpdate() final {}
  void Update() final;
  void LateUpdate() final;
  void OnNetworkDestroy(Engine::DestroyReason reason) override;
  void OnDestroy() override;

  bool ShouldAddSubscriber(Engine::ConnectionId connection) override;
  bool RebuildSubscribers(std::unordered_set<Engine::ConnectionId>& subscribers, bool initialize) override;
  void OnServerSubscribingAdded() override;
  void OnServerSubscribingRemoved() override;

  template <class V>
  void Fields(V& v) {
    v("range", range.Stored());
    v("updateInterval", updateInterval.Stored());
  }

 private:
  friend class InterestGrid;
  // The frame's countdown over `realDelta` seconds: when it runs out the object is queued for the
  // frame's rebuilds (without a grid it rebuilds now).
  void CountDown(float realDelta);
  // Whether the grid runs it in the frame (started, enabled and active), and whether its position
  // update has work (owned, or its owner not read since the last rebuild).
  void SetTicking(bool ticking);
  void NoteTracking();
  void LeaveGrid();
  void SetRenderingOff(bool off);
  static bool WouldKeepSubscribers(const Engine::NetworkIdentity& identity, std::span<const NearOwner> owners,
                                   const Engine::NetGameManager* readyOf);

  // Its slot in the interest grid: what its rebuild reads, taken again when due.
  void Place();
  // The object's owner and subscribers as its slot keeps them: taken after a batched rebuild,
  // forgotten at a new set-up and whenever the networked object tells of a change.
  void See(const Engine::NetworkIdentity& identity);
  void Unsee();
  void SubscribersChanged();

  // What tells the slot of a move of the object (its transform or a parent's) and of a change
  // of its subscribers or owner.
  struct MoveWatch final : Engine::ChangeWatch {
    GridVisibleChecker* checker = nullptr;
    void Changed() override;
  };
  struct SubscribersWatch final : Engine::ChangeWatch {
    GridVisibleChecker* checker = nullptr;
    void Changed() override;
  };
  MoveWatch moveWatch_;
  SubscribersWatch subscribersWatch_;

  uint32_t gridKey_ = 0;  // the object id it was stored under
  // Set at network set-up on the server: the manager while it lasts (so this side is the server
  // while the checker is set up), the world's interest grid and the object's transform.
  Engine::Ref<Engine::NetGameManager> server_;
  InterestGrid* interest_ = nullptr;
  const Engine::Transform* transform_ = nullptr;
  int32_t slot_ = -1;
  // The owner was read since the last set-up and since the object last told of a change of its
  // owner or subscribers (every change of owner is told), so an unowned object need not read it
  // again every frame, nor after a rebuild that changed nothing.
  bool ownerChecked_ = false;
  // While RebuildFrom asks the layer: what the rebuild hook answers instead of asking the grid.
  std::span<const NearOwner> found_;
  bool useFound_ = false;
};

}  // namespace Porvane
