#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "progress/events_api/EventController.h"

namespace GameAssets::Scripts::Racing {

class RaceManager;

// The running race as the race framework and the locations registry below the race event see
// it: its template's root, its race line, and whether the start signal was given.
class RaceEventBase : public EventController {
 public:
  Engine::Ref<RaceManager> pelkManager;             // the race template's root
  Engine::Ref<Engine::Behaviour> raceLineRenderer;  // the race line, once it is shown

  // Whether the race's statistics let the cars race (the start signal was given).
  virtual bool CanRace() const { return false; }
};

}  // namespace GameAssets::Scripts::Racing
