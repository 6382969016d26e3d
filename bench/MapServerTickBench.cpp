// One map server's tick with its players on the network: the map tick's world (MapTickWorld: players,
// 2,000 aggressive monsters searching and chasing, their activity and combat upkeep) with interest
// by distance (every entity carries the grid's visibility checker, the host the grid manager: a
// client receives what lies within 10 units of its player) and every player owned by a scripted
// client over loopback that sends its movement each frame, at 10, 100 and 1,000 players. Each size
// runs against the same entities stepped with no network (the players moved directly, nobody
// remote to send to), in the same run.
//
// Timed: the processor time of the map server's frame (`World::Step`: the clients' movement
// messages read and applied, the entities' updates, the sends to every client). The clients' own
// work (writing their movement, reading what arrives) runs outside the timing. Printed: the
// networked tick's ratio to the bare one, the growth of the networked cost per entity from 10 to
// 1,000 players, and the tick in milliseconds beside the 33 ms of a 30 Hz frame.
//
// The map server here is the map tick world's host, the engine's game manager as MapTickBench runs
// it; the dedicated map server's manager (MapNetworkManager) replaces it in MapTickWorld's host
// peer once it is there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "MapTickWorld.h"
#include "engine/net/NetMessageIds.h"
#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"
#include "support/FakeNetworkAssets.h"
#include "support/RawNetPeer.h"

namespace {

using Engine::TestSupport::RawNetPeer;
using MapTickWorld::MapWorld;

constexpr int kMonsters = 2000;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;
// The scripted clients' movement message: the bench's own id, clear of the engine's and the game's.
constexpr uint16_t kScriptedMove = 200;

// Interest by distance, as a map server runs it: a checker on every entity, the grid on the host.
void AddInterest(MonsterTest::MonsterWorlds& w) {
  w.configureMonster = [](MonsterTest::MonsterCharacterEntity& monster) {
    monster.GetGameObject().AddComponent<Porvane::GridVisibleChecker>()->range = 10;
  };
  w.configurePlayer = [](MonsterTest::BasePlayerCharacterEntity& player) {
    player.GetGameObject().AddComponent<Porvane::GridVisibleChecker>()->range = 10;
  };
  Engine::World::Scope scope(w.worlds.host.world);
  Engine::GameObject& managerObject = w.worlds.host.manager->GetGameObject();
  managerObject.AddComponent<TestSupport::FakeNetworkAssets>()->InitializeOnServerStart(*w.worlds.host.manager);
  managerObject.AddComponent<Porvane::GridManager>();
}

// The players' clients: each a raw peer over loopback that joined as a real client would
// (welcome, then ready) and owns one player.
struct ScriptedClients {
  std::vector<std::unique_ptr<RawNetPeer>> peers;
  std::vector<Engine::ConnectionId> connections;  // as the map server numbers them
  std::unordered_map<Engine::ConnectionId, size_t> indexOf;

  std::vector<Engine::ConnectionId> Join(MonsterTest::MonsterWorlds& w, int count) {
    Engine::NetGameManager& server = *w.worlds.host.manager;
    server.maxConnections = count + 8;
    server.waitingRoomSlots = count + 8;
    server.maxWaitingPerAddress = 0;
    server.maxConnectsPerMinute = 0;
    for (int i = 0; i < count; ++i) {
      const std::vector<Engine::ConnectionId> before = server.ConnectionIds();
      auto peer = Engine::TestSupport::RawClientOverLoopback(server);
      if (!peer) return {};
      Engine::ConnectionId joined = Engine::kNoConnection;
      for (int frame = 0; frame < 60 && joined == Engine::kNoConnection; ++frame) {
        w.worlds.host.world.Step(MapTickWorld::kFrame);
        peer->Poll();
        if (!peer->Find(Engine::NetMessageIds::kWelcome)) continue;
        for (Engine::ConnectionId c : server.ConnectionIds())
          if (std::find(before.begin(), before.end(), c) == before.end()) joined = c;
      }
      if (joined == Engine::kNoConnection) return {};
      peer->Send(Engine::NetMessageIds::kClientReady,
                 [](Engine::NetWriter& writer) { writer.WritePackedUInt(Engine::NetMessageIds::kProtocolVersion); });
      for (int frame = 0; frame < 60 && !server.IsReady(joined); ++frame)
        w.worlds.host.world.Step(MapTickWorld::kFrame);
      if (!server.IsReady(joined)) return {};
      peer->messages.clear();
      indexOf[joined] = peers.size();
      connections.push_back(joined);
      peers.push_back(std::move(peer));
    }
    return connections;
  }

