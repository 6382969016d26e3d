// Physics: 100,000 closest-hit rays against 10,000 static boxes through Bullet's broadphase,
// against a brute-force loop over the same boxes' bounds (exact for these axis-aligned boxes), which
// must agree ray for ray;
// and one physics step of 1,000 bodies piling on a floor. The ratio is what matters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace Engine;

constexpr int kColliders = 10000;
constexpr int kRays = 100000;
constexpr float kReach = 50;

struct RayScene {
  World world;
  PhysicsWorld* physics = nullptr;
  std::vector<Bounds> bounds;
  std::vector<Collider*> colliders;  // the owner of each of `bounds`
  std::vector<Ray> rays;

  RayScene() {
    World::Scope scope(world);
    RandomSource& rng = world.Rng();
    // A 100 x 100 field of boxes, 4 apart, of random height.
    for (int i = 0; i < kColliders; ++i) {
      GameObject* go = GameObject::Create(world, "Box");
      const float h = rng.Range(0.5f, 4.0f);
      go->GetTransform().SetPosition({static_cast<float>(i % 100) * 4, h * 0.5f, static_cast<float>(i / 100) * 4});
      go->AddComponent<BoxCollider>()->SetSize({1, h, 1});
    }
    physics = &world.Service<PhysicsWorld>();
    physics->SyncTransforms();
    for (Collider* c : physics->Colliders()) {
      bounds.push_back(c->GetBounds());
      colliders.push_back(c);
    }
    for (int i = 0; i < kRays; ++i) {
      // From above the tallest box (a ray starting inside one differs between the two ways).
      const Vector3 origin{rng.Range(0.0f, 400.0f), rng.Range(4.5f, 8.0f), rng.Range(0.0f, 400.0f)};
      const Vector3 dir{rng.Range(-1.0f, 1.0f), rng.Range(-0.5f, -0.05f), rng.Range(-1.0f, 1.0f)};
      rays.emplace_back(origin, dir);
    }
  }

  // The nearest collider each ray hits within reach, or null.
  Collider* CastOne(size_t i, RaycastHit& hit) {
    return physics->Raycast(rays[i].origin, rays[i].direction, hit, kReach, LayerMasks::AllLayers) ? hit.collider
                                                                                                   : nullptr;
  }

  size_t CastBroadphase(size_t from, size_t count) {
    size_t hits = 0;
    RaycastHit hit;
    for (size_t i = from; i < from + count; ++i) hits += CastOne(i, hit) ? 1 : 0;
    return hits;
  }

  // Slab test of every box's bounds; the ray is normalised once, not once per box. Returns the
  // index of the nearest box hit within reach, or -1.
  int NearestBruteForce(size_t i, float& distance) const {
    const Vector3 o = rays[i].origin;
    const Vector3 d = rays[i].direction.normalized();
    const Vector3 inv{1 / d.x, 1 / d.y, 1 / d.z};
    float best = kReach;
    int nearest = -1;
    for (size_t k = 0; k < bounds.size(); ++k) {
      const Vector3 lo = bounds[k].min(), hi = bounds[k].max();
      float enter = 0, exit = best;
      for (int axis = 0; axis < 3; ++axis) {
        float t0 = (lo[axis] - o[axis]) * inv[axis], t1 = (hi[axis] - o[axis]) * inv[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
      }
      if (enter <= exit) {
        best = enter;
        nearest = static_cast<int>(k);
      }
    }
    distance = best;
    return nearest;
  }

  size_t CastBruteForce(size_t from, size_t count) const {
    size_t hits = 0;
    float d = 0;
    for (size_t i = from; i < from + count; ++i) hits += NearestBruteForce(i, d) >= 0 ? 1 : 0;
    return hits;
  }

  // Rays whose hit differs between the two ways: hit or miss, collider, or distance.
  size_t Disagreements(size_t from, size_t count) {
    size_t differ = 0;
    RaycastHit hit;
    for (size_t i = from; i < from + count; ++i) {
      float d = 0;
      const int k = NearestBruteForce(i, d);
      Collider* c = CastOne(i, hit);
      const bool same =
          k < 0 ? c == nullptr : c == colliders[static_cast<size_t>(k)] && std::fabs(hit.distance - d) < 1e-3f;
      differ += same ? 0 : 1;
    }
    return differ;
  }
};

RayScene& Scene() {
  static RayScene scene;
  return scene;
}

void BM_Raycast_Broadphase(benchmark::State& state) {
  RayScene& s = Scene();
  World::Scope scope(s.world);
  for (auto _ : state) benchmark::DoNotOptimize(s.CastBroadphase(0, kRays));
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast_Broadphase)->Unit(benchmark::kMillisecond);

// The brute force is slow: a slice of the same rays per iteration, reported per ray.
void BM_Raycast_BruteForce(benchmark::State& state) {
  RayScene& s = Scene();
  constexpr size_t slice = 1000;
  size_t at = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.CastBruteForce(at, slice));
    at = (at + slice) % kRays;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * slice));
}
BENCHMARK(BM_Raycast_BruteForce)->Unit(benchmark::kMillisecond);

