// Monster activity on the server: 500 aggressive monsters on an offline host, 4 units apart on a
// grid, seeing 10 units and searching for an enemy every frame (they are allies, so the search
// never ends). 100 of them are observed; the other 400 are seen by nobody.
//
// The activity tick (every monster's behaviour update) is timed against a plain loop doing the
// same distance checks: for each observed monster the distance to every other one within its
// visual range, with the same alive test. With all 500 unobserved, the tick is timed against an
// empty loop over them: one call of a behaviour that does nothing per monster. The baselines run
// first; the ticks report their time as a ratio to them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "definitions/stats/MonsterCharacter.h"
#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/monster/MonsterActivityComponent.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"
#include "support/DestinationRecordingMovement.h"
#include "support/EntityTemplates.h"
#include "support/GameInstanceBuilder.h"
#include "support/NamedRecord.h"
#include "support/ObserverGate.h"

namespace {

constexpr int kMonsters = 500;
constexpr int kObserved = 100;
constexpr int kColumns = 25;
constexpr float kSpacing = 4.0f;
constexpr float kVisualRange = 10.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kCharacterLayer = 9;

// A behaviour that does nothing: the floor of one update call per monster.
class IdleBehaviour : public Varkendel::BaseGameEntityComponent<Varkendel::BaseMonsterCharacterEntity> {};

struct Monsters {
  Engine::World world;
  std::unique_ptr<MonsterCharacter> wolf = TestSupport::Named<MonsterCharacter>("Wolf");
  std::vector<Varkendel::MonsterCharacterEntity*> all;
  std::vector<Varkendel::MonsterActivityComponent*> activities;
  std::vector<Varkendel::IGameEntityComponent*> idle;

  explicit Monsters(int observed) {
    Engine::World::Scope scope(world);
    Varkendel::GameInstance* instance = TestSupport::GameInstanceBuilder{}.Build(world);
    instance->characterLayer.Set(kCharacterLayer);
    wolf->stats.baseStats.hp = 100;
    wolf->characteristic = MonsterCharacteristic::Aggressive;
    wolf->visualRange = kVisualRange;
    wolf->wanderMoveSpeed = 1;
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{wolf.get()});
    auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Engine::NetGameManager>();
    const TestSupport::EntityTemplate monster{
        "Wolf", [this](Engine::GameObject& go) {
          go.AddComponent<Varkendel::MonsterCharacterEntity>()->characterDatabase = wolf.get();
          go.AddComponent<TestSupport::DestinationRecordingMovement>();
          go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
          go.AddComponent<TestSupport::ObserverGate>();
          go.AddComponent<Varkendel::MonsterActivityComponent>()->findEnemyDelay = 0;
          go.AddComponent<IdleBehaviour>();
        }};
    monster.RegisterWith(*manager);
    manager->StartOfflineHost();
    // The host's own client is the observer: ready before the monsters come.
    for (int i = 0; i < 60 && !manager->IsReady(manager->ClientConnectionId()); ++i) world.Step(kFrame);
    for (int i = 0; i < kMonsters; ++i) {
      Engine::GameObject* go = monster.Build(world);
      go->SetLayer(kCharacterLayer);
      go->GetTransform().SetPosition(
          {static_cast<float>(i % kColumns) * kSpacing, 0, static_cast<float>(i / kColumns) * kSpacing});
      manager->Spawn(*go);
      if (i >= observed) go->GetComponent<TestSupport::ObserverGate>()->SetClosed(true);
      all.push_back(go->GetComponent<Varkendel::MonsterCharacterEntity>());
      activities.push_back(go->GetComponent<Varkendel::MonsterActivityComponent>());
      idle.push_back(go->GetComponent<IdleBehaviour>());
    }
    world.Step(kFrame);
  }

  int ObservedCount() const {
    int observed = 0;
    for (const Varkendel::MonsterCharacterEntity* monster : all)
      observed += monster->Identity() && monster->Identity()->ObserverCount() > 0 ? 1 : 0;
    return observed;
  }

  // The search a plain loop makes: every observed monster against every other one.
  int PlainSearch() const {
    int inRange = 0;
    for (const Varkendel::MonsterCharacterEntity* self : all) {
      const Engine::NetworkIdentity* identity = self->Identity();
      if (!identity || identity->ObserverCount() == 0 || self->CurrentHp() <= 0) continue;
      const Engine::Vector3 position = self->GetTransform().Position();
      for (const Varkendel::MonsterCharacterEntity* other : all) {
        if (other == self || other->CurrentHp() <= 0) continue;
        if (Engine::Vector3::Distance(position, other->GetTransform().Position()) <= kVisualRange) ++inRange;
      }
    }
    return inRange;
  }
};

using BenchTiming::TimeLoop;

double plainNs = 0;
double emptyNs = 0;

void BM_PlainDistanceLoop(benchmark::State& state) {
  Monsters monsters(kObserved);
  Engine::World::Scope scope(monsters.world);
  plainNs = TimeLoop(state, [&] { benchmark::DoNotOptimize(monsters.PlainSearch()); });
  state.counters["ns_per_tick"] = plainNs;
  state.counters["observed"] = monsters.ObservedCount();
}
BENCHMARK(BM_PlainDistanceLoop)->Unit(benchmark::kMicrosecond);

void BM_ActivityTick(benchmark::State& state) {
  Monsters monsters(kObserved);
  Engine::World::Scope scope(monsters.world);
  const double ns = TimeLoop(state, [&] {
    for (Varkendel::MonsterActivityComponent* activity : monsters.activities) activity->EntityUpdate();
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_tick"] = ns;
  state.counters["observed"] = monsters.ObservedCount();
  if (plainNs > 0) state.counters["ratio_to_plain_loop"] = ns / plainNs;
}
BENCHMARK(BM_ActivityTick)->Unit(benchmark::kMicrosecond);

void BM_EmptyLoop(benchmark::State& state) {
  Monsters monsters(0);
  Engine::World::Scope scope(monsters.world);
  emptyNs = TimeLoop(state, [&] {
    for (Varkendel::IGameEntityComponent* behaviour : monsters.idle) behaviour->EntityUpdate();
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_tick"] = emptyNs;
}
BENCHMARK(BM_EmptyLoop)->Unit(benchmark::kMicrosecond);

void BM_UnobservedActivityTick(benchmark::State& state) {
  Monsters monsters(0);
  Engine::World::Scope scope(monsters.world);
  const double ns = TimeLoop(state, [&] {
    for (Varkendel::MonsterActivityComponent* activity : monsters.activities) activity->EntityUpdate();
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_tick"] = ns;
  state.counters["observed"] = monsters.ObservedCount();
  if (emptyNs > 0) state.counters["ratio_to_empty_loop"] = ns / emptyNs;
}
BENCHMARK(BM_UnobservedActivityTick)->Unit(benchmark::kMicrosecond);

}  // namespace