  // Every client sends where its player walks this frame: the small circle round its home.
  void SendMovement(const MapWorld& map) {
    const float angle = static_cast<float>(map.frame + 1) * 0.05f;
    for (size_t i = 0; i < peers.size(); ++i) {
      const Engine::Vector3 at = map.playerHomes[i] + Engine::Vector3{std::cos(angle + static_cast<float>(i)), 0,
                                                                      std::sin(angle + static_cast<float>(i))};
      peers[i]->Send(kScriptedMove, [&](Engine::NetWriter& writer) {
        writer.WriteFloat(at.x);
        writer.WriteFloat(at.z);
      });
    }
  }
  // Reads what arrived and lets it go, as a client's frame would.
  size_t Drain() {
    size_t received = 0;
    for (auto& peer : peers) {
      peer->Poll();
      received += peer->messages.size();
      peer->messages.clear();
    }
    return received;
  }
};

// A map server with `players` players and the bench's monsters, networked or bare.
struct MapServer {
  ScriptedClients clients;
  std::unique_ptr<MapWorld> map;
  bool networked;

  MapServer(int players, bool withNetwork) : networked(withNetwork) {
    MapWorld::JoinOwners join;
    if (networked) join = [this, players](MonsterTest::MonsterWorlds& w) { return clients.Join(w, players); };
    map = std::make_unique<MapWorld>(players, kMonsters, false, join, AddInterest);
    if (!map->ready || (networked && clients.peers.size() != static_cast<size_t>(players))) return;
    if (networked) {
      // The server moves a player where its own client says, and only that one.
      Engine::NetGameManager& server = *map->w.worlds.host.manager;
      server.RegisterServerMessage(kScriptedMove, [this](Engine::NetMessage& message) {
        const auto found = clients.indexOf.find(message.connection);
        if (found == clients.indexOf.end()) return;
        const float x = message.reader.ReadFloat();
        const float z = message.reader.ReadFloat();
        map->players[found->second]->GetTransform().SetPosition({x, 0, z});
      });
    }
    // Settle: every spawn delivered and read before the timing starts.
    for (int i = 0; i < 30; ++i) Tick();
    ready = true;
  }

  double Tick() {
    if (!networked) return map->TimedTick();
    const double ns = map->TimedTick([this] { clients.SendMovement(*map); });
    received += clients.Drain();
    return ns;
  }

  bool ready = false;
  size_t received = 0;  // messages the clients read, for the printout
};

// Nanoseconds per tick by players and network, for the ratios.
std::map<std::pair<int, bool>, double> tickNs;

void BM_MapServerTick(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const bool networked = state.range(1) != 0;
  MapServer server(players, networked);
  if (!server.ready) {
    state.SkipWithError("the map server did not come up");
    return;
  }
  const double ns = MapTickWorld::TimeTicks(state, [&] { return server.Tick(); });
  const int entities = players + kMonsters;
  tickNs[{players, networked}] = ns;
  state.counters["ms_per_tick"] = ns * 1e-6;
  state.counters["ns_per_entity"] = ns / entities;
  state.counters["frame_budget_ms"] = kFrameBudgetMs;
  if (!networked) return;
  state.counters["messages_per_client_tick"] =
      static_cast<double>(server.received) /
      (static_cast<double>(players) * static_cast<double>(state.iterations() + 30));
  const auto bare = tickNs.find({players, false});
  if (bare != tickNs.end() && bare->second > 0) state.counters["ratio_to_bare"] = ns / bare->second;
  const auto smallest = tickNs.find({10, true});
  if (players > 10 && smallest != tickNs.end() && smallest->second > 0)
    state.counters["per_entity_growth_from_10"] = (ns / entities) / (smallest->second / (10 + kMonsters));
}
BENCHMARK(BM_MapServerTick)
    ->ArgNames({"players", "networked"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The largest: fewer ticks, so a run stays within minutes.
BENCHMARK(BM_MapServerTick)
    ->ArgNames({"players", "networked"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
