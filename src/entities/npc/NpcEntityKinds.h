#pragma once

namespace Varkendel {

// Registers the NPC entity and its quest indicator as components content can carry. Call before
// content loads; repeat calls do nothing.
void RegisterNpcEntityKinds();

}  // namespace Varkendel
