#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>

#include "engine/net/NetworkBehaviour.h"
#include "net/grid/GridTypes.h"

namespace Porvane {

// Interest by distance, on a networked object's template. On the server it keeps the object in
// the interest grid while a connection owns it, and answers who receives the object: its owner
// and the owners of objects within `range` of it. Its timed rebuilds are queued and made together
// with the others of the frame by the grid manager (GridManager::RebuildQueued); the layer's own
// rebuilds (at spawn, at an owner change) ask the grid for this object alone. On a host it hides
// the object while the host's own player does not receive it.
class GridVisibleChecker : public Engine::NetworkBehaviour {
 public:
  int32_t range = 10;                // world units
  float updateInterval = 1;          // seconds of real time between subscriber rebuilds
  float updateCountDown = 0;         // seconds of real time to the next rebuild
  bool previouslyHasPlayer = false;  // in the grid: it had an owner at the last position update

  // The object's position in the grid's plane.
  Vector2 GetPosition() const;
  // Server: the object enters the grid when it gains an owner, follows its position while owned
  // and leaves when it loses the owner.
  void UpdatePosition();
  // Server: sets the subscribers from `owners`, the owners a batched walk found within range (as
  // RebuildSubscribers would find them). An object whose subscribers would stay as they are is
  // left alone: its checker is the object's interest, so the layer would change nothing.
  void RebuildFrom(std::span<const Engine::ConnectionId> owners);

  void OnSetup() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnNetworkDestroy(Engine::DestroyReason reason) override;
  void OnDestroy() override;

  bool ShouldAddSubscriber(Engine::ConnectionId connection) override;
  bool RebuildSubscribers(std::unordered_set<Engine::ConnectionId>& subscribers, bool initialize) override;
  void OnServerSubscribingAdded() override;
  void OnServerSubscribingRemoved() override;

  template <class V>
  void Fields(V& v) {
    v("range", range);
    v("updateInterval", updateInterval);
  }

 private:
  void LeaveGrid();
  void SetRenderingOff(bool off);
  static bool WouldKeepSubscribers(const Engine::NetworkIdentity& identity,
                                   std::span<const Engine::ConnectionId> owners);

  uint32_t gridKey_ = 0;    // the object id it was stored under
  bool listening_ = false;  // told of new grids
  // While RebuildFrom asks the layer: what the rebuild hook answers instead of asking the grid.
  std::span<const Engine::ConnectionId> found_;
  bool useFound_ = false;
};

}  // namespace Porvane
