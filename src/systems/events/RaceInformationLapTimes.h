#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace GameAssets::Scripts::Racing {

class InfoLapTime;

// A list of lap times with the best lap, for a lap-time feed.
class RaceInformationLapTimes : public Engine::Behaviour {
 public:
  static RaceInformationLapTimes* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<RaceInformationLapTimes>() : nullptr;
  }

  std::vector<Engine::Ref<InfoLapTime>> lapTimeList;
  int32_t maxElements = 8;
  Engine::Ref<Engine::GameObject> container;
  InfoLapTime* lapTimePrefab = nullptr;
  Engine::GameObject* linePrefab = nullptr;
  Engine::Ref<Engine::Text> bestLapTimeText;
  std::optional<double> _previousBestTime;
  int32_t _raceId = 0;

  void Reset();
  void AddNewElement(const std::string& lap, double lapTime);

  template <class V>
  void Fields(V& v) {
    v("maxElements", maxElements);
    v("lapTimePrefab", lapTimePrefab);
    v("linePrefab", linePrefab);
  }

 protected:
  // Binds "Container" and "BestLap" when unset; a later instance destroys its own object.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Racing
