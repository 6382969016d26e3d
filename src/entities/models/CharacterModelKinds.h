#pragma once

namespace Varkendel {

// Registers the character models' components and the animation assets they name (clips, state
// machines), so content can carry them. Call before content loads; repeat calls do nothing.
void RegisterCharacterModelKinds();

}  // namespace Varkendel
