// Character entity frame: 500 live characters on an offline host, each with one list operation
// per frame. The world's frame (which runs every character's update: the deferred list event after
// the stat cache mark, the per-frame rules and the model pushes) against a plain loop doing the
// same list operations, cache marks, list events and model pushes. The plain loop runs first; the
// entity frame reports its time as a ratio to it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "support/EntityTemplates.h"
#include "support/GameInstanceBuilder.h"
#include "support/StubCharacterModel.h"

namespace {

constexpr int kCharacters = 500;
constexpr float kFrame = 1.0f / 60.0f;

struct Characters {
  Engine::World world;
  std::vector<Varkendel::CharacterEntity*> all;
  std::vector<TestSupport::StubCharacterModel*> models;
  int events = 0;

  Characters() {
    Engine::World::Scope scope(world);
    TestSupport::GameInstanceBuilder{}.Build(world);
    auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Engine::NetGameManager>();
    const TestSupport::EntityTemplate character{"Character", [](Engine::GameObject& go) {
                                                  go.AddComponent<Varkendel::CharacterEntity>();
                                                  go.AddComponent<TestSupport::StubCharacterModel>();
                                                }};
    character.RegisterWith(*manager);
    manager->StartOfflineHost();
    for (int i = 0; i < kCharacters; ++i) {
      Engine::GameObject* go = character.Build(world);
      auto* c = go->GetComponent<Varkendel::CharacterEntity>();
      models.push_back(go->GetComponent<TestSupport::StubCharacterModel>());
      manager->Spawn(*go);
      c->SetCurrentHp(100);
      c->Attributes().Add(CharacterAttribute::Create(1, 1));
      c->onAttributesOperation.Add([this](Engine::SyncListOp, int32_t) { ++events; });
      all.push_back(c);
    }
    world.Step(kFrame);
  }
  // The frame's list operation of every character.
  void ChangeLists(int frame) {
    for (Varkendel::CharacterEntity* c : all) c->Attributes().Set(0, CharacterAttribute::Create(1, frame % 50));
  }
};

double plainNsPerFrame = 0;

using BenchTiming::TimeLoop;

void BM_PlainCharacterLoop(benchmark::State& state) {
  Characters characters;
  Engine::World::Scope scope(characters.world);
  int frame = 0;
  plainNsPerFrame = TimeLoop(state, [&] {
    characters.ChangeLists(++frame);
    for (size_t i = 0; i < characters.all.size(); ++i) {
      Varkendel::CharacterEntity* c = characters.all[i];
      CharacterDataCacheManager::MarkToMakeCaches(c);
      c->onAttributesOperation.Invoke(Engine::SyncListOp::Set, 0);
      characters.models[i]->SetIsDead(c->CurrentHp() <= 0);
      characters.models[i]->SetMoveAnimationSpeedMultiplier(c->MoveAnimationSpeedMultiplier());
      characters.models[i]->SetMovementState(c->GetMovementState(), c->GetExtraMovementState(), c->GetDirection2D());
    }
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_frame"] = plainNsPerFrame;
}
BENCHMARK(BM_PlainCharacterLoop)->Unit(benchmark::kMicrosecond);

void BM_CharacterEntityFrame(benchmark::State& state) {
  Characters characters;
  int frame = 0;
  const double ns = TimeLoop(state, [&] {
    {
      Engine::World::Scope scope(characters.world);
      characters.ChangeLists(++frame);
    }
    characters.world.Step(kFrame);
  });
  state.counters["ns_per_frame"] = ns;
  if (plainNsPerFrame > 0) state.counters["ratio_to_plain_loop"] = ns / plainNsPerFrame;
}
BENCHMARK(BM_CharacterEntityFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
