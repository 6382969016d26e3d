// Networking: 1,000 small reliable messages per frame over loopback ENet, through the game
// manager against raw ENet carrying the same bytes; and the writer/reader against memcpy of the
// same bytes. The ratios are what matter (target: the manager within 1.5x of raw ENet).
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace {

constexpr int kMessages = 1000;
constexpr uint16_t kBenchMessage = 120;
constexpr int kMaxRounds = 100000;  // bounds every wait loop

struct ManagerPeer {
  Engine::World world;
  Engine::NetGameManager* manager;
  ManagerPeer() {
    Engine::World::Scope scope(world);
    manager = Engine::GameObject::Create(world, "Net")->AddComponent<Engine::NetGameManager>();
    manager->serverBindAddress = "127.0.0.1";
    manager->networkPort = 0;
  }
};

void WritePayload(Engine::NetWriter& w, int i) {
  w.WriteInt32(i);
  w.WriteInt32(i * 7);
}

void BM_ManagerReliable(benchmark::State& state) {
  ManagerPeer server, client;
  if (!server.manager->StartServer()) {
    state.SkipWithError("cannot start the server");
    return;
  }
  int64_t received = 0;
  client.manager->RegisterClientMessage(kBenchMessage, [&](Engine::NetMessage& m) {
    benchmark::DoNotOptimize(m.reader.ReadInt32() + m.reader.ReadInt32());
    ++received;
  });
  client.manager->StartClient("127.0.0.1", server.manager->ServerPort());
  Engine::ConnectionId to = Engine::kNoConnection;
  for (int i = 0; i < kMaxRounds && to == Engine::kNoConnection; ++i) {
    server.world.Step(0.016f);
    client.world.Step(0.016f);
    if (client.manager->IsClientConnected()) to = client.manager->ClientConnectionId();
  }
  if (to == Engine::kNoConnection) {
    state.SkipWithError("no connection");
    return;
  }
  int64_t expected = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i)
      server.manager->ServerSendMessage(to, kBenchMessage, Engine::Delivery::ReliableOrdered,
                                        [i](Engine::NetWriter& w) { WritePayload(w, i); });
    expected += kMessages;
    for (int r = 0; r < kMaxRounds && received < expected; ++r) {
      server.world.Step(0.016f);
      client.world.Step(0.016f);
    }
  }
  state.counters["msgs_per_s"] = benchmark::Counter(static_cast<double>(received), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ManagerReliable)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same frames (packed id, then the payload) over two bare ENet hosts.
void BM_RawEnetReliable(benchmark::State& state) {
  enet_initialize();
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = 0;
  ENetHost* server = enet_host_create(&address, 2, 2, 0, 0);
  ENetHost* client = enet_host_create(nullptr, 1, 2, 0, 0);
  ENetAddress bound{};
  enet_socket_get_address(server->socket, &bound);
  enet_address_set_host_ip(&bound, "127.0.0.1");
  enet_host_connect(client, &bound, 2, 0);
  ENetPeer* toClient = nullptr;
  bool clientUp = false;
  ENetEvent ev;
  for (int i = 0; i < kMaxRounds && !(toClient && clientUp); ++i) {
    while (enet_host_service(server, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_CONNECT) toClient = ev.peer;
    while (enet_host_service(client, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_CONNECT) clientUp = true;
  }
  if (!toClient || !clientUp) {
    state.SkipWithError("no connection");
    return;
  }
  Engine::NetWriter w;
  int64_t received = 0, expected = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) {
      w.Reset();
      w.WritePackedUInt(kBenchMessage);
      WritePayload(w, i);
      enet_peer_send(toClient, 0, enet_packet_create(w.Data(), w.Length(), ENET_PACKET_FLAG_RELIABLE));
    }
    expected += kMessages;
    for (int r = 0; r < kMaxRounds && received < expected; ++r) {
      while (enet_host_service(server, &ev, 0) > 0)
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
      enet_host_flush(server);
      while (enet_host_service(client, &ev, 0) > 0) {
        if (ev.type != ENET_EVENT_TYPE_RECEIVE) continue;
        benchmark::DoNotOptimize(ev.packet->data[0]);
        ++received;
        enet_packet_destroy(ev.packet);
      }
      enet_host_flush(client);
    }
  }
  state.counters["msgs_per_s"] = benchmark::Counter(static_cast<double>(received), benchmark::Counter::kIsRate);
  enet_host_destroy(client);
  enet_host_destroy(server);
}
BENCHMARK(BM_RawEnetReliable)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A message-sized record mix, written and read back.
constexpr int kRecords = 4096;

void BM_WriterReader(benchmark::State& state) {
  Engine::NetWriter w;
  size_t bytes = 0;
  for (auto _ : state) {
    w.Reset();
    for (int i = 0; i < kRecords; ++i) {
      w.WriteInt32(i);
      w.WriteFloat(static_cast<float>(i) * 0.5f);
      w.WritePackedInt(i - 2000);
      w.WriteString("roadhave");
    }
    Engine::NetReader r(w.Bytes());
    int64_t sum = 0;
    for (int i = 0; i < kRecords; ++i) {
      sum += r.ReadInt32();
      sum += static_cast<int64_t>(r.ReadFloat());
      sum += r.ReadPackedInt();
      sum += static_cast<int64_t>(r.ReadString().size());
    }
    benchmark::DoNotOptimize(sum);
    bytes = w.Length();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes) * 2);
}
BENCHMARK(BM_WriterReader)->Unit(benchmark::kMicrosecond);

// The same number of bytes copied in and out.
void BM_MemcpyBaseline(benchmark::State& state) {
  Engine::NetWriter sample;
  for (int i = 0; i < kRecords; ++i) {
    sample.WriteInt32(i);
    sample.WriteFloat(static_cast<float>(i) * 0.5f);
    sample.WritePackedInt(i - 2000);
    sample.WriteString("roadhave");
  }
  const size_t n = sample.Length();
  std::vector<uint8_t> a(sample.Data(), sample.Data() + n), b(n), c(n);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::ClobberMemory();
    std::memcpy(c.data(), b.data(), n);
    benchmark::DoNotOptimize(c.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n) * 2);
}
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
