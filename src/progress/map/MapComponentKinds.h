#pragma once

namespace GameAssets::Scripts::Map {

// Registers the map's scene components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
void RegisterMapComponentKinds();

}  // namespace GameAssets::Scripts::Map
