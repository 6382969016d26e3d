/*
 * Computes a track's geometry from its ordered points: segment lengths, bend and hill measures,
 * radii, angles and running distances. Arc and chord lengths are gathered per point first, and the
 * radius calculation then works from their ratio. The segment and hill measures treat the line as
 * closed, wrapping past the last point to the first. Results go into arrays supplied by the caller
 * or returned lists, and no state is kept between calls.
 */
#include "systems/racing/TrackAuthoring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace GameAssets::Scripts::Racing::TrackAuthoring {

namespace {

float Horizontal(const Engine::Vector3& a, const Engine::Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

// Length in the z-y plane plus length in the x-y plane, the hills' measure.
float HillMeasure(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dy = b.y - a.y;
  return std::hypot(b.z - a.z, dy) + std::hypot(b.x - a.x, dy);
}

bool IsBend(const std::string& tag) { return tag == "LFT" || tag == "RGT"; }

}  // namespace

bool GetSegmentIsCurve(size_t i, std::span<const TrackPoint> points, SegmentArrays& arrays) {
  const bool curve = IsBend(points[i].tag);
  arrays.segmentsIsCurve[i] = curve;
  return curve;
}

void GetDistanceOfSegments(size_t i, std::span<const TrackPoint> points, SegmentArrays& arrays) {
  const size_t n = points.size();
  // The length is added to what the entry already holds, so it must be zero beforehand; a second
  // call for the same point would double it.
  for (size_t k = 0; k < kSegmentsAhead; ++k)
    arrays.segmentDistance[i] += Horizontal(points[(i + k) % n].position, points[(i + k + 1) % n].position);
  GetSegmentIsCurve(i, points, arrays);
  float chord = Horizontal(points[i].position, points[(i + kSegmentsAhead) % n].position);
  // On a straight the chord equals the arc, and the ratio of 1 would make the radius solver divide
  // zero by zero. Shortening the chord a little gives a very large but finite radius instead.
  if (chord >= arrays.segmentDistance[i]) chord = arrays.segmentDistance[i] - kChordMargin;
  arrays.segmentDistanceC[i] = chord;
}

std::vector<float> GetRadius(std::span<const TrackPoint> points, size_t numsegment,
                             std::span<const float> segmentDistance, std::span<const float> segmentDistanceC) {
  numsegment = std::min({numsegment, points.size(), segmentDistance.size(), segmentDistanceC.size()});
  std::vector<float> radius(numsegment);
  for (size_t k = 0; k < numsegment; ++k) {
    const float arc = segmentDistance[k];
    const float r = segmentDistanceC[k] / arc;
    // For half-angle theta, chord over arc equals sin(theta) / theta. The first guess comes from
    // the series sin(theta) = theta - theta^3 / 6, and Newton steps refine it. Arc 10 and chord 9
    // give r = 0.9, a guess of 0.775, a theta near 0.787 and a radius of about 6.35.
    float theta = std::sqrt(6 - 6 * r);
    for (int step = 0; step < kNewtonSteps; ++step) theta -= (std::sin(theta) - r * theta) / (std::cos(theta) - r);
    radius[k] = arc / (2 * theta);
    // A segment without length yields no number and takes over the previous radius. The first
    // point has no predecessor and gets its value from the second after the loop.
    if (std::isnan(radius[k]) && k > 0) radius[k] = radius[k - 1];
  }
  if (numsegment > 1) radius[0] = radius[1];

  // Each bend eases from its first point toward its tightest.
  const size_t n = numsegment;
  std::vector<bool> visited(n);
  for (size_t first = 0; first < n; ++first) {
    const std::string& tag = points[first].tag;
    if (!IsBend(tag) || visited[first]) continue;
    // A run that crosses the end of the line starts before it.
    size_t start = first;
    // The step limit stops the walk when the whole loop is one bend; visited points stop it at a
    // bend already handled.
    for (size_t back = 0; back + 1 < n && points[(start + n - 1) % n].tag == tag && !visited[(start + n - 1) % n];
         ++back)
      start = (start + n - 1) % n;
    size_t length = 0;
    size_t smallest = start;
    for (; length < n && points[(start + length) % n].tag == tag && !visited[(start + length) % n]; ++length) {
      const size_t at = (start + length) % n;
      visited[at] = true;
      if (radius[at] < radius[smallest]) smallest = at;
    }
    // Only points before the tightest are averaged with it, and the exit keeps its radii: 100, 60,
    // 40, 50 becomes 70, 50, 40, 50.
    for (size_t k = start; k != smallest; k = (k + 1) % n) radius[k] = (radius[k] + radius[smallest]) / 2;
  }
  return radius;
}

void GetDistanceOfSegmentsHill(size_t i, std::span<const TrackPoint> points, SegmentArrays& arrays) {
  const size_t n = points.size();
  // Only a point marked "DOWN" gets a hill length; for others the entries stay as they were. The
  // sum also needs a zeroed entry.
  if (points[i].hillMark != "DOWN") return;
  size_t at = i;
  // Bounded by once round the line: a line with no "STR" after its "DOWN" ends there.
  for (size_t steps = 0; steps < n; ++steps) {
    const size_t next = (at + 1) % n;
    arrays.segmentDistanceHill[i] += HillMeasure(points[at].position, points[next].position);
    at = next;
    if (points[at].hillMark == "STR") break;
  }
  float chord = HillMeasure(points[i].position, points[at].position);
  if (chord >= arrays.segmentDistanceHill[i]) chord = arrays.segmentDistanceHill[i] - kChordMargin;
  arrays.segmentDistanceHillC[i] = chord;
}

std::vector<float> GetRadiusHill(std::span<const TrackPoint> points) {
  std::vector<float> radius;
  radius.reserve(points.size());
  for (const TrackPoint& p : points) radius.push_back(p.hillRadius);
  if (radius.size() > 1) radius[0] = radius[1];
  return radius;
}

float GetForwardAngle(const TrackPoint& first, const TrackPoint& second) {
  // The offset is turned into the first point's own frame, and its local z plays no part. A second
  // point along local x gives 0 degrees, one along local y gives -90.
  const Engine::Vector3 local = Engine::Quaternion::Inverse(first.rotation) * (second.position - first.position);
  return std::atan2(local.x, local.y) * Engine::Mathf::Rad2Deg - 90;
}

float GetTrackEstimatedDistance(std::span<const Engine::Vector3> markers, bool autoClose) {
  float total = 0;
  for (size_t i = 1; i < markers.size(); ++i) total += (markers[i] - markers[i - 1]).magnitude();
  // Closing adds the leg from last to first: corners of a 3-4-5 triangle measure 7 open and 12
  // closed. Height counts here, unlike in DistanceFromStart.
  if (autoClose && markers.size() > 1) total += (markers.front() - markers.back()).magnitude();
  return total;
}

int32_t GetNearWaytpointTrackLimit(const TrackPoint& point, std::span<const TrackPoint> limits,
                                   bool checkIfAreParallel) {
  int32_t nearest = 0;
  float best = std::numeric_limits<float>::max();
  // The last limit point is never a candidate. The result is 0 both when the first point is
  // nearest and when none qualifies, so callers cannot tell these apart.
  for (size_t k = 0; k + 1 < limits.size(); ++k) {
    if (checkIfAreParallel && Engine::Vector3::Dot(limits[k].Forward(), point.Forward()) <= kParallelDot) continue;
    const float d = (limits[k].position - point.position).sqrMagnitude();
    if (d < best) {
      best = d;
      nearest = static_cast<int32_t>(k);
    }
  }
  return nearest;
}

std::vector<float> DistanceFromStart(std::span<const TrackPoint> points) {
  std::vector<float> distances;
  distances.reserve(points.size());
  float total = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // The result has one entry per point and begins at 0; points 10 m apart give 0, 10, 20. The
    // closing leg is not included.
    if (i > 0) total += Horizontal(points[i - 1].position, points[i].position);
    distances.push_back(total);
  }
  return distances;
}

}  // namespace GameAssets::Scripts::Racing::TrackAuthoring
