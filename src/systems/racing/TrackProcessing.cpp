/*
 * Turns a track's serialised lines into the per-point arrays a race template ships with. Each line
 * is first copied out of the scene into plain points, then the line lengths are checked, and only
 * after that are distances, radii and nearest limit points computed. A failure therefore leaves
 * `out` as it was and puts the reason in `error`.
 */
#include "systems/racing/TrackProcessing.h"

#include "engine/core/GameObject.h"
#include "systems/racing/TrackAuthoring.h"
#include "systems/racing/WayPoint.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Racing {

namespace {

using TrackAuthoring::TrackPoint;

// Stops at the first missing transform, so after a failure the list holds just the points before
// it.
bool Points(const TransformList& list, const char* what, std::vector<TrackPoint>& out, std::string& error) {
  out.clear();
  out.reserve(list.size());
  for (size_t k = 0; k < list.size(); ++k) {
    const Engine::Transform* t = list[k].Get();
    if (!t) {
      error = std::string(what) + " point " + std::to_string(k) + " is missing";
      return false;
    }
    TrackPoint p;
    p.position = t->Position();
    p.rotation = t->Rotation();
    p.tag = t->GetGameObject().Tag();
    // A point without a `WayPoint` keeps the largest float, which means no hill.
    if (const auto* wp = t->GetGameObject().GetComponent<WayPoint>()) p.hillRadius = wp->hillRadius;
    out.push_back(std::move(p));
  }
  return true;
}

// Lengths and chords are filled for the whole line first, because GetRadius takes both arrays
// complete.
std::vector<float> Radii(const std::vector<TrackPoint>& points) {
  TrackAuthoring::SegmentArrays arrays(points.size());
  for (size_t i = 0; i < points.size(); ++i) TrackAuthoring::GetDistanceOfSegments(i, points, arrays);
  return TrackAuthoring::GetRadius(points, points.size(), arrays.segmentDistance, arrays.segmentDistanceC);
}

// The result follows the order of `centre`. A 0 can mean limit point 0 or that no point qualified.
std::vector<int32_t> Beside(const std::vector<TrackPoint>& centre, const std::vector<TrackPoint>& limits) {
  std::vector<int32_t> index;
  index.reserve(centre.size());
  for (const TrackPoint& p : centre) index.push_back(TrackAuthoring::GetNearWaytpointTrackLimit(p, limits, true));
  return index;
}

}  // namespace

bool ProcessTrack(const WayPointsManager& lines, ProcessedTrack& out, std::string& error) {
  std::vector<TrackPoint> centre, left, right, pits;
  if (!Points(lines.waypointsSerialized, "racing line", centre, error) ||
      !Points(lines.waypointsLeftSerialized, "left limit", left, error) ||
      !Points(lines.waypointsRightSerialized, "right limit", right, error) ||
      !Points(lines.waypointsPitsSerialized, "pit line", pits, error))
    return false;
  if (centre.size() < 2) {
    error = "the racing line has " + std::to_string(centre.size()) + " points; it needs at least 2";
    return false;
  }
  // A longer limit line passes; with 100 centre points, 99 on either side fails.
  if (left.size() < centre.size() || right.size() < centre.size()) {
    error = "each limit line needs a point beside every racing-line point (" + std::to_string(centre.size()) +
            "); the left has " + std::to_string(left.size()) + ", the right " + std::to_string(right.size());
    return false;
  }
  out.SegmentDistanceFromStart1 = TrackAuthoring::DistanceFromStart(centre);
  out.radius1 = Radii(centre);
  out.radiusHill1 = TrackAuthoring::GetRadiusHill(centre);
  // A pit line of 0 or 1 points is no error and gives no radii.
  out.radiusPit1 = pits.size() >= 2 ? Radii(pits) : std::vector<float>{};
  out.currentWaypointLeft1 = Beside(centre, left);
  out.currentWaypointRight1 = Beside(centre, right);
  return true;
}

}  // namespace GameAssets::Scripts::Racing
