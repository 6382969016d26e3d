#pragma once

namespace Varkendel {

// Registers the model base's scene components by class name, so templates and scenes can carry
// them and copies keep their fields. Call before content loads; repeat calls do nothing.
void RegisterModelComponentKinds();

}  // namespace Varkendel
