#pragma once

namespace GameAssets::Scripts::Interface {

// Registers the screen framework's components and the font record by class name, so templates
// and scenes can carry them. Call before content loads; repeat calls do nothing.
void RegisterScreenComponentKinds();

}  // namespace GameAssets::Scripts::Interface
