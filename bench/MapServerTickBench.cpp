// One map server's tick with its players on the network: the map tick's world (MapTickWorld: players,
// 2,000 aggressive monsters searching and chasing, their activity and combat upkeep) served by a
// real MapNetworkManager as the map server role makes and wires it (MapManagerFactory: TLS for its
// listener, the registration at the central server, the admission of WireAdmission, the chat
// link), at 10, 100 and 1,000 players. The central server is the real one in process
// (RealCentralWorld): every player signs up, logs in, creates and selects its character there, and
// the map server spawns it only once the central server confirmed the identity its client's ready
// message carries. Each player's client is a scripted raw peer that joined as a client does
// (welcome, then the ready message with its identity) and sends its movement each frame; it is
// joined over the engine transport's in-process pair, so the bench's process holds no thousand
// sockets (the bytes go through the same packing, dispatch and sends as a TLS connection's, less
// the encryption). The one stand-in: the character spawn routine, which the game fills from the
// content's records, gives each confirmed player the map tick world's fighter. Interest is by
// distance (every entity carries the grid's visibility checker, the manager the grid: a client
// receives what lies within 10 units of its player).
//
// Each size runs against the same entities stepped with no network (the engine's game manager,
// the players moved directly, nobody remote to send to), in the same run.
//
// Timed: the processor time of the map server's frame (`World::Step`: the clients' movement
// messages read and applied, the entities' updates, the sends to every client). The clients' own
// work (writing their movement, reading what arrives) and the central server run outside the
// timing. Printed: the networked tick's ratio to the bare one, the growth of the networked cost
// per entity from 10 to 1,000 players, and the tick in milliseconds beside the 33 ms of a 30 Hz
// frame.
//
// 300 ticks are timed (100 at 1,000 players): the first 60 or so are the monsters' approach, the
// rest their fight with the players near them. The bare world's players are its host's own
// client's, so the monsters within 10 units of a player count as observed and fight as a remote
// client's view makes them fight in the networked world; nothing is sent to a host's own client.
//
// Printed too: the monsters acting at the last tick (observed by some player; the others skip
// their activity), the cost per acting entity (players and acting monsters) and its growth from 10
// players. That growth is the bench's measure of how the tick scales: the world keeps its 2,000
// monsters at every size, so the share of them that acts grows with the players (182 at 10, 1,664
// at 100, all at 1,000), and the cost per entity of the whole world grows with that share, not with
// the work an entity costs. The small end's figure holds the idle monsters' own upkeep too.
//
// Release, one core (`taskset`), three runs at a load of 8-12 (networked tick, ratio to bare): 10
// players 2.0-3.3 ms, 1.02-2.55x; 100 players 8.7-11.3 ms, 0.76-1.26x; 1,000 players 17.4-24.2 ms,
// 1.32-1.96x. The networked cost per entity grows 3.6-7.7 times from 10 to 1,000 players, the bare
// world's 4.6-6.9 times. That growth is the share of monsters that act: 182 of the 2,000 act at 10
// players, 1,664 at 100, all at 1,000. A fit of the bare ticks of the three sizes gives about 4.1 us
// an acting entity and 0.24 us an idle monster, which predicts a growth of 6.7 times; per acting
// entity the bare cost falls from 5.1-6.9 us at 10 players to 3.3-4.3 us at 1,000.
//
// The heap lies on the system's 2 MiB pages, as the map server's does (MapTickWorld:
// Engine::UseLargePageHeap; ROADHAVEN_HEAP_PAGES=small for 4 KiB pages), and a character's query
// buffers grow as its queries fill them instead of holding 512 entries from the start. Three runs
// after these (before them beside it, load 9-31): 10 players 1.1-2.2 ms networked (1.6-2.1), 1.30-1.55
// times bare; 100 players 6.1-10.1 ms (6.5-8.2), 0.99-1.13 times; 1,000 players 10.6-12.1 ms
// (15.2-20.8), 1.04-1.32 times. The networked cost per entity grows 3.6-6.6 times from 10 to 1,000
// players (6.2-8.9 before), the bare world's 5.3-7.4 (6.8-10.5); per acting entity the bare cost
// is 4.4-7.5 us at 10 players and 3.1-3.8 us at 1,000.
//
// Six runs at a load of 0.4-3, three of them after a character's stat cache and its overlaps'
// hit boxes were reached without look-ups (networked tick, ratio to bare, growth per acting entity
// from 10 players): 10 players 0.88-1.47 ms, 1.22-1.63x; 100 players 3.2-7.0 ms, 0.85-1.17x,
// 0.34-0.56x; 1,000 players 7.3-12.3 ms, 1.14-1.57x, 0.45-0.76x (the bare world's 0.47-0.70x). The
// growth per entity of the whole world, for comparison: 3.0-4.9 times at 100 players, 4.7-8.0 at
// 1,000. Beside main's build, alternating on one core, the 100-player tick was no slower after.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "MapTickWorld.h"
#include "app/MapServerRole.h"
#include "engine/core/Log.h"
#include "engine/net/NetMessageIds.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/GameNetworkState.h"
#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"
#include "net/lan/IPlayerSpawnRoutines.h"
#include "support/FakeNetworkAssets.h"
#include "support/RawNetPeer.h"
#include "support/RealCentralPlayer.h"
#include "support/RealCentralWorld.h"

