#pragma once

namespace Varkendel {

// Registers the lobby's windows, rows, selection managers and its small views by class name, so
// templates and scenes can carry them. Repeat calls do nothing.
void RegisterLobbyComponentKinds();

}  // namespace Varkendel
