// The interest grid against brute force over the same positions, both in one run: nearest-unit
// and contact queries among 10,000 point units, and the subscriber rebuild of 10,000 networked
// objects against 100 players (owned objects, the only units the grid stores), one object at a
// time through the grid and all objects at once batched, each against all pairs; last the game's
// own rebuild, its checkers and grid manager on a host with 100 clients. Each pair must agree;
// the ratio is what matters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "net/grid/CircleBatch.h"
#include "net/grid/DynamicGrid2D.h"
#include "net/grid/Shapes.h"
#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"
#include "net/interest/InterestGrid.h"
#include "support/GridInterestNetwork.h"

namespace {

using Porvane::Circle;
using Porvane::CircleBatch;
using Porvane::DynamicGrid2D;
using Porvane::Point;
using Porvane::Vector2;

constexpr float kMapSize = 10000;
constexpr float kCellSize = 100;

std::vector<Vector2> RandomPositions(size_t count, float size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> coordinate(0, size);
  std::vector<Vector2> out(count);
  for (Vector2& p : out) p = {coordinate(rng), coordinate(rng)};
  return out;
}

float DistanceSquared(Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// 10,000 units and 10,000 query points over a 10,000 x 10,000 map.
struct QueryScene {
  std::vector<Vector2> units = RandomPositions(10000, kMapSize, 1);
  std::vector<Vector2> queries = RandomPositions(10000, kMapSize, 2);
  DynamicGrid2D<int32_t, int32_t> grid{Vector2(0, 0), kMapSize, kMapSize, kCellSize};
  QueryScene() {
    for (int32_t i = 0; i < static_cast<int32_t>(units.size()); ++i) grid.Add(i, i, Point(units[i]));
  }

  int32_t NearestGrid(Vector2 q, float maxDistance) const { return grid.GetNearest(q, maxDistance).value_or(-1); }
  int32_t NearestBrute(Vector2 q, float maxDistance) const {
    float best = maxDistance * maxDistance;
    int32_t nearest = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(units.size()); ++i)
      if (const float d = DistanceSquared(units[i], q); d < best) {
        best = d;
        nearest = i;
      }
    return nearest;
  }
  size_t ContactGrid(Vector2 q, float radius) {
    size_t n = 0;
    for (int32_t unit : grid.Contact(Circle(q, radius))) n += static_cast<size_t>(unit) & 1u ? 2 : 1;
    return n;
  }
  size_t ContactBrute(Vector2 q, float radius) const {
    size_t n = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(units.size()); ++i)
      if (DistanceSquared(units[i], q) <= radius * radius) n += static_cast<size_t>(i) & 1u ? 2 : 1;
    return n;
  }
};

QueryScene& Queries() {
  static QueryScene scene;
  return scene;
}

// Processor time of this thread: a loaded machine that takes the processor away between the two
// loops slows neither.
double CpuSeconds() {
  return std::chrono::duration<double>(BenchTiming::ThreadCpuClock::now().time_since_epoch()).count();
}

// Times `grid` over every query and `brute` over a slice of them, per query, in one iteration.
template <class G, class B>
void Ratio(benchmark::State& state, size_t queries, size_t bruteQueries, G grid, B brute, const char* what) {
  double gridSeconds = 0, bruteSeconds = 0;
  size_t rounds = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    for (size_t i = 0; i < queries; ++i) benchmark::DoNotOptimize(grid(i));
    const double t1 = CpuSeconds();
    for (size_t i = 0; i < bruteQueries; ++i) benchmark::DoNotOptimize(brute(i));
    const double t2 = CpuSeconds();
    gridSeconds += (t1 - t0) / static_cast<double>(queries);
    bruteSeconds += (t2 - t1) / static_cast<double>(bruteQueries);
    ++rounds;
  }
  size_t differing = 0;
  for (size_t i = 0; i < bruteQueries; ++i) differing += grid(i) == brute(i) ? 0 : 1;
  state.counters["grid_ns_per_query"] = gridSeconds / static_cast<double>(rounds) * 1e9;
  state.counters["brute_ns_per_query"] = bruteSeconds / static_cast<double>(rounds) * 1e9;
  state.counters["brute_per_grid"] = bruteSeconds / gridSeconds;
  state.counters[what] = static_cast<double>(differing);
}