namespace {

using Engine::TestSupport::RawNetPeer;
using MapTickWorld::MapWorld;
using Varkendel::MMO::MapNetworkManager;

constexpr int kMonsters = 2000;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;
// The scripted clients' movement message: the bench's own id, clear of the engine's and the game's.
constexpr uint16_t kScriptedMove = 200;
constexpr int kMaxFrames = 600;  // bounds every wait

// Every entity carries the grid's visibility checker.
void AddCheckers(MonsterTest::MonsterWorlds& w) {
  w.configureMonster = [](MonsterTest::MonsterCharacterEntity& monster) {
    monster.GetGameObject().AddComponent<Porvane::GridVisibleChecker>()->range = 10;
  };
  w.configurePlayer = [](MonsterTest::BasePlayerCharacterEntity& player) {
    player.GetGameObject().AddComponent<Porvane::GridVisibleChecker>()->range = 10;
  };
}

// The bare world's interest: the checkers, the grid on the engine's manager and its template
// registry's stand-in (a map server's manager has both of its own).
void AddBareInterest(MonsterTest::MonsterWorlds& w) {
  AddCheckers(w);
  Engine::World::Scope scope(w.worlds.host.world);
  Engine::GameObject& managerObject = w.worlds.host.manager->GetGameObject();
  managerObject.AddComponent<TestSupport::FakeNetworkAssets>()->InitializeOnServerStart(*w.worlds.host.manager);
  managerObject.AddComponent<Porvane::GridManager>();
}

// The character spawn routine's stand-in: the confirmed players, in order, each to be given the
// map tick world's fighter.
class ConfirmedPlayers : public GameAssets::Scripts::Avatar::LanGame::Networking::IPlayerSpawnRoutines {
 public:
  std::vector<Engine::ConnectionId> confirmed;
  void SpawnPlayerCharacter(Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData>) override {
    confirmed.push_back(connection);
  }
  void SpawnPlayerVehicle() override {}
};

// The real central server and the map server role's settings against it.
struct Deployment {
  TestSupport::RealCentralWorld central;
  Roadhaven::MapServerRoleSettings settings;

  bool Start(int players) {
    // Every player logs in from this one address.
    central.settings.accounts.limiter.maxAttempts = players + 8;
    if (!central.Start()) return false;
    // Every player signs up from this one address within the minute.
    central.server->maxConnectsPerMinute = 0;
    central.server->maxWaitingPerAddress = 0;
    settings.mapId = "Meadow";  // the central server's start map: every new character is selected for it
    settings.port = 0;
    settings.bindAddress = "127.0.0.1";
    settings.maxConnections = players + 8;
    settings.certificateFile = central.certificates.server.certificateFile;
    settings.privateKeyFile = central.certificates.server.keyFile;
    settings.centralAuthorityFile = central.certificates.authorityFile;
    settings.centralPort = central.Port();
    settings.registerSecret = TestSupport::RealCentralWorld::kSecret;
    return Roadhaven::MapServerSettingsProblem(settings).empty();
  }
  void StepCentral() {
    Engine::World::Scope scope(central.world);
    central.world.Step(MapTickWorld::kFrame);
  }
};

// The players' clients: each a raw peer that joined as a real client would (welcome, then the
// ready message with the identity the central server gave it) and owns one player.
struct ScriptedClients {
  std::vector<std::unique_ptr<RawNetPeer>> peers;
  std::unordered_map<Engine::ConnectionId, size_t> indexOf;

