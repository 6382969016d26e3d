/*
 * Enters component classes into the registry under fixed names, calling the vehicle and tools
 * registrations first and adding the rest a single time per process.
 */
#include "systems/vehicles/VehicleComponentKinds.h"

#include <mutex>

#include "definitions/driving/VehicleData.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/vehicle/VehicleComponentTypes.h"
#include "engine/vehicle/VehicleWheel.h"
#include "systems/tools/ToolsComponentKinds.h"
#include "systems/vehicles/ImpactSparks.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"
#include "systems/vehicles/VehicleSceneManager.h"

namespace GameAssets::Scripts::Vehicles {

void RegisterVehicleComponentKinds() {
  // These two calls are outside the once guard and run on every call; the guard covers only the
  // registrations below.
  Engine::RegisterVehicleComponentTypes();
  Tools::RegisterToolsComponentKinds();
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    // Engine types are looked up first, since other code may already have registered them under
    // the same name. The four car components below are registered without a look-up, so the once
    // guard is what keeps them from being entered twice.
    if (!Engine::ComponentTypes::Find("Renderer")) Content::RegisterComponent<Engine::Renderer>("Renderer");
    if (!Engine::ComponentTypes::Find("AudioSource")) Content::RegisterComponent<Engine::AudioSource>("AudioSource");
    if (!Engine::ComponentTypes::Find("ParticleSystem"))
      Content::RegisterComponent<Engine::ParticleSystem>("ParticleSystem");
    Content::RegisterComponent<ImpactSparks>("ImpactSparks");
    Content::RegisterComponent<VehicleHandler>("VehicleHandler");
    Content::RegisterComponent<VehicleCustomization>("VehicleCustomization");
    Content::RegisterComponent<VehicleSceneManager>("VehicleSceneManager");
  });
}

}  // namespace GameAssets::Scripts::Vehicles