void BM_Nearest_GridAgainstBruteForce(benchmark::State& state) {
  QueryScene& s = Queries();
  const float maxDistance = 300;
  Ratio(
      state, s.queries.size(), 1000, [&](size_t i) { return s.NearestGrid(s.queries[i], maxDistance); },
      [&](size_t i) { return s.NearestBrute(s.queries[i], maxDistance); }, "queries_differing");
}
BENCHMARK(BM_Nearest_GridAgainstBruteForce)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Contact_GridAgainstBruteForce(benchmark::State& state) {
  QueryScene& s = Queries();
  const float radius = 150;
  Ratio(
      state, s.queries.size(), 1000, [&](size_t i) { return s.ContactGrid(s.queries[i], radius); },
      [&](size_t i) { return s.ContactBrute(s.queries[i], radius); }, "queries_differing");
}
BENCHMARK(BM_Contact_GridAgainstBruteForce)->Iterations(20)->Unit(benchmark::kMillisecond);

// Players' cars, stored by object id with their owner connection, and 10,000 objects whose
// subscribers are rebuilt: the owners within `range` in the plane, boundary included.
template <size_t kPlayers>
struct RebuildScene {
  static constexpr float kRange = 50;
  static constexpr float kMap = 2000;
  std::vector<Vector2> players = RandomPositions(kPlayers, kMap, 3);
  std::vector<Vector2> objects = RandomPositions(10000, kMap, 4);
  DynamicGrid2D<uint32_t, int64_t> grid{Vector2(0, 0), kMap, kMap, kCellSize};
  RebuildScene() {
    for (uint32_t i = 0; i < players.size(); ++i) grid.Add(i + 1, static_cast<int64_t>(i) + 1, Point(players[i]));
  }
  // Both return a checksum of the set they filled, so that the two ways can be compared.
  static int64_t Checksum(const std::unordered_set<int64_t>& subscribers) {
    int64_t sum = 0;
    for (int64_t owner : subscribers) sum += owner * owner;
    return sum;
  }
  // Each rebuild fills a new set, as the networking layer hands its hook one.
  int64_t RebuildGrid(size_t object) {
    std::unordered_set<int64_t> subscribers;
    for (int64_t owner : grid.Contact(Circle(objects[object], kRange))) subscribers.insert(owner);
    return Checksum(subscribers);
  }
  int64_t RebuildAllPairs(size_t object) const {
    std::unordered_set<int64_t> subscribers;
    const Vector2 at = objects[object];
    for (size_t i = 0; i < players.size(); ++i)
      if (DistanceSquared(players[i], at) <= kRange * kRange) subscribers.insert(static_cast<int64_t>(i) + 1);
    return Checksum(subscribers);
  }
};

// Every object's subscribers at once, as (object, owner) pairs: an object in no pair has none.
using SubscriberPairs = std::vector<std::pair<int32_t, int64_t>>;

// All objects against all players, object by object.
template <size_t kPlayers>
void AllPairs(const RebuildScene<kPlayers>& scene, SubscriberPairs& out) {
  constexpr float r = RebuildScene<kPlayers>::kRange;
  out.clear();
  for (size_t object = 0; object < scene.objects.size(); ++object) {
    const Vector2 at = scene.objects[object];
    for (size_t i = 0; i < scene.players.size(); ++i)
      if (DistanceSquared(scene.players[i], at) <= r * r)
        out.emplace_back(static_cast<int32_t>(object), static_cast<int64_t>(i) + 1);
  }
}

// The objects' circles binned by centre into a grid of objects, each player meeting only the
// objects near it. The grid of objects is built again only when objects move, as the grid of
// players is kept as they move.
template <size_t kPlayers>
struct BatchedRebuild {
  std::vector<Circle> circles;
  CircleBatch batch;

  void Build(const RebuildScene<kPlayers>& scene) {
    circles.resize(scene.objects.size());
    for (size_t i = 0; i < circles.size(); ++i) circles[i] = Circle(scene.objects[i], RebuildScene<kPlayers>::kRange);
    batch.Build(scene.grid, circles);
  }
  void Walk(const RebuildScene<kPlayers>& scene, SubscriberPairs& out) const {
    out.clear();
    scene.grid.ContactBatch(batch, [&](int32_t object, int64_t owner) { out.emplace_back(object, owner); });
  }
};

