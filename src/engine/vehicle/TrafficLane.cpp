/*
 * Measures a polyline by distance travelled along it. The constructor builds a running length per
 * waypoint, and the queries turn a distance into a segment and a fraction of it, or, in Project, a
 * point back into a distance. Lanes with fewer than two points or no length get fixed fallback
 * answers instead of a segment lookup.
 */
#include "engine/vehicle/TrafficLane.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrafficLane::TrafficLane(std::vector<Vector3> waypoints, float speedLimitKmh, bool loop, std::vector<int32_t> next)
    : waypoints_(std::move(waypoints)),
      speedLimit_(std::isfinite(speedLimitKmh) ? std::max(0.0f, speedLimitKmh) : 0.0f),
      loop_(loop),
      next_(std::move(next)) {
  // Repeating the first point makes the closing stretch an ordinary segment, counted in Length.
  if (loop_ && waypoints_.size() >= 2) waypoints_.push_back(waypoints_.front());
  cumulative_.reserve(waypoints_.size());
  float total = 0;
  for (size_t i = 0; i < waypoints_.size(); ++i) {
    if (i > 0) total += Vector3::Distance(waypoints_[i - 1], waypoints_[i]);
    cumulative_.push_back(total);
  }
}

float TrafficLane::Wrap(float distance) const {
  const float length = Length();
  if (!loop_ || !(length > 0)) return distance;
  // fmod keeps the sign of its input, so on a 100 m loop -30 stays -30 and needs the length added
  // to become 70.
  float d = std::fmod(distance, length);
  return d < 0 ? d + length : d;
}

// Needs at least two waypoints, or the subtraction below wraps round; callers check IsValid first.
// With running lengths 0, 10, 30, distance 10 gives segment 1, and 30 is capped from 2 to 1 so
// that i + 1 stays a waypoint.
size_t TrafficLane::SegmentAt(float distance) const {
  const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  size_t i = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
  return std::min(i, waypoints_.size() - 2);
}

Vector3 TrafficLane::PointAt(float distance) const {
  if (waypoints_.empty()) return Vector3::zero;
  if (!IsValid()) return waypoints_.front();
  const float d = std::clamp(Wrap(distance), 0.0f, Length());
  const size_t i = SegmentAt(d);
  const float span = cumulative_[i + 1] - cumulative_[i];
  const float t = span > 0 ? (d - cumulative_[i]) / span : 0.0f;
  return Vector3::Lerp(waypoints_[i], waypoints_[i + 1], t);
}

Vector3 TrafficLane::DirectionAt(float distance) const {
  if (!IsValid()) return Vector3::forward;
  const float d = std::clamp(Wrap(distance), 0.0f, Length());
  size_t i = SegmentAt(d);
  // Skip zero-length segments.
  while (i + 2 < waypoints_.size() && cumulative_[i + 1] - cumulative_[i] <= 0) ++i;
  const Vector3 dir = waypoints_[i + 1] - waypoints_[i];
  return dir.sqrMagnitude() > 0 ? dir.normalized() : Vector3::forward;
}

float TrafficLane::Project(const Vector3& point) const {
  if (!IsValid()) return 0;
  float best = 0;
  float bestDist = Mathf::Infinity;
  for (size_t i = 0; i + 1 < waypoints_.size(); ++i) {
    const Vector3 a = waypoints_[i];
    const Vector3 ab = waypoints_[i + 1] - a;
    const float len2 = ab.sqrMagnitude();
    const float t = len2 > 0 ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const float dist = (a + ab * t - point).sqrMagnitude();
    // The strict comparison keeps the earliest of equally near segments, so where a lane crosses
    // itself the lower distance wins.
    if (dist < bestDist) {
      bestDist = dist;
      best = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
    }
  }
  return best;
}

}  // namespace Engine
