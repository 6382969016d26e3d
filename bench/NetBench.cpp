// Networking: 1,000 small reliable messages per frame over loopback ENet, through the game
// manager against raw ENet carrying the same bytes; and the writer/reader against memcpy of the
// same bytes. The ratios are what matter (target: the manager within 1.5x of raw ENet).
// BM_PackedToPeers: 1k and 10k small messages a frame spread over 10 peers, through the manager
// (which packs a frame's messages per peer) against raw ENet sending a packet a message, both in
// each iteration of the same run: the ratio and the cost per message of each.
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace {

constexpr int kMessages = 1000;
constexpr uint16_t kBenchMessage = 120;
// Used as a count of polling rounds, not of time. A connection or message that never arrives ends
// the wait after this many rounds instead of hanging the benchmark.
constexpr int kMaxRounds = 100000;  // bounds every wait loop

// One game manager in a world of its own, so a server and several clients can run in one process
// and be stepped separately. `manager` is a plain pointer to a component created in `world`, so it
// must not be used after the peer is gone.
struct ManagerPeer {
  Engine::World world;
  Engine::NetGameManager* manager;
  ManagerPeer() {
    Engine::World::Scope scope(world);
    manager = Engine::GameObject::Create(world, "Net")->AddComponent<Engine::NetGameManager>();
    manager->serverBindAddress = "127.0.0.1";
    // Port 0 asks for a free port, which is why clients are given ServerPort() after StartServer
    // and not a constant.
    manager->networkPort = 0;
  }
};

// The manager and the raw ENet benchmarks both build their payload here, so they carry the same
// values: i = 3 writes 3 and 21. The receive handlers read exactly two Int32 back, so a field
// added here has to be read there too.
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
  // Reading both values keeps the decoding in the measured cost. C++ does not fix which of the two
  // reads runs first, which is harmless here because they are only added.
  client.manager->RegisterClientMessage(kBenchMessage, [&](Engine::NetMessage& m) {
    benchmark::DoNotOptimize(m.reader.ReadInt32() + m.reader.ReadInt32());
    ++received;
  });
  client.manager->StartClient("127.0.0.1", server.manager->ServerPort());
  Engine::ConnectionId to = Engine::kNoConnection;
  // Connecting takes replies from both sides, and nothing runs in the background here, so the two
  // worlds are stepped in turn. The id the client reports is then the one the server sends to.
  for (int i = 0; i < kMaxRounds && to == Engine::kNoConnection; ++i) {
    server.world.Step(0.016f);
    client.world.Step(0.016f);
    if (client.manager->IsClientConnected()) to = client.manager->ClientConnectionId();
  }
  if (to == Engine::kNoConnection) {
    state.SkipWithError("no connection");
    return;
  }
  // Both counters run on over all iterations: the first waits until `received` is 1000, the second
  // until it is 2000.
  int64_t expected = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i)
      server.manager->ServerSendMessage(to, kBenchMessage, Engine::Delivery::ReliableOrdered,
                                        [i](Engine::NetWriter& w) { WritePayload(w, i); });
    expected += kMessages;
    // The wait is inside the timed loop, so an iteration covers sending, transport and the
    // handler, not just queueing.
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
  // Binding to port 0 lets the system choose, so the socket has to be asked for the real port
  // before the client can connect to it.
  enet_socket_get_address(server->socket, &bound);
  enet_address_set_host_ip(&bound, "127.0.0.1");
  enet_host_connect(client, &bound, 2, 0);
  ENetPeer* toClient = nullptr;
  bool clientUp = false;
  ENetEvent ev;
  // The server's event supplies the peer to send to, the client's shows that its own side is
  // ready. They arrive in different rounds, so both are awaited. The zero timeout keeps either
  // host from blocking the other on this one thread.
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
      // One writer serves every message. This works because enet_packet_create copies the bytes
      // unless told not to, so the buffer can be overwritten while earlier packets still wait in
      // the queue.
      w.Reset();
      w.WritePackedUInt(kBenchMessage);
      WritePayload(w, i);
      enet_peer_send(toClient, 0, enet_packet_create(w.Data(), w.Length(), ENET_PACKET_FLAG_RELIABLE));
    }
    expected += kMessages;
    // The server is serviced as well although it only sends: that is where it takes in the
    // acknowledgements reliable delivery depends on. The flushes push out queued packets at once
    // rather than at the next service call.
    for (int r = 0; r < kMaxRounds && received < expected; ++r) {
      while (enet_host_service(server, &ev, 0) > 0)
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
      enet_host_flush(server);
      while (enet_host_service(client, &ev, 0) > 0) {
        if (ev.type != ENET_EVENT_TYPE_RECEIVE) continue;
        benchmark::DoNotOptimize(ev.packet->data[0]);
        ++received;
        // A packet handed over by a receive event belongs to the caller, so each one has to be
        // destroyed here.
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

// Raw ENet: one server host and `peers` client hosts on 127.0.0.1, connected.
struct RawEnetPeers {
  ENetHost* server = nullptr;
  std::vector<ENetHost*> clients;
  // Filled in the order the connect events arrive, so toClients[k] need not lead to clients[k].
  // The peers belong to `server` and are freed with it.
  std::vector<ENetPeer*> toClients;
  // Connects every client and returns when both sides have reported all connections or the rounds
  // run out. It reports no failure itself: the caller compares toClients.size() with the number it
  // asked for.
  explicit RawEnetPeers(int peers) {
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    server = enet_host_create(&address, static_cast<size_t>(peers), 2, 0, 0);
    ENetAddress bound{};
    enet_socket_get_address(server->socket, &bound);
    enet_address_set_host_ip(&bound, "127.0.0.1");
    int up = 0;
    for (int i = 0; i < peers; ++i) {
      clients.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
      enet_host_connect(clients.back(), &bound, 2, 0);
    }
    ENetEvent ev;
    for (int r = 0; r < kMaxRounds && (static_cast<int>(toClients.size()) < peers || up < peers); ++r) {
      while (enet_host_service(server, &ev, 0) > 0)
        if (ev.type == ENET_EVENT_TYPE_CONNECT) toClients.push_back(ev.peer);
      for (ENetHost* c : clients)
        while (enet_host_service(c, &ev, 0) > 0)
          if (ev.type == ENET_EVENT_TYPE_CONNECT) ++up;
    }
  }
  ~RawEnetPeers() {
    for (ENetHost* c : clients) enet_host_destroy(c);
    enet_host_destroy(server);
  }
  // The destructor destroys the hosts, so a copy would destroy them a second time.
  RawEnetPeers(const RawEnetPeers&) = delete;
  RawEnetPeers& operator=(const RawEnetPeers&) = delete;
};

// Each iteration runs the manager's batch and then the raw one, so the time the benchmark library
// prints is the sum of both. The separate costs come from `managerTime` and `rawTime` and are
// reported as counters.
void BM_PackedToPeers(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  const int peers = static_cast<int>(state.range(1));
  ManagerPeer server;
  server.manager->maxConnections = peers;
  server.manager->maxWaitingPerAddress = 0;  // every peer comes from 127.0.0.1
  server.manager->maxConnectsPerMinute = 0;
  if (!server.manager->StartServer()) {
    state.SkipWithError("cannot start the server");
    return;
  }
  // Held by pointer so that a growing vector moves only the pointers, while each world and manager
  // stays at its address.
  std::vector<std::unique_ptr<ManagerPeer>> clients;
  int64_t received = 0;
  for (int p = 0; p < peers; ++p) {
    clients.push_back(std::make_unique<ManagerPeer>());
    Engine::World::Scope scope(clients.back()->world);
    // All clients add to the same `received`, so the waits below look at the total over all peers,
    // not at each one.
    clients.back()->manager->RegisterClientMessage(kBenchMessage, [&](Engine::NetMessage& m) {
      benchmark::DoNotOptimize(m.reader.ReadInt32() + m.reader.ReadInt32());
      ++received;
    });
    clients.back()->manager->StartClient("127.0.0.1", server.manager->ServerPort());
  }
  // The server goes first, so clients can pick up in the same round what it has just sent.
  const auto step = [&] {
    server.world.Step(0.016f);
    for (auto& c : clients) c->world.Step(0.016f);
  };
  for (int r = 0; r < kMaxRounds && static_cast<int>(server.manager->ConnectionIds().size()) < peers; ++r) step();
  for (int r = 0; r < 200; ++r) step();  // every ready message in
  const std::vector<Engine::ConnectionId> to = server.manager->ConnectionIds();
  RawEnetPeers raw(peers);
  if (static_cast<int>(to.size()) < peers || static_cast<int>(raw.toClients.size()) < peers) {
    state.SkipWithError("not every peer connected");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration managerTime{}, rawTime{};
  int64_t expected = 0, rawReceived = 0, rawExpected = 0;
  Engine::NetWriter w;
  ENetEvent ev;
  for (auto _ : state) {
    auto start = Clock::now();
    // Messages go round the peers in turn: with 10 peers, message 23 goes to peer 3, and 1000
    // messages give each peer 100.
    for (int i = 0; i < messages; ++i)
      server.manager->ServerSendMessage(to[static_cast<size_t>(i % peers)], kBenchMessage,
                                        Engine::Delivery::ReliableOrdered,
                                        [i](Engine::NetWriter& out) { WritePayload(out, i); });
    expected += messages;
    for (int r = 0; r < kMaxRounds && received < expected; ++r) step();
    // The clock stops only when the whole batch has been handled or the rounds have run out. The
    // raw half is timed the same way, so the two durations cover the same work.
    managerTime += Clock::now() - start;

    start = Clock::now();
    for (int i = 0; i < messages; ++i) {
      w.Reset();
      w.WritePackedUInt(kBenchMessage);
      WritePayload(w, i);
      enet_peer_send(raw.toClients[static_cast<size_t>(i % peers)], 0,
                     enet_packet_create(w.Data(), w.Length(), ENET_PACKET_FLAG_RELIABLE));
    }
    rawExpected += messages;
    for (int r = 0; r < kMaxRounds && rawReceived < rawExpected; ++r) {
      while (enet_host_service(raw.server, &ev, 0) > 0)
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
      enet_host_flush(raw.server);
      for (ENetHost* c : raw.clients) {
        while (enet_host_service(c, &ev, 0) > 0) {
          if (ev.type != ENET_EVENT_TYPE_RECEIVE) continue;
          benchmark::DoNotOptimize(ev.packet->data[0]);
          ++rawReceived;
          enet_packet_destroy(ev.packet);
        }
        enet_host_flush(c);
      }
    }
    rawTime += Clock::now() - start;
  }
  // One check at the end is enough, because the totals are never reset: a message still missing
  // after the last iteration leaves a total short.
  if (received < expected || rawReceived < rawExpected) state.SkipWithError("messages were lost");
  // All messages sent by one side over the run: 50 iterations of 10000 make 500000. Dividing by it
  // makes the 1k and 10k runs comparable.
  const double perMessage = static_cast<double>(state.iterations()) * messages;
  const double managerNs = std::chrono::duration<double, std::nano>(managerTime).count() / perMessage;
  const double rawNs = std::chrono::duration<double, std::nano>(rawTime).count() / perMessage;
  state.counters["packed_ns_per_msg"] = managerNs;
  state.counters["raw_ns_per_msg"] = rawNs;
  // Above 1 the manager is the slower one: 300 ns against 200 ns gives 1.5.
  state.counters["packed_x_raw"] = rawNs > 0 ? managerNs / rawNs : 0;
}
// The arguments are messages per frame, then peers, as range(0) and range(1) read them.
BENCHMARK(BM_PackedToPeers)->Args({1000, 10})->Args({10000, 10})->Unit(benchmark::kMillisecond)->UseRealTime();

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
      // Runs from -2000 to 2095, so negative and positive values are both encoded.
      w.WritePackedInt(i - 2000);
      w.WriteString("roadhave");
    }
    Engine::NetReader r(w.Bytes());
    int64_t sum = 0;
    // The reads must follow the order of the writes above. Adding every field to `sum` keeps the
    // compiler from dropping any of them.
    for (int i = 0; i < kRecords; ++i) {
      sum += r.ReadInt32();
      sum += static_cast<int64_t>(r.ReadFloat());
      sum += r.ReadPackedInt();
      sum += static_cast<int64_t>(r.ReadString().size());
    }
    benchmark::DoNotOptimize(sum);
    bytes = w.Length();
  }
  // Doubled because each byte is written once and read once; the memcpy baseline doubles for its
  // two copies, so the two rates compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes) * 2);
}
BENCHMARK(BM_WriterReader)->Unit(benchmark::kMicrosecond);

// The same number of bytes copied in and out.
void BM_MemcpyBaseline(benchmark::State& state) {
  // These records have to stay the same as those in BM_WriterReader, or the baseline would copy a
  // different number of bytes.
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
    // A barrier between the copies, against the compiler merging them into a single one from `a`
    // to `c`.
    benchmark::ClobberMemory();
    std::memcpy(c.data(), b.data(), n);
    benchmark::DoNotOptimize(c.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n) * 2);
}
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
