#pragma once

namespace Varkendel {

// Registers the cash shop's and the gold banks' components by class name with their authored
// fields, so templates can carry them. Repeat calls do nothing.
void RegisterShopComponentKinds();

}  // namespace Varkendel
