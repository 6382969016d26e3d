/*
 * Walks an object along a navigation mesh path. SetDestination places the agent if needed and
 * stores a path, and each Update moves it along the corners, braking and turning on the way. The
 * agent's point on the mesh sits baseOffset below the transform; with updatePosition off,
 * position_ alone carries the movement. The corner index always names the next corner to reach,
 * and one equal to the corner count means the path is used up.
 */
#include "engine/physics/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

Vector3 NavMeshAgent::AgentPosition() const {
  return updatePosition ? GetTransform().Position() - Vector3::up * baseOffset : position_;
}

bool NavMeshAgent::Place(const Vector3& near) {
  NavMeshHit hit;
  // A failed search clears the placed flag but moves nothing.
  onNavMesh_ = GetWorld().Service<NavMeshWorld>().SamplePosition(near, hit, std::max(height, radius * 2));
  if (!onNavMesh_) return false;
  position_ = hit.position;
  if (updatePosition) GetTransform().SetPosition(position_ + Vector3::up * baseOffset);
  return true;
}

void NavMeshAgent::OnEnable() {
  position_ = GetTransform().Position() - Vector3::up * baseOffset;
  Place(position_);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!onNavMesh_ && !Place(AgentPosition())) {
    Log::Warning("NavMeshAgent '" + Name() + "': SetDestination needs an agent placed on a navigation mesh");
    return false;
  }
  NavMeshPath path;
  if (!GetWorld().Service<NavMeshWorld>().CalculatePath(AgentPosition(), target, path)) return false;
  path_ = std::move(path);
  // Corner 0 is the start of the path, so walking begins at corner 1 unless there is only one.
  corner_ = path_.corners.size() > 1 ? 1 : 0;
  // The end of the path, which differs from the requested target when the path is partial.
  // CalculatePath returns true only with at least one corner, so back() is valid here.
  destination_ = path_.corners.back();
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  path_.Clear();
  corner_ = 0;
  hasPath_ = false;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  // The path is kept, so clearing the flag resumes it, speeding up again from zero.
  isStopped_ = stopped;
  if (stopped) velocity_ = Vector3::zero;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  ResetPath();
  velocity_ = Vector3::zero;
  return Place(position);
}

float NavMeshAgent::RemainingDistance() const {
  if (!hasPath_) return Mathf::Infinity;
  if (corner_ >= path_.corners.size()) return 0;
  // The straight line to the next corner, plus the lengths of the segments after it.
  float d = Vector3::Distance(AgentPosition(), path_.corners[corner_]);
  for (size_t i = corner_ + 1; i < path_.corners.size(); ++i)
    d += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
  return d;
}

Vector3 NavMeshAgent::SteeringTarget() const {
  if (!hasPath_ || path_.corners.empty()) return AgentPosition();
  return path_.corners[std::min(corner_, path_.corners.size() - 1)];
}

void NavMeshAgent::Update() {
  const float dt = GetWorld().GetTime().deltaTime;
  // Also leaves on NaN, and keeps the divisions and speed changes below to real time steps.
  if (!(dt > 0)) return;
  Vector3 pos = AgentPosition();
  // Moved by something else (a teleport, a received pose): whether it stands on the mesh is asked
  // again, without pulling it onto the mesh.
  if (Vector3::Distance(pos, position_) > 1e-3f) {
    NavMeshHit hit;
    onNavMesh_ = GetWorld().Service<NavMeshWorld>().SamplePosition(pos, hit, std::max(height, radius * 2));
  }
  if (!hasPath_ || isStopped_) {
    velocity_ = Vector3::zero;
    position_ = pos;
    return;
  }
  const float remaining = RemainingDistance();
  if (remaining <= stoppingDistance + 1e-4f || corner_ >= path_.corners.size()) {
    velocity_ = Vector3::zero;
    // Reaching the very end finishes the path; stopping short keeps it.
    if (remaining < 1e-3f) hasPath_ = false;
    position_ = pos;
    return;
  }
  float wanted = speed;
  // The highest speed from which the agent can still stop in the distance left, v = sqrt(2ad):
  // acceleration 8 with 4 units to go allows 8.
  if (autoBraking)
    wanted = std::min(wanted, std::sqrt(2 * acceleration * std::max(0.0f, remaining - stoppingDistance)));
  const float current = Mathf::MoveTowards(velocity_.magnitude(), wanted, acceleration * dt);
  // Capped so that a long frame cannot carry the agent past the stopping distance.
  float step = std::min(current * dt, remaining - stoppingDistance);
  const Vector3 before = pos;
  // Bounded by the corner count: each pass reaches a corner or ends the step.
  while (step > 0 && corner_ < path_.corners.size()) {
    const Vector3& target = path_.corners[corner_];
    const float d = Vector3::Distance(pos, target);
    // A corner at distance zero is taken here, so the division below never sees d = 0.
    if (d <= step) {
      pos = target;
      step -= d;
      ++corner_;
    } else {
      pos += (target - pos) * (step / d);
      step = 0;
    }
  }
  const Vector3 moved = pos - before;
  // Direction comes from the net movement, which cuts across any corner passed in this step, while
  // the length is the current speed.
  velocity_ = moved.sqrMagnitude() > 0 ? moved.normalized() * current : Vector3::zero;
  position_ = pos;
  Transform& t = GetTransform();
  if (updatePosition) t.SetPosition(pos + Vector3::up * baseOffset);
  // Height is dropped so that slopes turn the agent without tilting it.
  const Vector3 flat{velocity_.x, 0, velocity_.z};
  if (updateRotation && flat.sqrMagnitude() > 1e-8f)
    t.SetRotation(Quaternion::RotateTowards(t.Rotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
  if (corner_ >= path_.corners.size() && Vector3::Distance(pos, path_.corners.back()) < 1e-3f) {
    hasPath_ = false;
    velocity_ = Vector3::zero;
  }
}

}  // namespace Engine
