#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Racing {

// A running parking event, as far as the locations registry ends it.
class ParkingEvent : public Engine::Behaviour {
 public:
  virtual void Reset() {}
};

}  // namespace GameAssets::Scripts::Racing
