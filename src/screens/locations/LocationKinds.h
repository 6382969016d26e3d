#pragma once

namespace GameAssets::Scripts::Locations {

// Registers the location triggers' components by class name. Call before content loads; repeat
// calls do nothing.
void RegisterLocationComponentKinds();

}  // namespace GameAssets::Scripts::Locations
