#pragma once

namespace Engine {

// Registers the car-physics components, and the body and box collider a car template carries,
// by class name so templates can carry them. Names already registered are left as they are;
// repeat calls do nothing.
void RegisterVehicleComponentTypes();

}  // namespace Engine
