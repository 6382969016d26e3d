// Entity dispatch: 2,000 entities with 4 entity components each. The world's frame (one physics
// step, the frame and the after-frame) runs every entity, which runs its components, against a
// plain loop making the same virtual calls. The plain loop runs first; the entity frame reports
// its time as a ratio to it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace {

constexpr int kEntities = 2000;
constexpr int kComponents = 4;

struct Work : Varkendel::BaseGameEntityComponent<Varkendel::BaseGameEntity> {
  float v = 0;
  void EntityUpdate() override { v += 1.0f; }
  void EntityLateUpdate() override { v *= 0.5f; }
  void EntityFixedUpdate() override { v -= 0.25f; }
};

struct Entity : Varkendel::BaseGameEntity {
  float v = 0;

 protected:
  void EntityUpdate() override { v += 1.0f; }
  void EntityLateUpdate() override { v *= 0.5f; }
  void EntityFixedUpdate() override { v -= 0.25f; }
};

// The same calls without the entity: the components' hooks, then the entity's.
struct PlainEntity {
  std::vector<Varkendel::IGameEntityComponent*> components;
  Varkendel::IGameEntityComponent* self;
};

void Build(Engine::World& world, std::vector<Entity*>& entities) {
  Engine::World::Scope scope(world);
  for (int i = 0; i < kEntities; ++i) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Entity");
    go->SetActive(false);
    entities.push_back(go->AddComponent<Entity>());
    for (int c = 0; c < kComponents; ++c) go->AddComponent<Work>();
    go->SetActive(true);
  }
}

double plainNsPerFrame = 0;

using BenchTiming::TimeLoop;

void BM_PlainVirtualLoop(benchmark::State& state) {
  Engine::World world;
  std::vector<Entity*> entities;
  Build(world, entities);
  // The entity's own hooks through a component of the same shape, so both sides make 5 virtual
  // calls per entity and hook.
  std::vector<Work*> selves;
  std::vector<PlainEntity> plain;
  for (Entity* e : entities) {
    Engine::World::Scope scope(world);
    Work* self = e->GetGameObject().AddComponent<Work>();
    selves.push_back(self);
    plain.push_back({{}, self});
    for (Work* w : e->GetGameObject().GetComponents<Work>())
      if (w != self) plain.back().components.push_back(w);
  }
  plainNsPerFrame = TimeLoop(state, [&] {
    for (PlainEntity& p : plain) {
      for (auto* c : p.components)
        if (c->ComponentEnabled()) c->EntityFixedUpdate();
      p.self->EntityFixedUpdate();
    }
    for (PlainEntity& p : plain) {
      for (auto* c : p.components)
        if (c->ComponentEnabled()) c->EntityUpdate();
      p.self->EntityUpdate();
    }
    for (PlainEntity& p : plain) {
      for (auto* c : p.components)
        if (c->ComponentEnabled()) c->EntityLateUpdate();
      p.self->EntityLateUpdate();
    }
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_frame"] = plainNsPerFrame;
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void BM_EntityFrame(benchmark::State& state) {
  Engine::World world;
  std::vector<Entity*> entities;
  Build(world, entities);
  world.Step(0.02f);
  const double ns = TimeLoop(state, [&] { world.Step(0.02f); });
  state.counters["ns_per_frame"] = ns;
  if (plainNsPerFrame > 0) state.counters["ratio_to_plain_loop"] = ns / plainNsPerFrame;
}
BENCHMARK(BM_EntityFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
