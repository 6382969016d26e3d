#pragma once

namespace GameAssets::Scripts::Interface {

// Registers the car dashboard's components by class name. Call before content loads; repeat calls
// do nothing.
void RegisterDashboardComponentKinds();

}  // namespace GameAssets::Scripts::Interface
