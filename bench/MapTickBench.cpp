// A map server's tick: one host world with players moved by a script and aggressive monsters
// (half of them given a player to chase, the rest searching), with a client over loopback that
// observes everything, at 10 + 200, 100 + 2,000 and 1,000 + 20,000 entities. Each size also runs
// with the remote client gone (only the host's own client observes, so nothing is sent).
//
// Timed: the processor time of the host world's frame (`World::Step`, the network pump with its
// sends included); the client's frame runs outside the timing. Printed beside each networked run:
// its ratio to the same world without the client, the share of its tick that the client costs,
// and the growth of the cost per entity from the smallest size. The tick
// budget of a map server (a third of a 30 Hz frame, 10 ms) is printed beside the 100 + 2,000 tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "entities/MonsterTestKit.h"

namespace {

using BenchTiming::ThreadCpuClock;
using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterCharacterEntity;
using MonsterTest::MonsterWorlds;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 4.0f;
constexpr double kBudgetMs = 10.0;

struct MapWorld {
  MonsterWorlds w;
  std::vector<BasePlayerCharacterEntity*> players;
  std::vector<Engine::Vector3> playerHomes;
  std::vector<MonsterCharacterEntity*> monsters;
  bool client = true;
  bool ready = false;
  int frame = 0;

  MapWorld(int playerCount, int monsterCount, bool withClient) : client(withClient) {
    if (!w.Start()) return;
    if (!client) {
      Engine::World::Scope scope(w.worlds.client.world);
      w.worlds.client.manager->StopClient();
    }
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
      if (!w.worlds.host.manager->Spawn(*go)) return;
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
  void StepBoth() {
    w.worlds.host.world.Step(kFrame);
    if (client) w.worlds.client.world.Step(kFrame);
  }
  // One host frame's processor time, in nanoseconds.
  double TimedTick() {
    ++frame;
    {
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

// Nanoseconds per tick of each size, without the client and with it, for the ratios.
std::map<std::pair<int, bool>, double> tickNs;

void BM_MapTick(benchmark::State& state) {
  const int playerCount = static_cast<int>(state.range(0));
  const int monsterCount = static_cast<int>(state.range(1));
  const bool withClient = state.range(2) != 0;
  MapWorld map(playerCount, monsterCount, withClient);
  if (!map.ready) {
    state.SkipWithError("the world did not come up");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const double ns = map.TimedTick();
    state.SetIterationTime(ns * 1e-9);
    total += ns;
  }
  const double ns = total / static_cast<double>(state.iterations());
  const int entities = playerCount + monsterCount;
  tickNs[{entities, withClient}] = ns;
  state.counters["cpu_ms_per_tick"] = ns * 1e-6;
  state.counters["ns_per_entity"] = ns / entities;
  if (entities == 2100) state.counters["budget_ms"] = kBudgetMs;
  if (withClient) {
    const auto quiet = tickNs.find({entities, false});
    if (quiet != tickNs.end() && quiet->second > 0) {
      state.counters["ratio_to_no_client"] = ns / quiet->second;
      state.counters["client_share"] = (ns - quiet->second) / ns;
    }
  }
  const auto smallest = tickNs.find({210, withClient});
  if (entities > 210 && smallest != tickNs.end() && smallest->second > 0)
    state.counters["per_entity_growth_from_210"] = (ns / entities) / (smallest->second / 210);
}
BENCHMARK(BM_MapTick)
    ->ArgNames({"players", "monsters", "client"})
    ->Args({10, 200, 0})
    ->Args({10, 200, 1})
    ->Args({100, 2000, 0})
    ->Args({100, 2000, 1})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The largest world: fewer ticks, so a run stays within minutes.
BENCHMARK(BM_MapTick)
    ->ArgNames({"players", "monsters", "client"})
    ->Args({1000, 20000, 0})
    ->Args({1000, 20000, 1})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
