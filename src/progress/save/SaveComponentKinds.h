#pragma once

namespace GameAssets::Scripts::Progress {

// Registers the profile's scene components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
void RegisterSaveComponentKinds();

}  // namespace GameAssets::Scripts::Progress
