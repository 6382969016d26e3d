/*
 * Decides which peer moves an entity and how far an owning client's poses are believed. The owning
 * entity supplies the mode, the speed and the permission to move, and each query has an answer for
 * when there is no entity. WatchOwnerPoses ties AcceptOwnerPose to a transform sync, and
 * StopWatchingOwnerPoses must undo that before the mover goes.
 */
#include "entities/movers/BaseEntityMovement.h"

#include <algorithm>

#include "engine/net/NetTypes.h"
#include "engine/net/NetworkTransform.h"

namespace Varkendel {

bool BaseEntityMovement::IsSceneObject() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity && entity->IsSceneObject();
}

int32_t BaseEntityMovement::AssetId() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity ? entity->AssetId() : 0;
}

MovementSecure BaseEntityMovement::CurrentMovementSecure() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity ? entity->GetMovementSecure() : MovementSecure::NotSecure;
}

bool BaseEntityMovement::IsSimulatingPeer() const {
  if (!IsSetUp()) return true;  // not networked: the one local world simulates
  if (CurrentMovementSecure() == MovementSecure::ServerAuthoritative) return IsServer();
  // In NotSecure mode an object nobody owns would otherwise be moved by no peer, so the server
  // takes it.
  if (OwnerConnectionId() == Engine::kNoConnection) return IsServer();
  return IsOwnerClient();
}

bool BaseEntityMovement::IsRemoteOwner() const { return IsSetUp() && IsOwnerClient() && !IsServer(); }

bool BaseEntityMovement::SendsInputToServer() const {
  return CurrentMovementSecure() == MovementSecure::ServerAuthoritative && IsSetUp() && !IsServer();
}

bool BaseEntityMovement::EntityCanMove() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity && entity->CanMove();
}

void BaseEntityMovement::ApplyOwnerFlags(Engine::NetworkTransform* transformSync) const {
  if (!transformSync) return;
  const bool ownerSends = CurrentMovementSecure() == MovementSecure::NotSecure;
  transformSync->ownerClientCanSendTransform = ownerSends;
  transformSync->ownerClientNotInterpolate = ownerSends;
}

bool BaseEntityMovement::AcceptOwnerPose(const Engine::NetworkTransform* transformSync, const Engine::Vector3& from,
                                         const Engine::Vector3& to, double elapsedSeconds) const {
  if (CurrentMovementSecure() != MovementSecure::NotSecure) return false;
  const BaseGameEntity* entity = CacheEntity();
  const double speed = entity ? entity->GetMoveSpeed() : 0.0;
  // At speed 5, with 0.2 seconds elapsed and a snapThreshold of 1, the owner may move 5 * 0.2 + 1
  // = 2 units. A negative time counts as zero, which leaves just the threshold.
  const double allowed = speed * std::max(0.0, elapsedSeconds) + (transformSync ? transformSync->snapThreshold : 0);
  return Engine::Vector3::Distance(from, to) <= allowed;
}

void BaseEntityMovement::WatchOwnerPoses(Engine::NetworkTransform* transformSync) {
  if (!transformSync) return;
  // The callback keeps raw pointers to this mover and the sync, so it must not outlive either.
  transformSync->acceptOwnerPose = [this, transformSync](const Engine::Vector3& from, const Engine::Vector3& to,
                                                         double elapsed) {
    return AcceptOwnerPose(transformSync, from, to, elapsed);
  };
  ApplyOwnerFlags(transformSync);
}

void BaseEntityMovement::StopWatchingOwnerPoses(Engine::NetworkTransform* transformSync) {
  // A sync that was destroyed first is left alone.
  if (transformSync && !transformSync->IsDestroyed()) transformSync->acceptOwnerPose = nullptr;
}

}  // namespace Varkendel
