#pragma once

#include <cstdint>

#include "base/movement/IEntityMovement.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"
#include "kinds/entity/IGameEntity.h"

namespace Engine {
class NetworkTransform;
}  // namespace Engine

namespace Varkendel {

// The movement component of an entity: the entity forwards its movement commands here. Each
// kind of mover registers its own network functions when the object is set up.
class BaseEntityMovement : public BaseGameEntityComponent<BaseGameEntity>, public IEntityMovement, public IGameEntity {
 public:
  // ---- IGameEntity: the owning entity answers ------------------------------------------------
  BaseGameEntity* Entity() override { return CacheEntity(); }
  Engine::NetworkIdentity* Identity() const override { return NetworkBehaviour::Identity(); }
  void PrepareRelatesData() override {}  // a mover places no pooled effects
  bool IsSceneObject() const override;
  int32_t AssetId() const override;

 protected:
  // The mode is a template setting of the entity that may change at run time: read it at every use.
  MovementSecure CurrentMovementSecure() const;
  // Whether this peer runs the movement: the server in ServerAuthoritative mode; in NotSecure
  // mode the owning client, or the server when no client owns the object.
  bool IsSimulatingPeer() const;
  // An owning client that is not also the server: it asks the server rather than acting.
  bool IsRemoteOwner() const;
  // ServerAuthoritative on a peer that is not the server: inputs go to the server as calls.
  bool SendsInputToServer() const;
  bool EntityCanMove() const;
  // The transform sync's owner flags for the mode: both set in NotSecure, both clear otherwise.
  void ApplyOwnerFlags(Engine::NetworkTransform* transformSync) const;
  // The server's test of each pose the owner sends in NotSecure mode: no farther from the last
  // accepted one than the entity's move speed allows in the time between, plus the snap threshold.
  bool AcceptOwnerPose(const Engine::NetworkTransform* transformSync, const Engine::Vector3& from,
                       const Engine::Vector3& to, double elapsedSeconds) const;
  // The server checks every pose `transformSync` takes from the owner by AcceptOwnerPose; its
  // owner flags are set for the mode.
  void WatchOwnerPoses(Engine::NetworkTransform* transformSync);
  // Drops that check (the mover goes away before its transform sync).
  static void StopWatchingOwnerPoses(Engine::NetworkTransform* transformSync);
};

}  // namespace Varkendel