// Every object's rebuild per iteration, on processor time: the grid of objects built, the
// players' walk over it, and all pairs; the pairs must agree. `all_pairs_per_walk` is the rebuild
// over a grid of objects that did not move, `all_pairs_per_build_and_walk` one where all moved.
template <size_t kPlayers>
void RebuildAllAtOnce(benchmark::State& state) {
  static RebuildScene<kPlayers> s;
  BatchedRebuild<kPlayers> batched;
  SubscriberPairs fromBatch, fromPairs;
  fromBatch.reserve(s.objects.size());
  fromPairs.reserve(s.objects.size());
  double buildSeconds = 0, walkSeconds = 0, pairsSeconds = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    batched.Build(s);
    const double t1 = CpuSeconds();
    batched.Walk(s, fromBatch);
    const double t2 = CpuSeconds();
    AllPairs(s, fromPairs);
    const double t3 = CpuSeconds();
    benchmark::DoNotOptimize(fromBatch.data());
    benchmark::DoNotOptimize(fromPairs.data());
    buildSeconds += t1 - t0;
    walkSeconds += t2 - t1;
    pairsSeconds += t3 - t2;
  }
  std::sort(fromBatch.begin(), fromBatch.end());
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["build_us"] = buildSeconds / rounds * 1e6;
  state.counters["walk_us"] = walkSeconds / rounds * 1e6;
  state.counters["all_pairs_us"] = pairsSeconds / rounds * 1e6;
  state.counters["all_pairs_per_walk"] = pairsSeconds / walkSeconds;
  state.counters["all_pairs_per_build_and_walk"] = pairsSeconds / (buildSeconds + walkSeconds);
  state.counters["subscriptions"] = static_cast<double>(fromPairs.size());
  SubscriberPairs differing;
  std::set_symmetric_difference(fromBatch.begin(), fromBatch.end(), fromPairs.begin(), fromPairs.end(),
                                std::back_inserter(differing));
  state.counters["subscriptions_differing"] = static_cast<double>(differing.size());
}
void BM_BatchedRebuild_100Players10000Objects(benchmark::State& state) { RebuildAllAtOnce<100>(state); }
BENCHMARK(BM_BatchedRebuild_100Players10000Objects)->Iterations(200)->Unit(benchmark::kMillisecond);
void BM_BatchedRebuild_1000Players10000Objects(benchmark::State& state) { RebuildAllAtOnce<1000>(state); }
BENCHMARK(BM_BatchedRebuild_1000Players10000Objects)->Iterations(20)->Unit(benchmark::kMillisecond);
template <size_t kPlayers>
void Rebuild(benchmark::State& state) {
  static RebuildScene<kPlayers> s;
  const size_t n = s.objects.size();
  Ratio(
      state, n, n, [&](size_t i) { return s.RebuildGrid(i); }, [&](size_t i) { return s.RebuildAllPairs(i); },
      "rebuilds_differing");
}
void BM_Rebuild_100Players10000Objects(benchmark::State& state) { Rebuild<100>(state); }
BENCHMARK(BM_Rebuild_100Players10000Objects)->Iterations(20)->Unit(benchmark::kMillisecond);
// The same with ten times the players: all pairs grow with them, the grid's walk hardly does.
void BM_Rebuild_1000Players10000Objects(benchmark::State& state) { Rebuild<1000>(state); }
BENCHMARK(BM_Rebuild_1000Players10000Objects)->Iterations(20)->Unit(benchmark::kMillisecond);

