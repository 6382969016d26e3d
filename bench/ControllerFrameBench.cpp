// The player controller's per-frame upkeep with 200 entities inside both of its nearby entity
// detectors: the lists dropped of destroyed entries and re-sorted nearest first while everything
// drifts a little, and the centre ray through a sorted query buffer whose hits are resolved to
// entities. Against it: a plain sort of the same distances and one raw ray in the same world.
// The ratio is what matters (the goal is within 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "base/physics/PhysicFunctions.h"
#include "control/controller/NearbyEntityLists.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/drops/ItemDropEntity.h"
#include "kinds/entity/IGameEntity.h"
#include "kinds/types/GameEntityTypes.h"

namespace {

using namespace Engine;

constexpr int kEntities = 200;

struct DetectorScene {
  World world;
  World::Scope scope{world};
  Varkendel::NearbyEntityLists activatable, drops;
  std::vector<Transform*> moving;
  std::unique_ptr<Varkendel::PhysicFunctions> functions = std::make_unique<Varkendel::PhysicFunctions>(512);
  std::vector<float> distances;
  int frame = 0;

  DetectorScene() {
    activatable.finds.findNpc = true;
    drops.finds.findItemDrop = true;
    RandomSource& rng = world.Rng();
    for (int i = 0; i < kEntities; ++i) {
      for (int kind = 0; kind < 2; ++kind) {
        GameObject* go = GameObject::Create(world, kind == 0 ? "Npc" : "Drop");
        go->SetActive(false);
        Varkendel::BaseGameEntity* e =
            kind == 0 ? static_cast<Varkendel::BaseGameEntity*>(go->AddComponent<Varkendel::NpcEntity>())
                      : go->AddComponent<Varkendel::ItemDropEntity>();
        auto* collider = go->AddComponent<SphereCollider>();
        collider->SetRadius(0.3f);
        go->SetActive(true);
        go->GetTransform().SetPosition({rng.Range(-4.0f, 4.0f), rng.Range(0.0f, 2.0f), rng.Range(0.5f, 8.0f)});
        (kind == 0 ? activatable : drops).Enter(*collider, go, nullptr);
        moving.push_back(&e->GetTransform());
      }
    }
    world.Service<PhysicsWorld>().SyncTransforms();
    distances.resize(moving.size());
  }

  // Everything drifts a little, as entities walk between frames.
  void Drift() {
    ++frame;
    const float step = (frame % 2 == 0 ? 0.01f : -0.01f);
    for (size_t i = 0; i < moving.size(); i += 7) {
      Vector3 p = moving[i]->Position();
      p.x += step;
      moving[i]->SetPosition(p);
    }
  }

  size_t ControllerFrame() {
    const Vector3 center{0, 0, 0};
    activatable.SortAll(center);
    drops.SortAll(center);
    const int32_t hits = functions->Raycast({0, 1, -3}, Vector3::forward, 16, ~(1 << 2));
    size_t found = 0;
    for (int32_t i = 0; i < hits; ++i) {
      GameObject* object = functions->GetRaycastColliderGameObject(i);
      auto* gameEntity = object ? object->GetComponent<Varkendel::IGameEntity>() : nullptr;
      if (gameEntity && gameEntity->Entity()) {
        ++found;
        break;
      }
    }
    return found + activatable.npcs.size() + drops.itemDrops.size();
  }

  size_t Baseline() {
    const Vector3 center{0, 0, 0};
    for (size_t i = 0; i < moving.size(); ++i) distances[i] = Vector3::Distance(moving[i]->Position(), center);
    std::sort(distances.begin(), distances.end());
    RaycastHit hit;
    const bool any = world.Service<PhysicsWorld>().Raycast({0, 1, -3}, Vector3::forward, hit, 16, ~(1 << 2));
    return distances.size() + (any ? 1 : 0);
  }
};

DetectorScene& Scene() {
  static DetectorScene scene;
  return scene;
}

void BM_ControllerFrame(benchmark::State& state) {
  DetectorScene& s = Scene();
  for (auto _ : state) {
    s.Drift();
    benchmark::DoNotOptimize(s.ControllerFrame());
  }
}
BENCHMARK(BM_ControllerFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainSortAndRay(benchmark::State& state) {
  DetectorScene& s = Scene();
  for (auto _ : state) {
    s.Drift();
    benchmark::DoNotOptimize(s.Baseline());
  }
}
BENCHMARK(BM_PlainSortAndRay)->Unit(benchmark::kMicrosecond);

// The two halves of the controller's share on their own: list upkeep, and the centre ray.
void BM_DetectorUpkeep(benchmark::State& state) {
  DetectorScene& s = Scene();
  for (auto _ : state) {
    s.Drift();
    s.activatable.SortAll({0, 0, 0});
    s.drops.SortAll({0, 0, 0});
  }
}
BENCHMARK(BM_DetectorUpkeep)->Unit(benchmark::kMicrosecond);

void BM_CentreRay(benchmark::State& state) {
  DetectorScene& s = Scene();
  for (auto _ : state) {
    s.Drift();
    benchmark::DoNotOptimize(s.functions->Raycast({0, 1, -3}, Vector3::forward, 16, ~(1 << 2)));
  }
}
BENCHMARK(BM_CentreRay)->Unit(benchmark::kMicrosecond);

// Both ways in one run, and their ratio.
void BM_ControllerFrame_Ratio(benchmark::State& state) {
  DetectorScene& s = Scene();
  size_t sink = 0;
  const double frame = BenchTiming::TimeLoop(state, [&] {
    s.Drift();
    sink += s.ControllerFrame();
  });
  const auto iterations = static_cast<benchmark::IterationCount>(state.iterations());
  double baseline = 0;
  {
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount i = 0; i < iterations; ++i) {
      s.Drift();
      sink += s.Baseline();
    }
    const auto end = std::chrono::steady_clock::now();
    baseline = std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(iterations);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["frame_ns"] = frame;
  state.counters["baseline_ns"] = baseline;
  state.counters["frame_per_baseline"] = frame / baseline;
}
BENCHMARK(BM_ControllerFrame_Ratio)->Unit(benchmark::kMicrosecond);

}  // namespace
