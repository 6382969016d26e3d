#pragma once

namespace GameAssets::Scripts::Interface {

// Registers the garage's screen components (the store, its offers, the links screen) by class
// name. Call before content loads; repeat calls do nothing.
void RegisterGarageComponentKinds();

}  // namespace GameAssets::Scripts::Interface
