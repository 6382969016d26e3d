#pragma once

namespace GameAssets::Scripts::Bindings {

// Registers the game's answers to the seams of the input manager, the cameras, the car scene and
// the cars' warnings by class name, so the manager templates, screens and scenes can carry them.
// Call before content loads; repeat calls do nothing.
void RegisterBindingKinds();

}  // namespace GameAssets::Scripts::Bindings
