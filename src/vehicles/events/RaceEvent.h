#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameAssets::Scripts::Racing {

class RaceManager;

// A running race, as far as the locations registry ends it. The racing subsystem builds it out.
class RaceEvent : public Engine::Behaviour {
 public:
  Engine::Ref<RaceManager> pelkManager;             // the race template's root
  Engine::Ref<Engine::Behaviour> raceLineRenderer;  // the race line, once it is shown

  // Ends the race and releases the race template.
  virtual void Reset() {}
  // Whether the race's statistics let the cars race (the start signal was given).
  virtual bool CanRace() const { return false; }
};

}  // namespace GameAssets::Scripts::Racing