// The game's rebuild: a host with 100 clients, each owning a car, and 10,000 unowned objects
// with a grid checker of range 50, over a ground of 2000 x 2000 in cells of 100. Nothing moves,
// so every object's last rebuild stands and the frame's pass goes over each one once its slot in
// the interest grid says so; in the moving variant below the cars' moves undo the standing
// rebuilds of the objects whose contact with a car changed. Per
// iteration, timed on processor time, the interest grid's after-frame work as the world runs it
// after every frame, in a frame in which every object's countdown runs out (their interval is
// zero): the checkers' frame work (every countdown, the cars' positions), then the rebuild of the
// objects queued, which sets their subscribers; against all pairs over the same positions (the
// checkers' and the cars'). The world itself calls no checker (`world_frame_calls` is what it
// does call each frame on the host). `per_object_us` is, for comparison, each object asking the
// layer for its own rebuild (one grid query each), timed after the rest. The objects'
// subscribers must be what all pairs find.
struct GameRebuildScene {
  static constexpr int kPlayers = 100;
  static constexpr size_t kObjects = 10000;
  static constexpr float kMap = 2000;
  static TestSupport::GridInterestNetwork::Options MakeOptions() {
    TestSupport::GridInterestNetwork::Options options;
    options.clients = kPlayers;
    options.groundSize = kMap;
    options.car.range = 50;
    options.car.updateInterval = 1e9f;  // no rebuild of their own: the benchmark runs them
    return options;
  }
  TestSupport::GridInterestNetwork net{MakeOptions()};
  std::vector<Porvane::GridVisibleChecker*> cars;
  std::vector<Porvane::GridVisibleChecker*> objects;
  std::vector<Vector2> objectAt, playerAt;
  std::vector<int64_t> playerOwner;

  GameRebuildScene() {
    if (!net.Ok()) return;
    const std::vector<Vector2> players = RandomPositions(kPlayers, kMap, 3);
    const std::vector<Vector2> places = RandomPositions(kObjects, kMap, 4);
    for (int i = 0; i < kPlayers; ++i) {
      const Vector2 p = players[static_cast<size_t>(i)];
      Porvane::GridVisibleChecker* car = net.Spawn({p.x, 0, p.y}, net.Connection(i));
      if (!car) return;
      cars.push_back(car);
      playerAt.push_back(p);
      playerOwner.push_back(net.Connection(i));
    }
    for (const Vector2 p : places) {
      Porvane::GridVisibleChecker* object = net.Spawn({p.x, 0, p.y}, Engine::kNoConnection);
      if (!object) return;
      objects.push_back(object);
      objectAt.push_back(object->GetPosition());
    }
    for (int i = 0; i < 3; ++i) net.StepAll();  // the cars enter the grid; the clients take what they see
    // From here on every object is due in every frame (the last frame was 1/60 s).
    for (Porvane::GridVisibleChecker* object : objects) {
      object->updateInterval = 0;
      object->updateCountDown = 0;
    }
  }
  bool Ok() const { return objects.size() == kObjects && net.Grid() && net.Grid()->Count() == kPlayers; }

  void AfterFrame() { net.host.world.Service<Porvane::InterestGrid>().AfterFrame(); }
  // Every car a short step along x, alternately forth and back (the grid follows them in the
  // after-frame work).
  void MovePlayers(int round) {
    const float step = round % 2 ? -0.05f : 0.05f;
    for (size_t i = 0; i < cars.size(); ++i) {
      playerAt[i].x += step;
      TestSupport::GridInterestNetwork::Move(*cars[i], {playerAt[i].x, 0, playerAt[i].y});
    }
  }
  // Every `every`-th object a short step along y, alternately forth and back.
  void MoveObjects(int round, size_t every) {
    const float step = round % 2 ? -0.05f : 0.05f;
    for (size_t i = 0; i < objects.size(); i += every) {
      objectAt[i].y += step;
      TestSupport::GridInterestNetwork::Move(*objects[i], {objectAt[i].x, 0, objectAt[i].y});
    }
  }
  void RebuildEachAlone() {
    for (Porvane::GridVisibleChecker* object : objects) object->Identity()->RebuildSubscribers();
  }
  void AllPairs(SubscriberPairs& out) const {
    constexpr float r = 50;
    out.clear();
    for (size_t object = 0; object < objectAt.size(); ++object) {
      const Vector2 at = objectAt[object];
      for (size_t i = 0; i < playerAt.size(); ++i)
        if (DistanceSquared(playerAt[i], at) <= r * r) out.emplace_back(static_cast<int32_t>(object), playerOwner[i]);
    }
  }
  void Subscriptions(SubscriberPairs& out) const {
    out.clear();
    for (size_t object = 0; object < objects.size(); ++object)
      for (Engine::ConnectionId c : objects[object]->Identity()->Subscribers())
        out.emplace_back(static_cast<int32_t>(object), c);
    std::sort(out.begin(), out.end());
  }
};

