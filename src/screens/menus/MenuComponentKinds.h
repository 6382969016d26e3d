#pragma once

namespace GameAssets::Scripts::Interface {

// Registers the menus' screen components by class name. Call before content loads; repeat calls
// do nothing.
void RegisterMenuComponentKinds();

}  // namespace GameAssets::Scripts::Interface
