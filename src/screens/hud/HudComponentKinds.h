#pragma once

namespace Varkendel {

// Registers the gameplay HUD's components by class name with their authored fields, so the
// HUD templates can carry them. Repeat calls do nothing.
void RegisterHudComponentKinds();

}  // namespace Varkendel
