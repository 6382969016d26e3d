#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Engine {

// One lane of traffic: waypoints in driving order, a speed limit and the lanes a car may take
// at its end (a looping lane runs on into its own start).
class TrafficLane {
 public:
  TrafficLane() = default;
  TrafficLane(std::vector<Vector3> waypoints, float speedLimitKmh, bool loop = false, std::vector<int32_t> next = {});

  const std::vector<Vector3>& Waypoints() const { return waypoints_; }
  float SpeedLimit() const { return speedLimit_; }  // km/h
  bool Loop() const { return loop_; }
  const std::vector<int32_t>& Next() const { return next_; }
  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  bool IsValid() const { return waypoints_.size() >= 2 && Length() > 0; }

  // Point and unit direction at `distance` along the lane (wrapped on a loop, clamped otherwise).
  Vector3 PointAt(float distance) const;
  Vector3 DirectionAt(float distance) const;
  // Distance along the lane of the lane point nearest to `point`.
  float Project(const Vector3& point) const;
  // Distance wrapped into the lane on a loop; as given otherwise.
  float Wrap(float distance) const;

 private:
  size_t SegmentAt(float distance) const;
  std::vector<Vector3> waypoints_;  // a loop repeats its first point at the end
  std::vector<float> cumulative_;
  float speedLimit_ = 50;
  bool loop_ = false;
  std::vector<int32_t> next_;
};

}  // namespace Engine
