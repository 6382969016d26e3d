#pragma once

namespace Varkendel {

// Registers the storage and campfire windows' kinds (and the item cards' they hold); safe to
// call more than once.
void RegisterStorageComponentKinds();

}  // namespace Varkendel
