#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

// The authoring step's routines over a track's lines: segment lengths and chords, bend radii,
// hill lengths and radii, forward angles, the estimated track length and the nearest limit
// point. The running game never calls them; they fill the arrays a race template ships with.
// Indices wrap from the last point to the first.
namespace GameAssets::Scripts::Racing::TrackAuthoring {

inline constexpr size_t kSegmentsAhead = 5;
inline constexpr float kChordMargin = 0.0001f;
inline constexpr int kNewtonSteps = 6;
inline constexpr float kParallelDot = 0.9f;

// One racing-line point as the authoring step reads it.
struct TrackPoint {
  Engine::Vector3 position;
  Engine::Quaternion rotation = Engine::Quaternion::identity;
  std::string tag;       // "LFT" or "RGT" for a left or right bend
  std::string hillMark;  // "DOWN" or "STR"
  float hillRadius = std::numeric_limits<float>::max();

  Engine::Vector3 Forward() const { return rotation * Engine::Vector3::forward; }
};

// The arrays of one line, one entry per point.
struct SegmentArrays {
  std::vector<float> segmentDistance;   // horizontal length of the five segments ahead
  std::vector<float> segmentDistanceC;  // horizontal chord over them, below the length
  std::vector<bool> segmentsIsCurve;
  std::vector<float> segmentDistanceHill;
  std::vector<float> segmentDistanceHillC;

  explicit SegmentArrays(size_t n)
      : segmentDistance(n), segmentDistanceC(n), segmentsIsCurve(n), segmentDistanceHill(n), segmentDistanceHillC(n) {}
};

bool GetSegmentIsCurve(size_t i, std::span<const TrackPoint> points, SegmentArrays& arrays);
void GetDistanceOfSegments(size_t i, std::span<const TrackPoint> points, SegmentArrays& arrays);
// Radii from arc and chord by Newton's method, with each bend eased toward its tightest point.
std::vector<float> GetRadius(std::span<const TrackPoint> points, size_t numsegment,
                             std::span<const float> segmentDistance, std::span<const float> segmentDistanceC);
// From a point marked "DOWN" to the next marked "STR" (at most once round the line).
void GetDistanceOfSegmentsHill(size_t i, std::span<const TrackPoint> points, SegmentArrays& arrays);
std::vector<float> GetRadiusHill(std::span<const TrackPoint> points);
// Degrees: atan2(x, y) of the second point's position in the first's frame, minus 90.
float GetForwardAngle(const TrackPoint& first, const TrackPoint& second);
float GetTrackEstimatedDistance(std::span<const Engine::Vector3> markers, bool autoClose);
// Index among entries 0 to count - 2 of the limit point nearest to `point` (with the parallel
// test, only points facing within about 25 degrees of it); 0 when none qualifies.
int32_t GetNearWaytpointTrackLimit(const TrackPoint& point, std::span<const TrackPoint> limits,
                                   bool checkIfAreParallel);

// Distance from start of every point along the horizontal segments, as the cars read it.
std::vector<float> DistanceFromStart(std::span<const TrackPoint> points);

}  // namespace GameAssets::Scripts::Racing::TrackAuthoring
