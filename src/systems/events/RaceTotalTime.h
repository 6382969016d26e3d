#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace GameAssets::Scripts::Racing {

// The player's total race time while the race runs; "00.00.00" before the start and without a race.
class RaceTotalTime : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> _raceTimer;

  void UpdateRaceTimer();
  static std::string CurrentText();

  template <class V>
  void Fields(V&) {}

 protected:
  void Start() override;
  void Update() override { UpdateRaceTimer(); }
};

}  // namespace GameAssets::Scripts::Racing
