#pragma once

namespace Varkendel {

// Registers the player controller and the nearby entity detector by class name, so the
// controller template can carry them. Call before content loads; repeat calls do nothing.
void RegisterControllerComponentKinds();

}  // namespace Varkendel
