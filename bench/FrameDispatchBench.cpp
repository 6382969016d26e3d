// Frame dispatch: 10,000 objects with 3 components each, the world's frame against a plain loop
// over the same callbacks. Reported per component per frame; the ratio is what matters.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace {

// Sets the world's scheduling against bare loops in two pairs: component callbacks against virtual
// calls, and coroutine resumes against std::function calls. Each benchmark builds its objects
// before its timed loop, so only stepping or calling is measured. The two sides of a pair divide
// by the same item count under the same counter name, which makes their results directly
// comparable.
struct Spin : Engine::Behaviour {
  // Run as FixedUpdate, Update, LateUpdate, a frame maps v to (v - 0.25 + 1) * 0.5: 0, 0.375,
  // 0.5625 and on towards 0.75, so it stays bounded however long the run.
  float v = 0;
  void Update() override { v += 1.0f; }
  void LateUpdate() override { v *= 0.5f; }
  void FixedUpdate() override { v -= 0.25f; }
};

constexpr int kObjects = 10000;
constexpr int kComponents = 3;

void BuildScene(Engine::World& world, std::vector<Spin*>& all) {
  for (int i = 0; i < kObjects; ++i) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "o");
    for (int c = 0; c < kComponents; ++c) all.push_back(go->AddComponent<Spin>());
  }
}

// One frame of 0.02 s: one physics step, frame and after-frame hooks.
void BM_EngineFrame(benchmark::State& state) {
  Engine::World world;
  std::vector<Spin*> all;
  BuildScene(world, all);
  // One untimed step keeps work done only in a new scene's first frame out of the average.
  world.Step(0.02f);
  for (auto _ : state) world.Step(0.02f);
  // The rate flag divides by elapsed time and the invert flag flips that to time per item: 300 us
  // for a frame of 30,000 components is 10 ns each.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * kComponents,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same three virtual calls per component from a plain vector.
void BM_PlainLoop(benchmark::State& state) {
  Engine::World world;
  std::vector<Spin*> all;
  BuildScene(world, all);
  std::vector<Engine::Behaviour*> plain(all.begin(), all.end());
  for (auto _ : state) {
    for (Engine::Behaviour* b : plain) b->FixedUpdate();
    for (Engine::Behaviour* b : plain) b->Update();
    for (Engine::Behaviour* b : plain) b->LateUpdate();
    // Makes the compiler treat the writes to v as observed, so the loops cannot be dropped.
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * kComponents,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

struct Host : Engine::Behaviour {};

// Never finishes, and keeps a reference: sink must outlive the last resume.
Engine::Routine Forever(float& sink) {
  for (;;) {
    sink += 1.0f;
    co_await Engine::WaitForNextFrame();
  }
}

// Resuming 10,000 routines that wait one frame each, against calling 10,000 callbacks.
void BM_RoutineResume(benchmark::State& state) {
  Engine::World world;
  Host* host = Engine::GameObject::Create(world, "h")->AddComponent<Host>();
  float sink = 0;
  for (int i = 0; i < kObjects; ++i) host->StartCoroutine(Forever(sink));
  for (auto _ : state) world.Step(0.001f);
  benchmark::DoNotOptimize(sink);
  state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

void BM_CallbackLoop(benchmark::State& state) {
  float sink = 0;
  // Copies one callable into 10,000 separate ones, all adding to the same sink.
  std::vector<std::function<void()>> callbacks(kObjects, [&sink] { sink += 1.0f; });
  for (auto _ : state) {
    for (auto& cb : callbacks) cb();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sink);
  state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CallbackLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
