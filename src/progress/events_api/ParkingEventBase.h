#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "progress/events_api/EventController.h"

namespace GameAssets::Scripts::Racing {

// The running parking event as the locations registry and the car reset see it: the car's start
// pose in the event, where a reset puts the car while the event runs.
class ParkingEventBase : public EventController {
 public:
  Engine::Ref<Engine::Transform> spawnPoint;
};

}  // namespace GameAssets::Scripts::Racing
