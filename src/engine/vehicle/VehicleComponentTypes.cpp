/*
 * Registers a fixed list of component types under their names, behind a flag that lets the list
 * run to its end a single time per process.
 */
#include "engine/vehicle/VehicleComponentTypes.h"

#include <mutex>
#include <string>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleRecorder.h"
#include "engine/vehicle/VehicleWheel.h"

namespace Engine {

namespace {

template <class T>
void RegisterOnce(const std::string& name) {
  // The check is by name alone, so an earlier registration wins even if it holds another type.
  if (!ComponentTypes::Find(name)) Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterVehicleComponentTypes() {
  static std::once_flag once;
  // Threads that call at the same moment wait here until the list is done; if it throws, the flag
  // stays unset and the next call tries again.
  std::call_once(once, [] {
    RegisterOnce<Rigidbody>("Rigidbody");
    RegisterOnce<BoxCollider>("BoxCollider");
    RegisterOnce<VehicleController>("VehicleController");
    RegisterOnce<VehicleWheel>("VehicleWheel");
    RegisterOnce<VehicleDamage>("VehicleDamage");
    RegisterOnce<VehicleLights>("VehicleLights");
    RegisterOnce<VehicleRecorder>("VehicleRecorder");
  });
}

}  // namespace Engine