  // Signs every player up at the central server, joins its client to the map server and waits
  // for the central server's confirmation; the owners in order (empty when one did not come).
  std::vector<Engine::ConnectionId> Join(MonsterTest::MonsterWorlds& w, Deployment& deployment,
                                         ConfirmedPlayers& spawns, int count) {
    auto& server = static_cast<MapNetworkManager&>(*w.worlds.host.manager);
    Engine::World& host = w.worlds.host.world;
    Engine::World* playerWorld = nullptr;
    const auto step = [&] {
      host.Step(MapTickWorld::kFrame);
      deployment.StepCentral();
      if (playerWorld) {
        Engine::World::Scope scope(*playerWorld);
        playerWorld->Step(MapTickWorld::kFrame);
      }
    };
    for (int frame = 0; frame < kMaxFrames && !server.CentralRegister()->IsRegisteredToCentralServer(); ++frame) step();
    if (!server.CentralRegister()->IsRegisteredToCentralServer()) return {};
    std::vector<Engine::ConnectionId> owners;
    for (int i = 0; i < count; ++i) {
      TestSupport::RealCentralPlayer account(deployment.central, step);
      playerWorld = &account.world;
      const std::string name = "p" + std::to_string(i);
      if (!account.SignUpWith(name, "P" + std::to_string(i)) || account.Select() != Engine::AckResponseCode::Success)
        return {};
      account.Disconnect();
      step();
      playerWorld = nullptr;
      const Varkendel::MMO::MapLoginIdentity identity{account.userId, account.accessToken, account.characterId};

      auto peer = Engine::TestSupport::RawClientOverLoopback(server);
      if (!peer) return {};
      const size_t before = spawns.confirmed.size();
      bool readySent = false;
      for (int frame = 0; frame < kMaxFrames && spawns.confirmed.size() == before; ++frame) {
        step();
        peer->Poll();
        if (readySent || !peer->Find(Engine::NetMessageIds::kWelcome)) continue;
        peer->Send(Engine::NetMessageIds::kClientReady, [&](Engine::NetWriter& writer) {
          writer.WritePackedUInt(Engine::NetMessageIds::kProtocolVersion);
          identity.Serialize(writer);
        });
        readySent = true;
      }
      if (spawns.confirmed.size() == before) return {};
      peer->messages.clear();
      indexOf[spawns.confirmed.back()] = peers.size();
      owners.push_back(spawns.confirmed.back());
      peers.push_back(std::move(peer));
    }
    return owners;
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
  std::unique_ptr<Deployment> deployment;
  ConfirmedPlayers spawns;
  ScriptedClients clients;
  std::unique_ptr<MapWorld> map;
  bool networked;

  MapServer(int players, bool withNetwork) : networked(withNetwork) {
    if (!networked) {
      // Every player is the host's own client's: its view is the union of the players' views, so
      // the monsters a remote client would see count as observed and fight as they do networked,
      // while nothing is sent (the host's own client shares the objects).
      const MapWorld::JoinOwners ownedByTheHost = [players](MonsterTest::MonsterWorlds& w) {
        return std::vector<Engine::ConnectionId>(static_cast<size_t>(players), w.worlds.HostOwnConnection());
      };
      map = std::make_unique<MapWorld>(players, kMonsters, false, ownedByTheHost, AddBareInterest);
      if (!map->ready) return;
    } else if (!StartNetworked(players)) {
      return;
    }
    // Settle: every spawn delivered and read before the timing starts.
    for (int i = 0; i < 30; ++i) Tick();
    ready = true;
  }

  bool StartNetworked(int players) {
    deployment = std::make_unique<Deployment>();
    if (!deployment->Start(players)) return false;
    const auto makeManager = Roadhaven::MapManagerFactory(deployment->settings);
    const TestSupport::GamePeer::ManagerFactory makeHost = [&](Engine::World& world) -> Engine::NetGameManager* {
      auto* manager = static_cast<MapNetworkManager*>(makeManager(world));
      manager->networkPort = deployment->settings.port;
      manager->serverBindAddress = deployment->settings.bindAddress;
      manager->maxConnections = deployment->settings.maxConnections;
      manager->waitingRoomSlots = players + 8;
      manager->maxWaitingPerAddress = 0;
      manager->maxConnectsPerMinute = 0;
      world.RegisterSingle<GameAssets::Scripts::Avatar::LanGame::Networking::IPlayerSpawnRoutines>(&spawns);
      return manager;
    };
    const MapWorld::Start startDedicated = [](MonsterTest::MonsterWorlds& w) {
      w.map.SetName("Meadow");
      return w.StartDedicated([&w](Engine::NetGameManager& manager) {
        if (!static_cast<MapNetworkManager&>(manager).StartServer()) return false;
        // The map the server plays, as its scene would set it: the one it registers as.
        Varkendel::GameNetworkState::Of(w.worlds.host.world).currentMapInfo = &w.map;
        return true;
      });
    };
    const MapWorld::JoinOwners join = [this, players](MonsterTest::MonsterWorlds& w) {
      return clients.Join(w, *deployment, spawns, players);
    };
    map = std::make_unique<MapWorld>(players, kMonsters, false, join, AddCheckers, startDedicated, makeHost);
    if (!map->ready || clients.peers.size() != static_cast<size_t>(players)) return false;
    // The server moves a player where its own client says, and only that one.
    map->w.worlds.host.manager->RegisterServerMessage(kScriptedMove, [this](Engine::NetMessage& message) {
      const auto found = clients.indexOf.find(message.connection);
      if (found == clients.indexOf.end()) return;
      const float x = message.reader.ReadFloat();
      const float z = message.reader.ReadFloat();
      map->players[found->second]->GetTransform().SetPosition({x, 0, z});
    });
    return true;
  }

  double Tick() {
    if (!networked) return map->TimedTick();
    const double ns = map->TimedTick([this] { clients.SendMovement(*map); });
    received += clients.Drain();
    // The registration's keep-alive answers, outside the timing.
    deployment->StepCentral();
    return ns;
  }

  bool ready = false;
  size_t received = 0;  // messages the clients read, for the printout
};

// Nanoseconds per tick by players and network, for the ratios.
std::map<std::pair<int, bool>, double> tickNs;
// Nanoseconds per acting entity (players and observed monsters), by the same key.
std::map<std::pair<int, bool>, double> actingNs;

void BM_MapServerTick(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const bool networked = state.range(1) != 0;
  Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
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
  state.counters["large_pages"] = MapTickWorld::largePageHeap ? 1 : 0;
  // The monsters acting at the last tick (observed by some player), and the cost per acting
  // entity (players and acting monsters): the growth per entity is mostly the share that acts.
  const auto acting = static_cast<double>(server.map->ObservedMonsters());
  state.counters["acting_monsters"] = acting;
  const double perActing = ns / (players + acting);
  actingNs[{players, networked}] = perActing;
  state.counters["ns_per_acting_entity"] = perActing;
  // The growth of the cost per acting entity from 10 players, networked or bare: the work the tick
  // does, whatever share of the monsters it does it for.
  const auto smallestActing = actingNs.find({10, networked});
  if (players > 10 && smallestActing != actingNs.end() && smallestActing->second > 0)
    state.counters[networked ? "per_acting_entity_growth_from_10" : "bare_per_acting_entity_growth_from_10"] =
        perActing / smallestActing->second;
  state.counters["frame_budget_ms"] = kFrameBudgetMs;
  // The same growth of the world without network, beside the networked one.
  const auto smallestOfKind = tickNs.find({10, networked});
  if (players > 10 && smallestOfKind != tickNs.end() && smallestOfKind->second > 0 && !networked)
    state.counters["bare_per_entity_growth_from_10"] = (ns / entities) / (smallestOfKind->second / (10 + kMonsters));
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
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The largest: fewer ticks, so a run stays within minutes (its setup, a thousand sign-ups, is
// most of it).
BENCHMARK(BM_MapServerTick)
    ->ArgNames({"players", "networked"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
