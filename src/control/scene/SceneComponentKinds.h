#pragma once

namespace Varkendel {

// Registers the small scene helpers by class name, so templates and scenes can carry them. Call
// before content loads; repeat calls do nothing.
void RegisterSceneComponentKinds();

}  // namespace Varkendel
