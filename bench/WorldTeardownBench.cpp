// Setting up, destroying and tearing down worlds of 1k, 10k and 100k objects with 3 components
// each, and starting N routines, on processor time. Reported per object; the counters *_x_1k of BM_ScalingRatios
// (cost per object at a size over the cost per object at 1k, from the same iterations) are what
// matter: near 1 means the cost grows linearly (the aim for set-up: setup_100k_x_1k within 2).
// The timed worlds are made from memory the program already holds: like the game's and the
// servers' programs, this one keeps what a world frees (BenchHeapPolicy.cpp, KeepFreedHeap), so a
// map or scene loaded after one as large reuses its pages and its small blocks. The process's
// first worlds of each size are measured once before the timed ones and reported apart
// (first_setup_*): those take every page fresh from the system, which costs more than the objects.
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace {

struct Part : Engine::Behaviour {
  float v = 0;
  void Update() override { v += 1.0f; }
};

Engine::Routine Forever(float& sink) {
  for (;;) {
    sink += 1.0f;
    co_await Engine::WaitForNextFrame();
  }
}

constexpr int kComponents = 3;
constexpr std::array<int, 3> kSizes{1000, 10000, 100000};

// Processor time of this thread: on a loaded machine the time the processor is taken away
// would otherwise land on whichever size was running.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
  }
};
double Ns(double a, double b) { return b - a; }

void Populate(Engine::World& world, int objects) {
  for (int i = 0; i < objects; ++i) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "o");
    for (int c = 0; c < kComponents; ++c) go->AddComponent<Part>();
  }
  world.Step(0.02f);  // Awake, OnEnable and Start for all of them
}

struct Costs {
  double setup = 0;     // create the objects and run their first frame
  double teardown = 0;  // destroy the world with every object live
  double destroy = 0;   // Destroy each object, then the frame that frees them
  double routines = 0;  // start N routines in a running world
};

// Per-object nanoseconds for one world of `objects`.
Costs Measure(int objects) {
  Costs out;
  {
    auto world = std::make_unique<Engine::World>();
    const auto t0 = Clock::now();
    Populate(*world, objects);
    const auto t1 = Clock::now();
    world.reset();
    const auto t2 = Clock::now();
    out.setup = Ns(t0, t1) / objects;
    out.teardown = Ns(t1, t2) / objects;
  }
  {
    Engine::World world;
    Populate(world, objects);
    std::vector<Engine::GameObject*> all;
    world.ForEachObject([&](Engine::GameObject& go) { all.push_back(&go); });
    const auto t0 = Clock::now();
    for (Engine::GameObject* go : all) world.Destroy(go);
    world.Step(0.02f);
    const auto t1 = Clock::now();
    out.destroy = Ns(t0, t1) / objects;
  }
  {
    Engine::World world;
    Engine::World::Scope scope(world);
    auto* host = Engine::GameObject::Create(world, "host")->AddComponent<Part>();
    world.Step(0.02f);
    float sink = 0;
    const auto t0 = Clock::now();
    for (int i = 0; i < objects; ++i) host->StartCoroutine(Forever(sink));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(sink);
    out.routines = Ns(t0, t1) / objects;
  }
  return out;
}

// Every size in each iteration, so the ratios come from one stretch of the run; the smaller
// worlds are measured as many times as it takes to handle as many objects as the largest.
void AddRound(std::array<Costs, kSizes.size()>& sum) {
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const int repeats = kSizes.back() / kSizes[i];
    for (int r = 0; r < repeats; ++r) {
      const Costs c = Measure(kSizes[i]);
      sum[i].setup += c.setup / repeats;
      sum[i].teardown += c.teardown / repeats;
      sum[i].destroy += c.destroy / repeats;
      sum[i].routines += c.routines / repeats;
    }
  }
}

void BM_ScalingRatios(benchmark::State& state) {
  // The first round (the process's first worlds, the first 1k one among a hundred).
  std::array<Costs, kSizes.size()> first{};
  AddRound(first);
  std::array<Costs, kSizes.size()> sum{};
  for (auto _ : state) AddRound(sum);
  const auto n = static_cast<double>(state.iterations());
  state.counters["first_setup_ns_100k"] = first.back().setup;
  state.counters["first_setup_100k_x_1k"] = first.back().setup / first[0].setup;
  for (size_t i = 0; i < kSizes.size(); ++i) {
    const std::string k = std::to_string(kSizes[i] / 1000) + "k";
    state.counters["setup_ns_" + k] = sum[i].setup / n;
    state.counters["teardown_ns_" + k] = sum[i].teardown / n;
    state.counters["destroy_ns_" + k] = sum[i].destroy / n;
    state.counters["routine_ns_" + k] = sum[i].routines / n;
    if (i == 0) continue;
    state.counters["setup_" + k + "_x_1k"] = sum[i].setup / sum[0].setup;
    state.counters["teardown_" + k + "_x_1k"] = sum[i].teardown / sum[0].teardown;
    state.counters["destroy_" + k + "_x_1k"] = sum[i].destroy / sum[0].destroy;
    state.counters["routine_" + k + "_x_1k"] = sum[i].routines / sum[0].routines;
  }
}
BENCHMARK(BM_ScalingRatios)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
