#pragma once

namespace GameAssets::Scripts::Economy {

// Registers the economy's scene components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
void RegisterEconomyComponentKinds();

}  // namespace GameAssets::Scripts::Economy
