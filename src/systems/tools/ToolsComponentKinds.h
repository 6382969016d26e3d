#pragma once

namespace GameAssets::Scripts::Tools {

// Registers the shared car components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
void RegisterToolsComponentKinds();

}  // namespace GameAssets::Scripts::Tools
