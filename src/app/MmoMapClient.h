#pragma once

#include "app/HeadlessGameStart.h"

namespace Roadhaven {

// The running game's map connection in the multi-server mode: the session's network manager is a
// MapNetworkManager, whose ready message carries the login identity the lobby got from the central
// server, over TLS (the chosen central server's authorities check the map server's certificate);
// arriving on a map server, or warped to another, loads that map's content scene.
GameAssets::Scripts::Data::HeadlessGameStart::ManagerFactory MmoMapClientFactory();

}  // namespace Roadhaven
