#pragma once

namespace GameAssets::Scripts::Interface {

// Registers the service screens' components by class name. Call before content loads; repeat
// calls do nothing.
void RegisterServiceComponentKinds();

}  // namespace GameAssets::Scripts::Interface
