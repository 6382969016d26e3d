#pragma once

namespace Varkendel {

// Registers the window kit's components by class name with their authored fields (wrappers,
// registers, the pooled list, the dialogs and their service, the screen history and the small
// interface components), so templates can carry them. Repeat calls do nothing.
void RegisterKitComponentKinds();

}  // namespace Varkendel
