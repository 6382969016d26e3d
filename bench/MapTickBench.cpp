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
// 32 MiB last level 0, 0, 25. So the work stays as it is and the memory it touches does not.
//
// The heap of an entity (heaptrack, the growth of the peak from 10 + 200 to 100 + 2,000 per
// entity): 71.6 KiB, of which 49 KiB were the result buffers of a character's two query objects
// (512 hits and 512 colliders each, which the queries here fill to a few dozen), now 24.0 KiB: the
// buffers start at 16 entries and grow as a query fills them (GrowingPhysicFunctions). What is
// left: the entity's own objects (a monster's is 7.3 KiB), its remote call tables (about 5 KiB:
// each entity holds its own, with room to spare), its sync fields and hooks. Cachegrind (ten
// ticks, a 32 MiB last level) counts per entity and tick at 1,000 + 20,000 97.5 last-level misses
// before and 92.8 after, 4,880 and 4,908 instructions (at 10 + 200 0.12 misses either way): the
// buffers lay between the hot parts of the entities, but were seldom read themselves.
//
// The heap lies on the system's 2 MiB pages (Engine::UseLargePageHeap, as the map server's own:
// its heap grows by a room of 1 GiB marked for them, and it keeps up to that room of what it
// frees); ROADHAVEN_HEAP_PAGES=small runs it on 4 KiB pages, as the game's client has them.
// Side by side on two cores (two rounds each way), 1,000 + 20,000 ticks in 104-127 ms without a
// client and 116-127 with one on 2 MiB pages, 117-163 and 154-188 ms on 4 KiB ones.
//
// Release, one core (`taskset`), three runs at a load of 9-31 (before the two changes above, then
// after): 10 + 200 0.18-0.25 and 0.21-0.25 ms (no client, client), then 0.16-0.17 and 0.18-0.21;
// 100 + 2,000 5.1-6.9 and 6.8-10.8 ms, then 3.7-5.6 and 5.2-6.3 (budget 10 ms: met); 1,000 +
// 20,000 95-105 and 137-185 ms, then 91-97 and 95-123. The networked tick is 1.01-1.28 times the
// quiet one at the largest (1.43-1.77 before). The cost per entity grows 5.7-5.9 times without a
// client and 4.9-5.9 with one from the smallest world to the largest (4.1-5.7 and 6.0-8.9 before;
// goal: under 2, not met): the smallest world's tick, all in the caches, got faster too.
//
// The look-ups each entity made every frame, keyed by pointer, which at the largest size cost a
// bucket miss and a node miss each (perf, cpu-clock, no client, ns per entity and tick at 10 +
// 200 and 1,000 + 20,000): its own stat cache, ~17 and ~310; the first hit box of each object its
// enemy search overlaps, ~118 and ~380. A character now reads its cache through a handle it keeps
// (CharacterDataCacheManager::Handle), and an overlap hit gets to its box from the collider's
// owner slot (HitBoxLinks). In a profile of 200 ticks at the largest (set-up included) the hit
// box table's look-up went from 7.8% of the samples to none, the slot's read taking 2.3%, and the
// tick so profiled from 117 to 102 ms. Three runs each, one core: before, at a load of 7-8,
// 1,000 + 20,000 97-103 and 111-129 ms (no client, client), 100 + 2,000 6.5-6.9 and 7.6-8.1, 10 +
// 200 0.16-0.18 and 0.19-0.20; with the handle, at 5-6, 72-77 and 84-95, 2.8-5.2 and 4.6-6.6,
// 0.16 and 0.18; with the slot too, at 3-5, 72-83 and 90-99, 4.8-7.0 and 5.9-8.2, 0.16-0.25 and
// 0.17-0.19 (the slot's cut lies within these runs' spread). The cost per entity grows 5.5-6.4
// and 5.5-6.7 times from the smallest to the largest before, 4.6-4.8 and 4.7-5.2 with the
// handle, 2.9-5.3 and 4.8-5.4 with the slot too (goal: under 2, not met). Left as it was: the
// target's look-up in the spawned table each frame (GetTargetEntity and FindSpawned, 6.3% of the
// samples).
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
