#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"

namespace GameAssets::Scripts::Racing {

// A racing-line point. A point may be tagged "LFT" or "RGT" for a left or right bend.
class WayPoint : public Engine::Behaviour {
 public:
  float hillRadius = std::numeric_limits<float>::max();  // no hill
  int32_t myWP = 0;
  int32_t totalWP = 0;

  template <class V>
  void Fields(V& v) {
    v("hillRadius", hillRadius);
    v("myWP", myWP);
    v("totalWP", totalWP);
  }
};

// A track-centre control point of the spline the lines are authored from.
class WayPointMarker : public Engine::Behaviour {
 public:
  Engine::Vector2 offset{0, 0};
  Engine::Vector2 offset2{0, 0};
  int32_t subtrackIndex = -1;
  float controlPoint1 = 0;
  float controlPoint2 = 0;
  Engine::Quaternion backwardsDir = Engine::Quaternion::identity;
  bool bothControlPoints = false;
  bool bothOffsets = false;

  template <class V>
  void Fields(V& v) {
    v("subtrackIndex", subtrackIndex);
    v("controlPoint1", controlPoint1);
    v("controlPoint2", controlPoint2);
    v("bothControlPoints", bothControlPoints);
    v("bothOffsets", bothOffsets);
  }
};

}  // namespace GameAssets::Scripts::Racing
