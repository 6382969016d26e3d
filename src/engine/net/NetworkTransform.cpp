#include "engine/net/NetworkTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

void NetworkTransform::RegisterRemoteCalls(RemoteCalls& calls) {
  calls.ToServer("NetTransformServer", &NetworkTransform::ServerReceivePose, Delivery::Sequenced);
  calls.ToAllClients("NetTransformAll", &NetworkTransform::AllReceivePose, Delivery::Sequenced);
  calls.ToAllClients("NetTransformTeleport", &NetworkTransform::AllTeleport, Delivery::ReliableOrdered);
}

void NetworkTransform::OnSetup() {
  sentOnce_ = false;
  hasTarget_ = false;
  lastSendTime_ = -1e9;
}

bool NetworkTransform::OwnerSends() const {
  return ownerClientCanSendTransform && OwnerConnectionId() != kNoConnection;
}

bool NetworkTransform::IsAuthority() const {
  if (!IsSetUp()) return true;
  return OwnerSends() ? IsOwnerClient() : IsServer();
}

void NetworkTransform::Apply(const Vector3& position, const Quaternion& rotation) {
  GetTransform().SetPositionAndRotation(position, rotation);
}

void NetworkTransform::LateUpdate() {
  if (!IsSetUp() || !IsAuthority()) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (now - lastSendTime_ < sendInterval) return;
  const Vector3 position = GetTransform().Position();
  const Quaternion rotation = GetTransform().Rotation();
  if (sentOnce_ && Vector3::Distance(position, lastSentPosition_) < movementThreshold &&
      Quaternion::Angle(rotation, lastSentRotation_) < rotationThreshold)
    return;
  const bool sent =
      IsServer() ? Call("NetTransformAll", position, rotation) : Call("NetTransformServer", position, rotation);
  if (!sent) return;
  sentOnce_ = true;
  lastSendTime_ = now;
  lastSentPosition_ = position;
  lastSentRotation_ = rotation;
}

void NetworkTransform::Update() {
  if (!hasTarget_ || IsAuthority()) return;
  const float dt = GetWorld().GetTime().deltaTime;
  const float t = Mathf::Clamp01(dt * interpolationRate);
  const Vector3 position = Vector3::Lerp(GetTransform().Position(), targetPosition_, t);
  const Quaternion rotation = Quaternion::Slerp(GetTransform().Rotation(), targetRotation_, t);
  Apply(position, rotation);
}

void NetworkTransform::ServerReceivePose(Vector3 position, Quaternion rotation) {
  if (!OwnerSends()) return;  // the owner may not move this object
  AllReceivePose(position, rotation);
  // Passed on to the other clients at once rather than at the server's own interval.
  Call("NetTransformAll", position, rotation);
}

void NetworkTransform::AllReceivePose(Vector3 position, Quaternion rotation) {
  if (IsAuthority()) return;
  const bool snap = !interpolate || (ownerClientNotInterpolate && IsOwnerClient()) ||
                    Vector3::Distance(GetTransform().Position(), position) > snapThreshold;
  targetPosition_ = position;
  targetRotation_ = rotation;
  hasTarget_ = true;
  if (snap) Apply(position, rotation);
}

void NetworkTransform::Teleport(const Vector3& position, const Quaternion& rotation) {
  Apply(position, rotation);
  targetPosition_ = position;
  targetRotation_ = rotation;
  lastSentPosition_ = position;
  lastSentRotation_ = rotation;
  onTeleport.Invoke(position, rotation);
  if (!IsSetUp()) return;
  if (IsServer()) Call("NetTransformTeleport", position, rotation, false);
  else if (IsOwnerClient() && OwnerSends()) Call("NetTransformTeleport", position, rotation, true);
}

void NetworkTransform::AllTeleport(Vector3 position, Quaternion rotation, bool fromOwner) {
  if (IsServer() && !fromOwner) return;      // the server placed it already
  if (fromOwner && IsOwnerClient()) return;  // so did the owner
  if (fromOwner && !OwnerSends()) return;    // an owner that may not move it
  Apply(position, rotation);
  targetPosition_ = position;
  targetRotation_ = rotation;
  hasTarget_ = true;
  onTeleport.Invoke(position, rotation);
}

}  // namespace Engine
