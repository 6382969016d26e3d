#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "vehicles/VehicleCustomization.h"
#include "vehicles/VehicleHandler.h"
#include "vehicles/tools/ToolsComponentKinds.h"

namespace GameAssets::Scripts::Vehicles {

// Registers the car components by class name, so templates and scenes can carry them. Call
// before content loads; repeat calls do nothing.
inline void RegisterVehicleComponentKinds() {
  Tools::RegisterToolsComponentKinds();
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<VehicleHandler>("VehicleHandler");
    Content::RegisterComponent<VehicleCustomization>("VehicleCustomization");
  });
}

}  // namespace GameAssets::Scripts::Vehicles
