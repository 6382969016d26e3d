#pragma once

namespace Varkendel {

// Registers the character windows' components by class name with their authored fields, so
// templates can carry them and list rows copied from a template refer to their own objects.
// Repeat calls do nothing.
void RegisterCharacterUiComponentKinds();

}  // namespace Varkendel
