#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Racing {

// A running race, as far as the locations registry ends it. The racing subsystem builds it out.
class RaceEvent : public Engine::Behaviour {
 public:
  // Ends the race and releases the race template.
  virtual void Reset() {}
};

}  // namespace GameAssets::Scripts::Racing
