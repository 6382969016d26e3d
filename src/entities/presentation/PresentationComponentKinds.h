#pragma once

namespace Varkendel {

// Registers the character presentation helpers and sensors by class name, so templates can carry
// them. Call before content loads; repeat calls do nothing.
void RegisterPresentationComponentKinds();

}  // namespace Varkendel
