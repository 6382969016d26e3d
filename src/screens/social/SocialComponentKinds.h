#pragma once

namespace Varkendel {

// The chat and trading windows' component kinds (with the item cards the trade shows); once per
// process.
void RegisterSocialComponentKinds();

}  // namespace Varkendel
