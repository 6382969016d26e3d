#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::AutoPilot {
class AiCarController;
}
namespace GameAssets::Scripts::Loaders {
class ResourcesHolder;
}
namespace GameAssets::Scripts::Vehicles {
class VehicleHandler;
}

namespace GameAssets::Scripts::Racing {

// One participant of a race, kept by the race event.
struct RuntimeRacer {
  bool isReady = false;  // loaded, set up and registered; true from the start for the player
  bool processing = false;
  bool isPlayer = false;
  std::string racerName;
  std::string assetReference;  // the AI car's template
  Engine::Ref<Engine::Transform> spawnPoint;
  Engine::Ref<Vehicles::VehicleHandler> vehicleHandler;
  Engine::Ref<AutoPilot::AiCarController> vehicleAi;
  Engine::Ref<Loaders::ResourcesHolder> vehicleHandle;
  Engine::Ref<Loaders::ResourcesHolder> aiDriverHandle;
};

// One grid slot; slot 0 is the player's.
struct RaceSpawnPoint {
  std::string name;
  Engine::Ref<Engine::Transform> transform;
};

}  // namespace GameAssets::Scripts::Racing
