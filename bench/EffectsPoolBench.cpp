// Entity queries and pools. FindGameEntitiesInDistance over 1,000 entities of 3 colliders each
// against a raw overlap with a hand-written de-duplication (the raw query runs first; the
// extension reports its ratio to it; it should stay within 1.5x). A pooled effect's get and
// push-back against instantiating and destroying the same template (instantiate runs first; the
// pool reports its ratio to it; it should be at least 10x cheaper).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchTiming.h"
#include "base/physics/PhysicFunctions.h"
#include "base/pools/PoolSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/queries/PhysicFunctionsExtensions.h"
#include "support/PhysicsWorldBuilder.h"
#include "support/PooledTemplates.h"

namespace {

constexpr int32_t kAll = Engine::LayerMasks::AllLayers;
// The row of entities spans x 0..999 * 0.5; the sphere at its middle reaches them all.
constexpr float kReach = 300;
const Engine::Vector3 kCentre{250, 0, 0};

using BenchTiming::TimeLoop;

void BuildEntities(Engine::World& world) {
  TestSupport::PhysicsWorldBuilder<> builder;
  builder.entities = 1000;
  builder.collidersPerEntity = 3;
  builder.spacing = 0.5f;
  builder.Build(world);
  world.Step(0.02f);
}

double rawQueryNs = 0;

void BM_RawOverlapDeduplicated(benchmark::State& state) {
  Engine::World world;
  Engine::World::Scope scope(world);
  BuildEntities(world);
  Varkendel::PhysicFunctions functions(4096);
  rawQueryNs = TimeLoop(state, [&] {
    std::vector<Varkendel::BaseGameEntity*> out;
    const int32_t count = functions.OverlapObjects(kCentre, kReach, kAll, false);
    for (int32_t i = 0; i < count; ++i) {
      auto* gameEntity = functions.GetOverlapObject(i)->GetComponent<Varkendel::IGameEntity>();
      Varkendel::BaseGameEntity* entity = gameEntity ? gameEntity->Entity() : nullptr;
      if (entity && std::find(out.begin(), out.end(), entity) == out.end()) out.push_back(entity);
    }
    benchmark::DoNotOptimize(out.data());
  });
  state.counters["ns_per_query"] = rawQueryNs;
}
BENCHMARK(BM_RawOverlapDeduplicated)->Unit(benchmark::kMicrosecond);

void BM_FindGameEntitiesInDistance(benchmark::State& state) {
  Engine::World world;
  Engine::World::Scope scope(world);
  BuildEntities(world);
  Varkendel::PhysicFunctions functions(4096);
  size_t found = 0;
  const double ns = TimeLoop(state, [&] {
    auto entities = Varkendel::PhysicFunctionsExtensions::FindGameEntitiesInDistance<Varkendel::BaseGameEntity>(
        functions, kCentre, kReach, kAll);
    found = entities.size();
    benchmark::DoNotOptimize(entities.data());
  });
  state.counters["ns_per_query"] = ns;
  state.counters["entities"] = static_cast<double>(found);
  if (rawQueryNs > 0) state.counters["ratio_to_raw_overlap"] = ns / rawQueryNs;
}
BENCHMARK(BM_FindGameEntitiesInDistance)->Unit(benchmark::kMicrosecond);

Varkendel::GameEffect* SparkTemplate(Engine::World& world) {
  TestSupport::PooledTemplateBuilder<Varkendel::GameEffect> builder;
  builder.name = "Spark";
  builder.poolSize = 4;
  builder.particles = 2;
  builder.audioSources = 1;
  return builder.Build(world);
}

double instantiateNs = 0;

void BM_InstantiateAndDestroy(benchmark::State& state) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Varkendel::GameEffect* prefab = SparkTemplate(world);
  instantiateNs = TimeLoop(state, [&] {
    Engine::GameObject* copy = Engine::Instantiate(prefab->GetGameObject());
    copy->SetActive(true);
    world.DestroyImmediate(copy);
  });
  state.counters["ns_per_use"] = instantiateNs;
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

void BM_PoolGetAndPushBack(benchmark::State& state) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Varkendel::GameEffect* prefab = SparkTemplate(world);
  Varkendel::PoolSystem::InitPool(prefab);
  const double ns = TimeLoop(state, [&] {
    Varkendel::GameEffect* effect = Varkendel::PoolSystem::GetInstance(prefab);
    effect->PushBack();
  });
  Varkendel::PoolSystem::Clear();
  state.counters["ns_per_use"] = ns;
  if (ns > 0 && instantiateNs > 0) state.counters["instantiate_to_pool_ratio"] = instantiateNs / ns;
}
BENCHMARK(BM_PoolGetAndPushBack)->Unit(benchmark::kMicrosecond);

}  // namespace
