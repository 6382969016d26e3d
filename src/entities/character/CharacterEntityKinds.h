#pragma once

namespace Varkendel {

// Registers the live character and the hit boxes as components content can carry. Call before
// content loads; repeat calls do nothing.
void RegisterCharacterEntityKinds();

}  // namespace Varkendel
