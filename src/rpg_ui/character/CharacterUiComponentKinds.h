#pragma once

namespace Varkendel {

// Registers the character windows' components by class name, so templates can carry them and
// list rows can be copied from them. References between objects are not copied: a copied row
// finds its label below itself. Repeat calls do nothing.
void RegisterCharacterUiComponentKinds();

}  // namespace Varkendel
