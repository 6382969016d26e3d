#pragma once

namespace Varkendel {

// Registers the skill and recipe windows' components by class name with their authored fields
// (the skill card and its requirement, the skill window, the recipe list). Repeat calls do
// nothing.
void RegisterSkillsComponentKinds();

}  // namespace Varkendel
