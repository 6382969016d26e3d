/*
 * Readies a track's lines for the race by copying the authored lists and arrays into the working
 * members. A line with fewer than 2 points is collected again from the active scene objects under
 * a sibling of the manager, and the result is stored in the serialised list as well. When that
 * sibling is not found, an error is logged and the short list stays in use.
 */
#include "systems/racing/WayPointsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameAssets::Scripts::Racing {

namespace {

// Depth first, each parent before its children, which keeps the hierarchy's order as the line's
// order. An inactive object is skipped with everything beneath it.
void CollectActive(const Engine::Transform& parent, TransformList& into) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Engine::Transform* child = parent.GetChild(i);
    if (!child->GetGameObject().ActiveInHierarchy()) continue;
    into.emplace_back(child);
    CollectActive(*child, into);
  }
}

bool TooShort(const TransformList& list, size_t atLeast) { return list.size() < atLeast; }

}  // namespace

void WayPointsManager::PrepareLines() {
  // The error is only logged; preparation goes on with whatever the arrays hold.
  if (dataNotProcessed) Engine::Log::Error(kNotProcessedError);
  CopyAuthoredArrays();

  waypoints = waypointsSerialized;
  if (TooShort(waypoints, 2) &&
      RebuildFromScene("RacingLine", "No racing line found, please Add the racing line on PelkManager Object",
                       waypoints))
    waypointsSerialized = waypoints;

  waypointsLeft = waypointsLeftSerialized;
  waypointsRight = waypointsRightSerialized;
  // One short limit causes both to be rebuilt. They are gathered in locals and assigned together,
  // so if either object is not found, both limits keep their serialised points.
  if (TooShort(waypointsRight, 2) || TooShort(waypointsLeft, 2)) {
    TransformList right;
    TransformList left;
    if (RebuildFromScene("trackLimitRight",
                         "No trackLimitRight line found, please Add the racing line on PelkManager Object", right) &&
        RebuildFromScene("trackLimitLeft",
                         "No trackLimitLeft line found, please Add the racing line on PelkManager Object", left)) {
      waypointsRight = waypointsRightSerialized = right;
      waypointsLeft = waypointsLeftSerialized = left;
    }
  }

  // With pits off, the working pit list is left untouched.
  if (!pitsActive) return;
  waypointsPits = waypointsPitsSerialized;
  if (TooShort(waypointsPits, 2) &&
      RebuildFromScene("PitLine_Track", "No Pit line found, please Add the Pit line on PelkManager Object",
                       waypointsPits))
    waypointsPitsSerialized = waypointsPits;
  CopyPitSettings();
}

void WayPointsManager::CopyAuthoredArrays() {
  radius = radius1;
  radiusHill = radiusHill1;
  radiusPit = radiusPit1;
  bankedAngle = bankedAngle1;
  currentWaypointLeft = currentWaypointLeft1;
  currentWaypointRight = currentWaypointRight1;
  SegmentDistanceFromStart = SegmentDistanceFromStart1;
  CopyPitSettings();
}

void WayPointsManager::CopyPitSettings() {
  pitEntrance = pitEntrance1;
  pitExit = pitExit1;
  numsegmentsPit = numsegmentsPit1;
  pitoffset = pitoffset1;
  pitMaxSpeed = pitMaxSpeed1;
  pitStopSector = pitStopSector1;
}

bool WayPointsManager::RebuildFromScene(std::string_view name, std::string_view error, TransformList& into) const {
  const Engine::Transform* parent = GetTransform().Parent();
  const Engine::Transform* line = nullptr;
  for (size_t i = 0; parent && i < parent->ChildCount() && !line; ++i)
    if (parent->GetChild(i)->GetGameObject().Name() == name) line = parent->GetChild(i);
  if (!line) {
    Engine::Log::Error(error);
    return false;
  }
  // Cleared only once the line is found, so a failed search leaves the caller's list intact. A
  // line without active children still returns true, with an empty list.
  into.clear();
  CollectActive(*line, into);
  return true;
}

}  // namespace GameAssets::Scripts::Racing
