#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GameAssets::Scripts::Racing {

class WayPointsManager;

// The per-point arrays of a track, computed from its lines as placed: what a race template
// ships with.
struct ProcessedTrack {
  std::vector<float> SegmentDistanceFromStart1;
  std::vector<float> radius1;
  std::vector<float> radiusHill1;
  std::vector<float> radiusPit1;
  std::vector<int32_t> currentWaypointLeft1;
  std::vector<int32_t> currentWaypointRight1;
};

// Fills `out` from the manager's serialised lines (bend tags from the points' object tags,
// hill radii from their `WayPoint`s). False, with the reason, for lines the cars cannot drive:
// a racing line of fewer than 2 points, a point that is missing, or a limit line shorter than
// the racing line.
bool ProcessTrack(const WayPointsManager& lines, ProcessedTrack& out, std::string& error);

}  // namespace GameAssets::Scripts::Racing
