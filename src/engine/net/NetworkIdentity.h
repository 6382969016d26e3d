#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeWatch.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"

namespace Engine {

class NetGameManager;
class NetworkBehaviour;

// Makes a game object networked: its object id (given by the server at spawn), the asset id of
// the template that builds it on the other peers (TextHash32 of the template's asset-id text),
// its owner connection (kNoConnection: none), and whether it is a scene object (present in the
// scene on every peer, found by its scene id instead of being built from a template).
class NetworkIdentity : public Behaviour {
 public:
  uint32_t ObjectId() const { return objectId_; }
  int32_t AssetId() const { return assetId_; }
  void SetAssetId(int32_t assetId) { assetId_ = assetId; }
  void SetAssetId(std::string_view assetIdText);
  ConnectionId OwnerConnectionId() const { return owner_; }

  bool IsSceneObject() const { return sceneId_ != 0; }
  uint32_t SceneId() const { return sceneId_; }
  // Marks a scene object; the id must be the same on every peer and unique in the scene.
  void SetSceneId(uint32_t sceneId) { sceneId_ = sceneId; }

  bool IsSpawned() const { return manager_.RawObject() != nullptr; }
  bool IsServer() const;
  bool IsClient() const;
  bool IsOwnerClient() const;
  NetGameManager* Manager() const;

  // Server: the connections that receive the object.
  const std::unordered_set<ConnectionId>& Subscribers() const { return subscribers_; }
  size_t ObserverCount() const { return subscribers_.size(); }
  // Server: goes up whenever the subscribers change, for whatever reason (a rebuild, a client
  // becoming ready or leaving, the object leaving the network), so a copy taken at one count is
  // still exact while the count is the same. A reference, so a caller can fetch it ahead.
  const uint64_t& SubscribersVersion() const { return subscribersVersion_; }
  // Server: `watch` is told of every change of the subscribers or the owner, and when the object
  // leaves the network (its behaviours are then no longer set up).
  void WatchSubscribers(ChangeWatch& watch) { watches_.Attach(watch); }
  // `watch` is let go (and told nothing) when this identity is destroyed.
  void WatchLife(ChangeWatch& watch) { lifeWatches_.Attach(watch); }
  // Server: asks the interest hooks again now.
  void RebuildSubscribers();

  // The networked behaviours by behaviour index (the index peers address them by). A behaviour
  // destroyed while the object stays spawned leaves its slot as null, so the others keep their
  // indices.
  const std::vector<Ref<NetworkBehaviour>>& Behaviours() const { return behaviours_; }

  ~NetworkIdentity() override;
  void OnDestroy() override;

 private:
  friend class NetGameManager;
  // Calls fn(NetworkBehaviour&), the game's `hook`, for every behaviour still present, each
  // through the guarded path. Hooks may remove behaviours or destroy the whole object; the walk
  // re-reads the list and stops once the object is gone.
  template <class F>
  void ForEachBehaviour(const char* hook, F&& fn) {
    const Ref<NetworkIdentity> self(this);
    for (size_t i = 0; self && i < behaviours_.size(); ++i)
      if (NetworkBehaviour* b = behaviours_[i].Get()) Guarded(b, hook, [&] { fn(*b); });
  }
  // The subscribers change only through these, so every behaviour in the list knows at all times
  // whether anybody receives the object (NetworkBehaviour::IsObserved), and the version counts
  // every change.
  bool InsertSubscriber(ConnectionId connection);
  bool EraseSubscriber(ConnectionId connection);
  void ClearSubscribers();
  void TellObserved();
  void TellWatches() const {
    if (!watches_.Empty()) watches_.Notify();
  }

  uint32_t objectId_ = 0;
  int32_t assetId_ = 0;
  uint32_t sceneId_ = 0;
  ConnectionId owner_ = kNoConnection;
  uint64_t subscribersVersion_ = 0;
  Ref<NetGameManager> manager_;  // cleared by the manager when it lets go of the object
  bool spawnedByServer_ = false;
  bool hostVisible_ = false;              // a host's own client receives it
  std::optional<bool> raisedOwnerState_;  // what OnSetOwnerClient last said on this peer
  std::unordered_set<ConnectionId> subscribers_;
  std::vector<Ref<NetworkBehaviour>> behaviours_;
  ChangeWatchList watches_;
  ChangeWatchList lifeWatches_;
};

}  // namespace Engine
