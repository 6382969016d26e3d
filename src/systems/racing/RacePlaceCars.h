#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameAssets::Scripts::AutoPilot {
class AiCarController;
}

namespace GameAssets::Scripts::Racing {

// Registers the player's car and the AI cars with the current race (the race manager of the
// locations' current racing event, whichever component is called).
class RacePlaceCars : public Engine::Behaviour {
 public:
  int32_t playerCounts = 0;
  std::vector<Engine::Ref<AutoPilot::AiCarController>> aiCarController;

  void AddNewPlayerCar(AutoPilot::AiCarController* player, const std::string& driverName);
  static void AddNewAiCar(AutoPilot::AiCarController* ai, const std::string& driverName);

 private:
  static bool Register(AutoPilot::AiCarController* car, const std::string& driverName);
};

}  // namespace GameAssets::Scripts::Racing
