#pragma once

namespace GameAssets::Scripts::Map {

// Registers the big map's screen and the map's game services by class name, so templates can
// carry them. Call before content loads; repeat calls do nothing.
void RegisterMapServicesKinds();

}  // namespace GameAssets::Scripts::Map
