#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "systems/racing/RaceConfiguration.h"
#include "systems/racing/RaceStatistics.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::AutoPilot {
class AiCarController;
}

namespace GameAssets::Scripts::Racing {

class RacePlaceCars;

// The root of a race template: its track, car placing, standings and every registered car.
class RaceManager : public Engine::Behaviour {
 public:
  Engine::Ref<WayPointsManager> waypointsManager;  // read for the race distance
  Engine::Ref<WayPointsManager> pelkwpManager;     // read at set-up and by the race line
  Engine::Ref<RacePlaceCars> pelkPlaceCars;
  Engine::Ref<RaceStatistics> pelkStatistics;
  Engine::Ref<RaceSettings> pelkSettings;                             // read by nothing
  std::vector<Engine::Ref<AutoPilot::AiCarController>> opponentsVar;  // registration order, no duplicates

  std::vector<Engine::Ref<AutoPilot::AiCarController>>& OpponentsVar() { return opponentsVar; }
  void Initialize() { opponentsVar.clear(); }

  template <class V>
  void Fields(V& v) {
    v("waypointsManager", waypointsManager);
    v("pelkwpManager", pelkwpManager);
    v("pelkPlaceCars", pelkPlaceCars);
    v("pelkStatistics", pelkStatistics);
    v("pelkSettings", pelkSettings);
  }
};

}  // namespace GameAssets::Scripts::Racing
