#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Racing {

using TransformList = std::vector<Engine::Ref<Engine::Transform>>;

// A track's racing line, left and right limits and pit line, with the per-point arrays the
// authoring step fills. The second-to-last racing-line point is the finish.
class WayPointsManager : public Engine::Behaviour {
 public:
  static constexpr std::string_view kNotProcessedError =
      "Track Waypoints Data has not been pre-processed! Please go to the herarchy view and select the PelkManager "
      "object on the scene, this would process all the track data";

  TransformList waypointsSerialized;
  TransformList waypointsLeftSerialized;
  TransformList waypointsRightSerialized;
  TransformList waypointsPitsSerialized;
  std::vector<float> SegmentDistanceFromStart1;  // metres from the first racing-line point, per point

  // Authored arrays and pit settings.
  std::vector<float> radius1, radiusHill1, radiusPit1, bankedAngle1;
  std::vector<int32_t> currentWaypointLeft1, currentWaypointRight1;
  float pitEntrance1 = 1990, pitExit1 = 60, numsegmentsPit1 = 25, pitoffset1 = 1.5f, pitMaxSpeed1 = 10;
  float pitStopSector1 = 25;

  bool dataNotProcessed = true;
  bool pitsActive = true;
  bool AutoClose = true;
  int32_t numSegments = 1000;
  float trackWidth = 25;
  float maxHeightDifference = 3;

  // Working copies, made when the manager wakes.
  TransformList waypoints, waypointsLeft, waypointsRight, waypointsPits;
  std::vector<float> radius, radiusHill, radiusPit, bankedAngle, SegmentDistanceFromStart;
  std::vector<int32_t> currentWaypointLeft, currentWaypointRight;
  float pitEntrance = 0, pitExit = 0, numsegmentsPit = 0, pitoffset = 0, pitMaxSpeed = 0, pitStopSector = 0;

  float GetPitMaxSpeed() const { return pitMaxSpeed; }
  int32_t GetNumsegments() const { return numSegments; }
  const TransformList& GetWaypointsList() const { return waypoints; }
  const TransformList& GetWaypointsPitsList() const { return waypointsPits; }

  // Prepares the lines; run when the manager wakes.
  void PrepareLines();

  template <class V>
  void Fields(V& v) {
    v("waypointsSerialized", waypointsSerialized);
    v("waypointsLeftSerialized", waypointsLeftSerialized);
    v("waypointsRightSerialized", waypointsRightSerialized);
    v("waypointsPitsSerialized", waypointsPitsSerialized);
    v("SegmentDistanceFromStart1", SegmentDistanceFromStart1);
    v("radius1", radius1);
    v("radiusHill1", radiusHill1);
    v("radiusPit1", radiusPit1);
    v("bankedAngle1", bankedAngle1);
    v("currentWaypointLeft1", currentWaypointLeft1);
    v("currentWaypointRight1", currentWaypointRight1);
    v("dataNotProcessed", dataNotProcessed);
    v("pitsActive", pitsActive);
    v("AutoClose", AutoClose);
  }

 protected:
  void Awake() override { PrepareLines(); }

 private:
  void CopyAuthoredArrays();
  void CopyPitSettings();
  // The active transforms beneath the child `name` of this object's parent, depth first; false
  // (and the error logged) when there is no such child.
  bool RebuildFromScene(std::string_view name, std::string_view error, TransformList& into) const;
};

}  // namespace GameAssets::Scripts::Racing
