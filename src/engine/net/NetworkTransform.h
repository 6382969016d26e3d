#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/NetworkBehaviour.h"

namespace Engine {

// Keeps an object's pose the same on every peer. The server sends it, or the owning client when
// it may send its own; the others follow it smoothly and snap when it is far off. Poses travel
// sequenced (a late one is dropped); teleports travel reliable and raise onTeleport everywhere.
class NetworkTransform : public NetworkBehaviour {
 public:
  bool ownerClientCanSendTransform = false;
  bool ownerClientNotInterpolate = false;
  float sendInterval = 0.01f;        // seconds of real time between sends
  float snapThreshold = 5.0f;        // a received pose farther than this is taken at once
  float movementThreshold = 0.075f;  // smaller moves are not sent
  float rotationThreshold = 1.0f;    // degrees; smaller turns are not sent
  bool interpolate = true;
  float interpolationRate = 15.0f;  // fraction of the remaining way covered per second (times dt)

  Event<const Vector3&, const Quaternion&> onTeleport;

  // Server: whether to take a pose (or a teleport) the owning client sent, given the last pose
  // taken from it and the real seconds since. Unset takes every pose. A refused one is dropped
  // with a log line and the owner is put back at the last pose taken.
  std::function<bool(const Vector3& from, const Vector3& to, double elapsedSeconds)> acceptOwnerPose;

  // Places the object at once on every peer (server, or the owner when it sends its own pose).
  void Teleport(const Vector3& position, const Quaternion& rotation);

  void RegisterRemoteCalls(RemoteCalls& calls) override;
  // Server: an owner's teleport is passed on only when acceptOwnerPose takes it.
  bool ServerAcceptsRelay(const RemoteCalls::Entry& entry, NetReader& args) override;
  void OnSetup() override;
  void Update() override;
  void LateUpdate() override;

  // This peer decides the pose.
  bool IsAuthority() const;
  bool HasTarget() const { return hasTarget_; }
  const Vector3& TargetPosition() const { return targetPosition_; }

 private:
  void ServerReceivePose(Vector3 position, Quaternion rotation);
  void AllReceivePose(Vector3 position, Quaternion rotation);
  void AllTeleport(Vector3 position, Quaternion rotation, bool fromOwner);
  void Apply(const Vector3& position, const Quaternion& rotation);
  bool OwnerSends() const;
  // Server: checks an owner's pose against acceptOwnerPose; a refused one teleports it back.
  bool TakeOwnerPose(const Vector3& position, const Quaternion& rotation);
  void RememberAccepted(const Vector3& position, const Quaternion& rotation);

  Vector3 lastSentPosition_;
  Quaternion lastSentRotation_;
  bool sentOnce_ = false;
  double lastSendTime_ = -1e9;
  bool hasTarget_ = false;
  Vector3 targetPosition_;
  Quaternion targetRotation_;
  // The server's last pose taken from the owner, and when.
  bool hasAccepted_ = false;
  Vector3 acceptedPosition_;
  Quaternion acceptedRotation_;
  double acceptedTime_ = 0;
};

}  // namespace Engine
