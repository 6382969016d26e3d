/*
 * Sends an object's pose from the peer that decides it and moves the object toward that pose on
 * the others. LateUpdate on the authority sends through NetTransformAll from the server or
 * NetTransformServer from the owner; the server checks an owner's pose in TakeOwnerPose before
 * passing it on. Receivers store a target that Update closes in on frame by frame. Teleport skips
 * the gliding and resets the target, the last sent pose and, on the server, the accepted pose
 * together.
 */
#include "engine/net/NetworkTransform.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/NetSerializer.h"

namespace Engine {

void NetworkTransform::RegisterRemoteCalls(RemoteCalls& calls) {
  // The order of these registrations gives the calls their numbers on the wire, so it must be the
  // same on every peer.
  calls.ToServer("NetTransformServer", &NetworkTransform::ServerReceivePose, Delivery::Sequenced);
  calls.ToAllClients("NetTransformAll", &NetworkTransform::AllReceivePose, Delivery::Sequenced);
  calls.ToAllClients("NetTransformTeleport", &NetworkTransform::AllTeleport, Delivery::ReliableOrdered);
}

bool NetworkTransform::ServerAcceptsRelay(const RemoteCalls::Entry& entry, NetReader& args) {
  if (entry.name != "NetTransformTeleport") return true;
  const Vector3 position = NetSerializer<Vector3>::Read(args);
  const Quaternion rotation = NetSerializer<Quaternion>::Read(args);
  // OwnerSends is tested first, so an owner that may not move the object never changes the
  // accepted pose.
  return OwnerSends() && TakeOwnerPose(position, rotation);
}

void NetworkTransform::OnSetup() {
  sentOnce_ = false;
  hasTarget_ = false;
  // Far enough in the past that the first LateUpdate passes the interval test.
  lastSendTime_ = -1e9;
  hasAccepted_ = false;
}

void NetworkTransform::RememberAccepted(const Vector3& position, const Quaternion& rotation) {
  hasAccepted_ = true;
  acceptedPosition_ = position;
  acceptedRotation_ = rotation;
  acceptedTime_ = GetWorld().GetTime().realtimeSinceStartup;
}

bool NetworkTransform::TakeOwnerPose(const Vector3& position, const Quaternion& rotation) {
  // Before any pose was taken, the object's present pose is the starting point, so the first owner
  // pose is judged with an elapsed time of about 0.
  if (!hasAccepted_) RememberAccepted(GetTransform().Position(), GetTransform().Rotation());
  const double elapsed = GetWorld().GetTime().realtimeSinceStartup - acceptedTime_;
  const bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
                      std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
                      std::isfinite(rotation.w);
  // A NaN or infinite component is refused even when acceptOwnerPose is unset, and the hook never
  // sees one.
  if (!finite || (acceptOwnerPose && !acceptOwnerPose(acceptedPosition_, position, elapsed))) {
    Log::Write(LogLevel::Warning, "NetworkTransform",
               "Refused a pose from the owner of object " + std::to_string(ObjectId()) + "; putting it back");
    // On the server this also records the pose as accepted again, so the elapsed time for the next
    // owner pose counts from the refusal.
    Teleport(acceptedPosition_, acceptedRotation_);
    return false;
  }
  RememberAccepted(position, rotation);
  return true;
}

bool NetworkTransform::OwnerSends() const {
  return ownerClientCanSendTransform && OwnerConnectionId() != kNoConnection;
}

bool NetworkTransform::IsAuthority() const {
  // Until set-up the object is purely local, so this peer decides its pose.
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
  // Measured from the last pose sent, not the last frame, so slow drift adds up: two moves of 0.05
  // one way make 0.10, above the default 0.075, and are sent.
  if (sentOnce_ && Vector3::Distance(position, lastSentPosition_) < movementThreshold &&
      Quaternion::Angle(rotation, lastSentRotation_) < rotationThreshold)
    return;
  const bool sent =
      IsServer() ? Call("NetTransformAll", position, rotation) : Call("NetTransformServer", position, rotation);
  // A failed send leaves the records as they were, so the next LateUpdate tries again.
  if (!sent) return;
  sentOnce_ = true;
  lastSendTime_ = now;
  lastSentPosition_ = position;
  lastSentRotation_ = rotation;
}

void NetworkTransform::Update() {
  if (!hasTarget_ || IsAuthority()) return;
  const float dt = GetWorld().GetTime().deltaTime;
  // With the default rate 15, a frame of 0.02 s covers 0.3 of the remaining way; a frame of 0.1 s
  // gives 1.5, clamped to 1 so it lands on the target and not past it.
  const float t = Mathf::Clamp01(dt * interpolationRate);
  const Vector3 position = Vector3::Lerp(GetTransform().Position(), targetPosition_, t);
  const Quaternion rotation = Quaternion::Slerp(GetTransform().Rotation(), targetRotation_, t);
  Apply(position, rotation);
}

void NetworkTransform::ServerReceivePose(Vector3 position, Quaternion rotation) {
  if (!OwnerSends()) return;  // the owner may not move this object
  if (!TakeOwnerPose(position, rotation)) return;
  AllReceivePose(position, rotation);
  // Passed on to the other clients at once rather than at the server's own interval.
  Call("NetTransformAll", position, rotation);
}

void NetworkTransform::AllReceivePose(Vector3 position, Quaternion rotation) {
  // An owner that sends its own pose also gets it back through NetTransformAll; applying that
  // older pose would pull it backwards.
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
  // Before set-up a teleport stays local: it moves the object and raises onTeleport, but sends
  // nothing.
  if (!IsSetUp()) return;
  if (IsServer()) RememberAccepted(position, rotation);
  if (IsServer()) Call("NetTransformTeleport", position, rotation, false);
  else if (IsOwnerClient() && OwnerSends()) Call("NetTransformTeleport", position, rotation, true);
}

void NetworkTransform::AllTeleport(Vector3 position, Quaternion rotation, bool fromOwner) {
  if (IsServer() && !fromOwner) return;      // the server placed it already
  if (fromOwner && IsOwnerClient()) return;  // so did the owner
  if (fromOwner && !OwnerSends()) return;    // an owner that may not move it
  Apply(position, rotation);
  // Without a new target, Update would glide the object back toward the pose received before the
  // teleport.
  targetPosition_ = position;
  targetRotation_ = rotation;
  hasTarget_ = true;
  onTeleport.Invoke(position, rotation);
}

}  // namespace Engine
