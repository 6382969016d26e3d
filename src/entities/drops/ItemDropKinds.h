#pragma once

namespace Varkendel {

// Registers the item drop as a component content can carry. Call before content loads; repeat
// calls do nothing.
void RegisterItemDropKinds();

}  // namespace Varkendel