void GameRebuild(benchmark::State& state, bool movingPlayers, size_t movingObjectsEvery = 0) {
  static GameRebuildScene s;
  if (!s.Ok()) {
    state.SkipWithError("the host, its clients and their objects did not come up");
    return;
  }
  Engine::World::Scope scope(s.net.host.world);
  // Each run's first frame is timed on its own (`first_frame_us`); the loop times the frames
  // after it. In the first run it follows spawn: every object is rebuilt through the layer, none
  // having had a rebuild yet. In the next it follows the last run's per-object rounds, after
  // which every object's owner is read again and every object is looked at again once.
  // `all_pairs_per_rebuild_with_first` counts that frame in.
  const double firstFrameSeconds = [] {
    const double t0 = CpuSeconds();
    s.AfterFrame();
    return CpuSeconds() - t0;
  }();
  SubscriberPairs fromPairs, subscribed;
  fromPairs.reserve(s.objects.size());
  double rebuildSeconds = 0, pairsSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    if (movingPlayers) s.MovePlayers(round);
    if (movingObjectsEvery) s.MoveObjects(round, movingObjectsEvery);
    ++round;
    const double t0 = CpuSeconds();
    s.AfterFrame();
    const double t1 = CpuSeconds();
    s.AllPairs(fromPairs);
    const double t2 = CpuSeconds();
    benchmark::DoNotOptimize(fromPairs.data());
    rebuildSeconds += t1 - t0;
    pairsSeconds += t2 - t1;
  }
  s.Subscriptions(subscribed);
  std::sort(fromPairs.begin(), fromPairs.end());
  SubscriberPairs differing;
  std::set_symmetric_difference(subscribed.begin(), subscribed.end(), fromPairs.begin(), fromPairs.end(),
                                std::back_inserter(differing));
  // Each object rebuilt by the layer alone, a few rounds.
  constexpr int kAloneRounds = 5;
  const double t0 = CpuSeconds();
  for (int i = 0; i < kAloneRounds; ++i) s.RebuildEachAlone();
  const double aloneSeconds = (CpuSeconds() - t0) / kAloneRounds;

  const auto rounds = static_cast<double>(state.iterations());
  state.counters["rebuild_us"] = rebuildSeconds / rounds * 1e6;
  state.counters["first_frame_us"] = firstFrameSeconds * 1e6;
  state.counters["world_frame_calls"] = static_cast<double>(s.net.host.world.LiveBehaviourCount());
  state.counters["all_pairs_us"] = pairsSeconds / rounds * 1e6;
  state.counters["per_object_us"] = aloneSeconds * 1e6;
  state.counters["all_pairs_per_rebuild"] = pairsSeconds / rebuildSeconds;
  state.counters["all_pairs_per_rebuild_with_first"] =
      pairsSeconds / rounds / ((rebuildSeconds + firstFrameSeconds) / (rounds + 1));
  state.counters["per_object_per_rebuild"] = aloneSeconds / (rebuildSeconds / rounds);
  state.counters["subscriptions"] = static_cast<double>(subscribed.size());
  state.counters["subscriptions_differing"] = static_cast<double>(differing.size());
}
void BM_GameRebuild_100Players10000Objects(benchmark::State& state) { GameRebuild(state, false); }
BENCHMARK(BM_GameRebuild_100Players10000Objects)->Iterations(50)->Unit(benchmark::kMillisecond);
// The same with every player's car moving a little before each frame: the owned objects differ
// from one frame to the next, and the objects at the edge of a car's range are looked at again
// (a few of them change subscribers each frame).
void BM_GameRebuildMovingPlayers_100Players10000Objects(benchmark::State& state) { GameRebuild(state, true); }
BENCHMARK(BM_GameRebuildMovingPlayers_100Players10000Objects)->Iterations(50)->Unit(benchmark::kMillisecond);
// The same with one object in a hundred moving too, as monsters do: those objects are placed
// again in every frame, and their moves reach the lookup of the objects near a car.
void BM_GameRebuildMovingObjects_100Players10000Objects(benchmark::State& state) { GameRebuild(state, true, 100); }
BENCHMARK(BM_GameRebuildMovingObjects_100Players10000Objects)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
