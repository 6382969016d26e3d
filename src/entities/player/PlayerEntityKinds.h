#pragma once

namespace Varkendel {

// Registers the player character entities as components content can carry. Call before content
// loads; repeat calls do nothing.
void RegisterPlayerEntityKinds();

}  // namespace Varkendel
