#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/NavMesh.h"

namespace Engine {

// Kept for the callers that set it; agents do not steer around one another.
enum class ObstacleAvoidanceType : uint8_t {
  NoObstacleAvoidance = 0,
  LowQualityObstacleAvoidance = 1,
  MedQualityObstacleAvoidance = 2,
  GoodQualityObstacleAvoidance = 3,
  HighQualityObstacleAvoidance = 4,
};

// Walks its object over the world's navigation mesh. SetDestination plans at once (pathPending is
// never true); every frame the agent speeds up by `acceleration` towards `speed`, follows the
// path's corners, brakes to stop `stoppingDistance` short of the end and turns towards where it
// goes by at most `angularSpeed` degrees per second.
class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  // height of the object's origin above the mesh
  bool autoBraking = true;
  bool updatePosition = true;
  bool updateRotation = true;
  ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::MedQualityObstacleAvoidance;

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("angularSpeed", angularSpeed);
    v("acceleration", acceleration);
    v("stoppingDistance", stoppingDistance);
    v("radius", radius);
    v("height", height);
    v("baseOffset", baseOffset);
    v("autoBraking", autoBraking);
  }

  // Plans a path to the mesh point nearest `target`; false when the agent is off the mesh or no
  // path exists.
  bool SetDestination(const Vector3& target);
  const Vector3& Destination() const { return destination_; }
  void ResetPath();
  bool HasPath() const { return hasPath_; }
  bool PathPending() const { return false; }
  NavMeshPathStatus PathStatus() const { return path_.status; }
  const std::vector<Vector3>& PathCorners() const { return path_.corners; }
  // Along the rest of the path; infinite with no path.
  float RemainingDistance() const;
  // The corner the agent is heading for.
  Vector3 SteeringTarget() const;
  bool IsStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  void Stop() { SetIsStopped(true); }
  void Resume() { SetIsStopped(false); }
  // Puts the agent on the mesh at the point nearest `position`, dropping its path.
  bool Warp(const Vector3& position);
  // Asked again at the next frame after the object was moved by something other than the agent.
  bool IsOnNavMesh() const { return onNavMesh_; }
  const Vector3& Velocity() const { return velocity_; }
  const Vector3& NextPosition() const { return position_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool Place(const Vector3& near);
  Vector3 AgentPosition() const;

  NavMeshPath path_;
  size_t corner_ = 0;
  Vector3 destination_;
  Vector3 position_;
  Vector3 velocity_;
  bool hasPath_ = false;
  bool isStopped_ = false;
  bool onNavMesh_ = false;
};

}  // namespace Engine
