#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PrimitiveColliders.h"

namespace GameAssets::Scripts::Racing {

// A race checkpoint as authored (number, extra time, collider, model, waypoint); the race manager
// lists them, nothing reads the values yet.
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
  }
};

}  // namespace GameAssets::Scripts::Racing
