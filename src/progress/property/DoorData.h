#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace GameAssets::Scripts::Property {

enum class DoorState : int32_t { Opened = 0, Closed = 1, OpenInProcess = 2, CloseInProgress = 3 };

// How a door's leaves move; sliding is the only way there is.
enum class DoorOpeningType : int32_t { SlidingDoor = 0 };

// One leaf of a door: the body whose transform moves, its closed and open local positions, and
// whether it has reached the position it is heading for.
struct DoorData {
  Engine::Ref<Engine::Rigidbody> doorRig;
  Engine::Vector3 closeLocalPosition;
  Engine::Vector3 openLocalPosition;
  bool animationComplete = false;

  template <class V>
  void Fields(V& v) {
    v("doorRig", doorRig);
    v("closeLocalPosition", closeLocalPosition);
    v("openLocalPosition", openLocalPosition);
    v("animationComplete", animationComplete);
  }
};

}  // namespace GameAssets::Scripts::Property

#define ROADHAVEN_DOOR_STATE_VALUES(X) X(Opened, 0) X(Closed, 1) X(OpenInProcess, 2) X(CloseInProgress, 3)
ENGINE_ENUM_NAMES(GameAssets::Scripts::Property::DoorState, ROADHAVEN_DOOR_STATE_VALUES);
#undef ROADHAVEN_DOOR_STATE_VALUES
#define ROADHAVEN_DOOR_OPENING_VALUES(X) X(SlidingDoor, 0)
ENGINE_ENUM_NAMES(GameAssets::Scripts::Property::DoorOpeningType, ROADHAVEN_DOOR_OPENING_VALUES);
#undef ROADHAVEN_DOOR_OPENING_VALUES
