#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PrimitiveColliders.h"

namespace GameAssets::Scripts::Racing {

// A race checkpoint as authored (number, extra time, collider, model, waypoint): the race
// template places it on its racing-line point with its gate model as a child, which the window
// draws across the road. Nothing reads the values during a race: every race is run on its line.
class CheckPoints : public Engine::Behaviour {
 public:
  int32_t myCheckPointNumber = 0;
  float checkPointExtraTime = 25;
  Engine::Ref<Engine::BoxCollider> thisCollider;
  Engine::Ref<Engine::GameObject> checkPointModel;
  int32_t myCheckPointWaypoint = 0;

  template <class V>
  void Fields(V& v) {
    v("myCheckPointNumber", myCheckPointNumber);
    v("checkPointExtraTime", checkPointExtraTime);
    v("myCheckPointWaypoint", myCheckPointWaypoint);
    v("checkPointModel", checkPointModel);
  }
};

}  // namespace GameAssets::Scripts::Racing
