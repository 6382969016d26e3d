#pragma once

// Joining a client world to a host world over an in-process transport pair, for every kit of
// host-plus-client worlds.

#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "support/TestClock.h"

namespace TestSupport {

// The remote client's connection as the host numbers it (kNoConnection before it is ready).
inline Engine::ConnectionId ReadyRemoteClient(const Engine::NetGameManager& host) {
  for (Engine::ConnectionId c : host.ConnectionIds())
    if (c != host.ClientConnectionId() && host.IsReady(c)) return c;
  return Engine::kNoConnection;
}

// Starts the host as an offline host, joins the client and steps the clock until the host counts
// it ready. Called on the managers' own types: a game manager hides the start calls with its own,
// which set it up first.
template <class Manager>
bool JoinOverLoopback(Engine::World& hostWorld, Manager& host, Engine::World& clientWorld, Manager& client,
                      TestClock& clock) {
  {
    Engine::World::Scope scope(hostWorld);
    if (!host.StartOfflineHost()) return false;
  }
  auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
  if (!host.AddServerTransport(std::move(serverEnd))) return false;
  {
    Engine::World::Scope scope(clientWorld);
    if (!client.StartClient(std::move(clientEnd))) return false;
  }
  return clock.StepUntil([&] { return ReadyRemoteClient(host) != Engine::kNoConnection; });
}

}  // namespace TestSupport
