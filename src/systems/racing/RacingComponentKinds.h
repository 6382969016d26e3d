#pragma once

namespace GameAssets::Scripts::Racing {

// Registers the race framework's components by class name so race and car templates can carry
// them. Call before content loads; repeat calls do nothing.
void RegisterRacingComponentKinds();

}  // namespace GameAssets::Scripts::Racing
