#pragma once

// The world of a map server's tick for the benchmarks: one host world with players moved by a
// script and aggressive monsters (half of them given a player to chase, the rest searching), and
// optionally a client over loopback that observes everything (MapTickBench, MapServerTickBench).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/HeapPolicy.h"
#include "entities/MonsterTestKit.h"

namespace MapTickWorld {

using BenchTiming::ThreadCpuClock;
using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterCharacterEntity;
using MonsterTest::MonsterWorlds;

// The map server's heap (Engine::UseLargePageHeap), from the program's start as in the server;
// ROADHAVEN_HEAP_PAGES=small keeps the system's 4 KiB pages (the game client's heap), for a run
// beside it.
inline const bool largePageHeap = [] {
  const char* pages = std::getenv("ROADHAVEN_HEAP_PAGES");
  if (pages != nullptr && std::string(pages) == "small") return false;
  return Engine::KeepFreedHeap() && Engine::UseLargePageHeap();
}();

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kSpacing = 4.0f;

struct MapWorld {
  MonsterWorlds w;
  std::vector<BasePlayerCharacterEntity*> players;
  std::vector<Engine::Vector3> playerHomes;
  std::vector<MonsterCharacterEntity*> monsters;
  bool client = true;
  bool ready = false;
  int frame = 0;

  // Connects further clients to the started host and returns the owner of each player in turn
  // (players past its end, or all without it, are owned by nobody).
  using JoinOwners = std::function<std::vector<Engine::ConnectionId>(MonsterWorlds&)>;

  // Sets the peers up before they start (interest components, the host's settings).
  using BeforeStart = std::function<void(MonsterWorlds&)>;

  // Starts the peers instead of MonsterWorlds::Start (a dedicated server's own start).
  using Start = std::function<bool(MonsterWorlds&)>;

  // `makeHost` (when set) makes the host's manager (TestSupport::GamePeer).
  MapWorld(int playerCount, int monsterCount, bool withClient, const JoinOwners& joinOwners = {},
           const BeforeStart& beforeStart = {}, const Start& start = {},
           const TestSupport::GamePeer::ManagerFactory& makeHost = {})
      : w(makeHost), client(withClient) {
    if (beforeStart) beforeStart(w);
    if (!(start ? start(w) : w.Start())) return;
    if (!client) {
      Engine::World::Scope scope(w.worlds.client.world);
      w.worlds.client.manager->StopClient();
    }
    const std::vector<Engine::ConnectionId> owners = joinOwners ? joinOwners(w) : std::vector<Engine::ConnectionId>{};
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(monsterCount))));
    Engine::World& host = w.worlds.host.world;
    Engine::World::Scope scope(host);
    for (int i = 0; i < monsterCount; ++i) {
      Engine::GameObject* go = w.monsterTemplate.Build(host);
      go->SetLayer(MonsterTest::kCharacterLayer);
      go->GetTransform().SetPosition(
          {static_cast<float>(i % columns) * kSpacing, 0, static_cast<float>(i / columns) * kSpacing});
      if (!w.worlds.host.manager->Spawn(*go)) return;
      monsters.push_back(go->GetComponent<MonsterCharacterEntity>());
    }
    // Players stand among the monsters, spread evenly over the grid.
    const int stride = std::max(1, monsterCount / std::max(1, playerCount));
    for (int i = 0; i < playerCount; ++i) {
      Engine::GameObject* go = w.playerTemplate.Build(host);
      go->SetLayer(MonsterTest::kCharacterLayer);
      const int cell = (i * stride) % monsterCount;
      const Engine::Vector3 home{static_cast<float>(cell % columns) * kSpacing + 2, 0,
                                 static_cast<float>(cell / columns) * kSpacing + 2};
      go->GetTransform().SetPosition(home);
      const Engine::ConnectionId owner =
          static_cast<size_t>(i) < owners.size() ? owners[static_cast<size_t>(i)] : Engine::kNoConnection;
      if (!w.worlds.host.manager->Spawn(*go, owner)) return;
      auto* player = go->GetComponent<BasePlayerCharacterEntity>();
      player->characterDatabases = {w.fighter.get()};
      player->SetId("p" + std::to_string(i));
      player->SetDataId(w.fighter->DataId());
      player->SetLevel(1);
      player->ForceMakeCaches();
      player->SetCurrentHp(player->MaxHp());
      players.push_back(player);
      playerHomes.push_back(home);
    }
    for (size_t i = 0; i < monsters.size(); i += 2)
      if (!players.empty()) monsters[i]->SetAttackTarget(players[(i / 2) % players.size()]);
    // Until the client holds every object (bounded).
    const size_t all = monsters.size() + players.size();
    for (int i = 0; i < 2000; ++i) {
      StepBoth();
      if (!client || w.worlds.client.manager->Spawned().size() >= all) {
        ready = true;
        break;
      }
    }
  }

  // The players walk small circles round their homes, as their input would move them.
  void MovePlayers() {
    const float angle = static_cast<float>(frame) * 0.05f;
    for (size_t i = 0; i < players.size(); ++i)
      players[i]->GetTransform().SetPosition(playerHomes[i] + Engine::Vector3{std::cos(angle + static_cast<float>(i)),
                                                                              0,
                                                                              std::sin(angle + static_cast<float>(i))});
  }
  // The monsters somebody observes: only those act (search, chase, fight); the others skip their
  // activity. Counted outside the timing.
  size_t ObservedMonsters() const {
    return static_cast<size_t>(std::count_if(monsters.begin(), monsters.end(),
                                             [](const MonsterCharacterEntity* m) { return m->IsObserved(); }));
  }
  void StepBoth() {
    w.worlds.host.world.Step(kFrame);
    if (client) w.worlds.client.world.Step(kFrame);
  }
  // One host frame's processor time, in nanoseconds. `scripted` (when set) stands in for moving
  // the players directly: it runs before the frame, outside the timing.
  double TimedTick(const std::function<void()>& scripted = {}) {
    ++frame;
    if (scripted) {
      scripted();
    } else {
      Engine::World::Scope scope(w.worlds.host.world);
      MovePlayers();
    }
    const auto start = ThreadCpuClock::now();
    w.worlds.host.world.Step(kFrame);
    const auto end = ThreadCpuClock::now();
    if (client) w.worlds.client.world.Step(kFrame);
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
  }
};

// Runs `tick` once per iteration of the benchmark's loop, reporting each tick's own time
// (nanoseconds) as the iteration's; their mean.
inline double TimeTicks(benchmark::State& state, const std::function<double()>& tick) {
  double total = 0;
  for (auto _ : state) {
    const double ns = tick();
    state.SetIterationTime(ns * 1e-9);
    total += ns;
  }
  return total / static_cast<double>(state.iterations());
}

}  // namespace MapTickWorld
