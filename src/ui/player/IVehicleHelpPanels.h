#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// The help screen's car topics, which the player manager opens the first time the fuel runs low
// and the first time the car is badly damaged. The help screen registers itself as the world's
// single instance; without one nothing opens.
class IVehicleHelpPanels {
 public:
  virtual ~IVehicleHelpPanels() = default;
  static IVehicleHelpPanels* Instance(Engine::World& world) { return world.Single<IVehicleHelpPanels>(); }
  virtual void ShowFuelPanel() = 0;
  virtual void ShowDamagePanel() = 0;
};

}  // namespace GameAssets::Scripts::Interface
