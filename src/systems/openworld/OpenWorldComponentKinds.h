#pragma once

namespace GameAssets::Scripts::Managers {

// Registers the open world's set-up and prop components by class name. Call before content
// loads; repeat calls do nothing.
void RegisterOpenWorldComponentKinds();

}  // namespace GameAssets::Scripts::Managers
