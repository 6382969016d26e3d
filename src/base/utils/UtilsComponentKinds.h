#pragma once

namespace Varkendel {

// Registers the general-purpose scene components by class name, so templates and scenes can
// carry them. Call before content loads; repeat calls do nothing.
void RegisterUtilsComponentKinds();

}  // namespace Varkendel
