#pragma once

namespace GameAssets::Scripts::Vehicles {

// Registers the car components, and the engine parts a car template is made of, by class name so
// templates and scenes can carry them. Call before content loads; repeat calls do nothing.
void RegisterVehicleComponentKinds();

}  // namespace GameAssets::Scripts::Vehicles
