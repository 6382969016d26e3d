#pragma once

#include "definitions/driving/VehicleEventData.h"
#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Racing {

// Base of the two kinds of driving event: the event's record, and the way out that the
// locations registry takes when it ends the current event.
class EventController : public Engine::Behaviour {
 public:
  Data::VehicleEventData* eventData = nullptr;

  // Takes the event down again (the locations registry's way out of every event).
  virtual void Reset() {}

  template <class V>
  void Fields(V& v) {
    v("eventData", eventData);
  }
};

}  // namespace GameAssets::Scripts::Racing
