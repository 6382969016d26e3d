#pragma once

namespace Varkendel::MMO {

// Registers the multi-server windows and the client's kinds by name, once per process.
void RegisterMmoComponentKinds();

}  // namespace Varkendel::MMO
