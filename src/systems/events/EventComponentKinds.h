#pragma once

namespace GameAssets::Scripts::Racing {

// Registers the driving events' components (events, bay, event screen, race HUD and its rows) by
// class name so templates can carry them. Call before content loads; repeat calls do nothing.
void RegisterEventComponentKinds();

}  // namespace GameAssets::Scripts::Racing
