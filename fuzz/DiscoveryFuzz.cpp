// LAN discovery datagrams, sent for real over UDP on 127.0.0.1: to a discovery client as a host's
// answer (first byte even) or to a discovery server as a probe (odd), with the rest of the input
// as the datagram; then one poll of each reads what came.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetworkDiscovery.h"

namespace {

struct DiscoveryPair {
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::NetworkDiscovery* server = nullptr;
  Engine::NetworkDiscovery* client = nullptr;
  int peer = -1;  // stands in for the other side of both
  sockaddr_in serverAddress{};
  sockaddr_in clientAddress{};

  DiscoveryPair() {
    Fuzz::QuietLog();
    peer = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(any);
    if (peer < 0 || ::bind(peer, reinterpret_cast<sockaddr*>(&any), len) != 0 ||
        ::getsockname(peer, reinterpret_cast<sockaddr*>(&any), &len) != 0)
      std::abort();
    server = Engine::GameObject::Create(world, "Server")->AddComponent<Engine::NetworkDiscovery>();
    server->serverBindAddress = "127.0.0.1";
    server->discoveryPort = 0;
    server->answerText = R"({"id":"c1","characterName":"Ann","level":3})";
    if (!server->StartServer()) std::abort();
    serverAddress = any;
    serverAddress.sin_port = htons(server->ServerPort());

    // The client's first probe goes to our socket, which learns the client's address from it.
    client = Engine::GameObject::Create(world, "Client")->AddComponent<Engine::NetworkDiscovery>();
    client->clientBindAddress = "127.0.0.1";
    client->probeAddress = "127.0.0.1";
    client->discoveryPort = ntohs(any.sin_port);
    client->probeInterval = 1e9f;  // no further probes: the world is never stepped
    if (!client->StartClient()) std::abort();
    uint8_t probe[16];
    socklen_t from = sizeof(clientAddress);
    if (::recvfrom(peer, probe, sizeof(probe), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&clientAddress), &from) != 2)
      std::abort();
  }
  void Drain() {
    uint8_t buf[4096];
    while (::recv(peer, buf, sizeof(buf), MSG_DONTWAIT) >= 0) {
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static DiscoveryPair pair;
  if (size < 1) return 0;
  const sockaddr_in& to = data[0] % 2 == 0 ? pair.clientAddress : pair.serverAddress;
  // Loopback delivers before sendto returns, so the poll right after sees the datagram.
  if (::sendto(pair.peer, data + 1, size - 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) < 0) return 0;
  pair.server->Poll();
  pair.client->Poll();
  pair.Drain();
  return 0;
}
