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

#include <cstdlib>
#include <map>
#include <utility>

#include "MapTickWorld.h"

namespace {

using MapTickWorld::MapWorld;

constexpr double kBudgetMs = 10.0;

// The ticks timed per size: `fallback`, or ROADHAVEN_MAP_TICKS when set (a short run of a few
// ticks for a profiler; two such runs of different lengths subtract to the ticks alone).
int Ticks(int fallback) {
  const char* text = std::getenv("ROADHAVEN_MAP_TICKS");
  if (text == nullptr) return fallback;
  const int ticks = std::atoi(text);
  return ticks > 0 ? ticks : fallback;
}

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
  const double ns = MapTickWorld::TimeTicks(state, [&] { return map.TimedTick(); });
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
    ->Iterations(Ticks(60))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The largest world: fewer ticks, so a run stays within minutes.
BENCHMARK(BM_MapTick)
    ->ArgNames({"players", "monsters", "client"})
    ->Args({1000, 20000, 0})
    ->Args({1000, 20000, 1})
    ->Iterations(Ticks(20))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
