#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/Transport.h"

// What the tests of the socket transports share: what an end has seen, polling ends until a
// condition holds (bounded in rounds and in time), and two network managers joining.
namespace Engine::NetTest {

inline constexpr int kMaxPollRounds = 200000;
inline constexpr auto kMaxPollWait = std::chrono::seconds(10);

// What one end of a connection has seen.
struct SeenEvents {
  std::vector<TransportEvent> events;
  std::vector<uint8_t> payload;
  bool Has(TransportEvent::Type type) const { return First(type) != nullptr; }
  const TransportEvent* First(TransportEvent::Type type) const {
    for (const auto& e : events)
      if (e.type == type) return &e;
    return nullptr;
  }
  size_t Count(TransportEvent::Type type, int64_t peer = -1) const {
    size_t n = 0;
    for (const auto& e : events) n += e.type == type && (peer < 0 || e.peer == peer) ? 1 : 0;
    return n;
  }
  std::vector<std::string> Texts(int64_t peer = -1) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.type == TransportEvent::Type::Data && (peer < 0 || e.peer == peer))
        out.emplace_back(payload.begin() + e.offset, payload.begin() + e.offset + e.size);
    return out;
  }
};

// Polls the ends given until `done` holds, bounded in rounds and in time; whether it held.
inline bool PollUntil(const std::vector<std::pair<Transport*, SeenEvents*>>& ends, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + kMaxPollWait;
  for (int i = 0; i < kMaxPollRounds && std::chrono::steady_clock::now() < until; ++i) {
    if (done()) return true;
    for (const auto& [transport, seen] : ends) {
      transport->Flush();
      transport->Poll(seen->events, seen->payload);
    }
  }
  return done();
}

inline std::span<const uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A server manager on a free loopback port and a client joining it, each set up by the caller
// (their TLS settings); both worlds are stepped until the client is connected, bounded.
inline void ExpectManagersJoin(const std::function<void(NetGameManager&)>& setServer,
                               const std::function<void(NetGameManager&)>& setClient) {
  World serverWorld, clientWorld;
  NetGameManager* server = nullptr;
  NetGameManager* client = nullptr;
  {
    World::Scope scope(serverWorld);
    server = GameObject::Create(serverWorld, "Server")->AddComponent<NetGameManager>();
    server->serverBindAddress = "127.0.0.1";
    server->networkPort = 0;
    setServer(*server);
    ASSERT_TRUE(server->StartServer()) << server->LastError();
  }
  ASSERT_NE(server->ServerPort(), 0);
  {
    World::Scope scope(clientWorld);
    client = GameObject::Create(clientWorld, "Client")->AddComponent<NetGameManager>();
    setClient(*client);
    ASSERT_TRUE(client->StartClient("127.0.0.1", server->ServerPort())) << client->LastError();
  }
  EXPECT_TRUE(client->IsClientConnectionSecure());
  const auto until = std::chrono::steady_clock::now() + kMaxPollWait;
  for (int i = 0; i < 20000 && !client->IsClientConnected() && std::chrono::steady_clock::now() < until; ++i) {
    serverWorld.Step(0.016f);
    clientWorld.Step(0.016f);
  }
  EXPECT_TRUE(client->IsClientConnected());
  EXPECT_EQ(server->ConnectionIds().size(), 1u);
}

}  // namespace Engine::NetTest
