#pragma once

namespace Varkendel {

// Registers the control subsystem's scene components by class name, so templates and scenes can
// carry them. Call before content loads; repeat calls do nothing.
void RegisterControlComponentKinds();

}  // namespace Varkendel
