#pragma once

namespace Varkendel::MMO {

// Registers the multi-server client's content kinds: the offered central servers
// (MmoNetworkSetting), the client instance and the central-server manager. Once per process.
void RegisterMmoClientKinds();

}  // namespace Varkendel::MMO
