// Setting up, destroying and tearing down worlds of 1k, 10k and 100k objects with 3 components
// each, and starting N routines. Reported per object; the counters *_x_1k of BM_ScalingRatios
// (cost per object at a size over the cost per object at 1k, from the same iteration) are what
// matter: near 1 means the cost grows linearly.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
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

using Clock = std::chrono::steady_clock;
double Ns(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::nano>(b - a).count(); }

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

// Every size in each iteration, so the ratios come from one stretch of the run.
void BM_ScalingRatios(benchmark::State& state) {
  std::array<Costs, kSizes.size()> sum{};
  for (auto _ : state) {
    for (size_t i = 0; i < kSizes.size(); ++i) {
      const Costs c = Measure(kSizes[i]);
      sum[i].setup += c.setup;
      sum[i].teardown += c.teardown;
      sum[i].destroy += c.destroy;
      sum[i].routines += c.routines;
    }
  }
  const auto n = static_cast<double>(state.iterations());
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
