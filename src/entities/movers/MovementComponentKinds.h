#pragma once

namespace Varkendel {

// Registers the movers, their posture adjustments and the obstacle detector by class name (and
// the physics and transform-sync parts they put on a character, when nothing registered them
// yet), so templates can carry them. Call before content loads; repeat calls do nothing.
void RegisterMovementComponentKinds();

}  // namespace Varkendel