// Processor time of this thread: time the processor is taken away on a loaded machine lands on
// neither side of the ratio.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Both in one run on the same rays, on processor time; `brute_per_broadphase` is how many times slower the loop is,
// and `rays_differing` counts rays whose hit (collider and distance) is not the same both ways.
void BM_Raycast_Ratio(benchmark::State& state) {
  RayScene& s = Scene();
  World::Scope scope(s.world);
  constexpr size_t bruteRays = 2000;
  double broad = 0, brute = 0;
  size_t checked = 0, broadHits = 0, bruteHits = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    const size_t a = s.CastBroadphase(0, kRays);
    const double t1 = ThreadSeconds();
    const size_t b = s.CastBruteForce(0, bruteRays);
    const double t2 = ThreadSeconds();
    broad += (t1 - t0) / kRays;
    brute += (t2 - t1) / bruteRays;
    broadHits = s.CastBroadphase(0, bruteRays);
    bruteHits = b;
    ++checked;
    benchmark::DoNotOptimize(a);
  }
  state.counters["broadphase_ns_per_ray"] = broad / static_cast<double>(checked) * 1e9;
  state.counters["brute_ns_per_ray"] = brute / static_cast<double>(checked) * 1e9;
  state.counters["brute_per_broadphase"] = brute / broad;
  state.counters["broadphase_hits"] = static_cast<double>(broadHits);
  state.counters["brute_hits"] = static_cast<double>(bruteHits);
  state.counters["rays_differing"] = static_cast<double>(s.Disagreements(0, bruteRays));
}
BENCHMARK(BM_Raycast_Ratio)->Iterations(3)->Unit(benchmark::kMillisecond);

// 1,000 spheres dropped in a 10 x 10 x 10 block onto a floor; each iteration is one step. The
// pile is put back every 100 steps (untimed) so the bodies keep moving and colliding.
void BM_Step_1000Bodies(benchmark::State& state) {
  World world;
  World::Scope scope(world);
  GameObject* floor = GameObject::Create(world, "Floor");
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  std::vector<Rigidbody*> bodies;
  std::vector<Vector3> starts;
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = GameObject::Create(world, "Ball");
    const Vector3 p{static_cast<float>(i % 10) * 1.1f, 1 + static_cast<float>(i / 100) * 1.1f,
                    static_cast<float>((i / 10) % 10) * 1.1f};
    go->GetTransform().SetPosition(p);
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    bodies.push_back(go->AddComponent<Rigidbody>());
    starts.push_back(p);
  }
  PhysicsWorld& physics = world.Service<PhysicsWorld>();
  int steps = 0;
  for (auto _ : state) {
    physics.Simulate(0.02f);
    if (++steps % 100 == 0) {
      state.PauseTiming();
      for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->GetTransform().SetPosition(starts[i]);
        bodies[i]->SetVelocity(Vector3::zero);
        bodies[i]->SetAngularVelocity(Vector3::zero);
      }
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Step_1000Bodies)->Unit(benchmark::kMillisecond);

}  // namespace
