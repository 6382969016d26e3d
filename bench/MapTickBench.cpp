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
// ROADHAVEN_MAP_TICKS sets the ticks timed per size (60, and 20 at the largest, without it): two
// short runs under a profiler, of 2 and 12 ticks, subtract to ten ticks without the set-up.
//
// Where the growth is (valgrind, ten ticks per end, no client, per entity and tick): 4,527
// instructions at 10 + 200, 4,654 at 100 + 2,000, 4,903 at 1,000 + 20,000 (1.08 times; the tree
// walks of the physics broadphase and the send schedule's sort grow as log n, 370 of them); first
// level data misses 147, 146, 155; misses of a 512 KiB second level 88, 121, 129; misses of the
// 32 MiB last level 0, 0, 25. So the work stays as it is and the memory it touches does not: an
// entity holds about 70 KiB of heap (a monster's own object is 7.3 KiB), so the largest world
// spreads over 1.5 GiB, past the last level and past what the address translation caches cover
// in 4 KiB pages (which valgrind does not count). With the heap's room marked for the system's
// 2 MiB pages (tried, not kept: the programs would hold on to up to 2 GiB they freed) the largest
// world ticks about a sixth faster; the growth stays.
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
  state.counters["large_pages"] = MapTickWorld::largePageHeap ? 1 : 0;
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
