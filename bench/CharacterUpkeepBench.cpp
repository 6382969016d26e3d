// The half-second upkeep tick of 1,000 live characters on an offline host, each under 10 timed
// buffs with recovery: the component's tick (buff count-downs written back to the synced list,
// recovery spread over each buff's duration and applied in whole points) against a plain loop
// doing the same arithmetic on copies of the same buff records. The plain loop runs first; the
// tick reports its time as a ratio to it (goal: within 2).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/Skill.h"
#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterSkillAndBuffComponent.h"
#include "support/EntityTemplates.h"
#include "support/GameInstanceBuilder.h"
#include "support/NamedRecord.h"
#include "support/StubCharacterModel.h"

namespace {

constexpr int kCharacters = 1000;
constexpr int kBuffs = 10;
// Taken from the component's own constant, so both sides advance the buffs by the same step.
constexpr float kTick = Varkendel::CharacterSkillAndBuffComponent::SKILL_BUFF_UPDATE_DURATION;

// The world owns the characters; `all` and `upkeeps` hold raw pointers into it and run in
// parallel, index i being the same character in both.
struct Upkeep {
  Engine::World world;
  std::vector<std::unique_ptr<Skill>> skills;
  std::vector<Varkendel::CharacterEntity*> all;
  std::vector<Varkendel::CharacterSkillAndBuffComponent*> upkeeps;

  Upkeep() {
    // Closes with the constructor, so later code that works on the characters opens its own scope.
    Engine::World::Scope scope(world);
    TestSupport::GameInstanceBuilder{}.Build(world);
    std::vector<BaseSkill*> registered;
    for (int i = 0; i < kBuffs; ++i) {
      skills.push_back(TestSupport::Named<Skill>("Blessing" + std::to_string(i)));
      Skill& skill = *skills.back();
      skill.skillBuffType = Skill::SkillBuffType::BuffToUser;
      skill.buff.duration.baseAmount = 1e6f;  // never runs out while measured
      // At a 0.5 s tick and 1e6 s duration, 10000 HP comes to 0.005 HP a tick. The ten buffs
      // together give about 0.05, so a whole point falls due roughly every 20 ticks and most ticks
      // only add to the fraction.
      skill.buff.recoveryHp.baseAmount = 10000 + i;
      skill.buff.recoveryMp.baseAmount = 5000 + i;
      registered.push_back(&skill);
    }
    Varkendel::GameInstance::AddSkills(registered);
    auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Engine::NetGameManager>();
    const TestSupport::EntityTemplate character{"Character", [](Engine::GameObject& go) {
                                                  go.AddComponent<Varkendel::CharacterEntity>();
                                                  go.AddComponent<TestSupport::StubCharacterModel>();
                                                  go.AddComponent<Varkendel::CharacterSkillAndBuffComponent>();
                                                }};
    // Registered before the host starts; the spawns follow once it is running.
    character.RegisterWith(*manager);
    manager->StartOfflineHost();
    for (int i = 0; i < kCharacters; ++i) {
      Engine::GameObject* go = character.Build(world);
      auto* c = go->GetComponent<Varkendel::CharacterEntity>();
      manager->Spawn(*go);
      // PlainCharacter::hp starts from the same value.
      c->SetCurrentHp(1);
      for (const auto& skill : skills) c->ApplyBuff(skill->DataId(), BuffType::SkillBuff, 1, nullptr);
      all.push_back(c);
      upkeeps.push_back(go->GetComponent<Varkendel::CharacterSkillAndBuffComponent>());
    }
    // One frame before timing, so first-frame work after the spawns stays out of the measurement.
    world.Step(1.0f / 60.0f);
  }

  // Calls the components directly instead of stepping the world, which keeps the rest of the frame
  // out of the figure. The caller must hold the world's scope.
  void Tick() {
    for (size_t i = 0; i < all.size(); ++i) upkeeps[i]->UpdateTick(*all[i], kTick);
  }
};

// One character's buffs as plain values, with the same waiting fractions and whole-point rule.
struct PlainCharacter {
  struct Buff {
    float duration;
    float remaining;
    float recoveryHp;
    float recoveryMp;
  };
  std::vector<Buff> buffs;
  // Fractions are shared by all of a character's buffs and carried from tick to tick.
  float waitingHp = 0;
  float waitingMp = 0;
  int hp = 1;
  int mp = 0;
};

// Written by the plain benchmark and read by the component's; 0 means the plain loop has not run.
double plainNsPerTick = 0;

using BenchTiming::TimeLoop;

void BM_PlainUpkeepLoop(benchmark::State& state) {
  Upkeep upkeep;
  std::vector<PlainCharacter> plain(upkeep.all.size());
  for (size_t i = 0; i < upkeep.all.size(); ++i) {
    Engine::World::Scope scope(upkeep.world);
    IList<CharacterBuffPtr>& buffs = upkeep.all[i]->Buffs();
    for (size_t b = 0; b < buffs.Count(); ++b) {
      const CharacterBuffPtr& buff = buffs.At(b);
      plain[i].buffs.push_back({buff->GetDuration(), buff->GetDuration(), static_cast<float>(buff->GetRecoveryHp()),
                                static_cast<float>(buff->GetRecoveryMp())});
    }
  }
  plainNsPerTick = TimeLoop(state, [&] {
    for (PlainCharacter& c : plain) {
      // Tests before decrementing, so ten buffs are visited as 9 down to 0 and an empty list never
      // wraps the unsigned index.
      for (size_t b = c.buffs.size(); b-- > 0;) {
        PlainCharacter::Buff& buff = c.buffs[b];
        buff.remaining -= kTick;
        c.waitingHp += kTick * (buff.recoveryHp / buff.duration);
        c.waitingMp += kTick * (buff.recoveryMp / buff.duration);
        // Settled after every buff, not once per character: a waiting 1.003 adds 1 point and
        // leaves 0.003.
        const float wholeHp = std::floor(c.waitingHp);
        const float wholeMp = std::floor(c.waitingMp);
        c.hp += static_cast<int>(wholeHp);
        c.mp += static_cast<int>(wholeMp);
        c.waitingHp -= wholeHp;
        c.waitingMp -= wholeMp;
      }
    }
    // Makes the compiler treat the results as observed, so the arithmetic isn't dropped.
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_tick"] = plainNsPerTick;
}
// Benchmarks run in registration order, so this must stay above the one that divides by its
// result.
BENCHMARK(BM_PlainUpkeepLoop)->Unit(benchmark::kMicrosecond);

void BM_CharacterUpkeepTick(benchmark::State& state) {
  Upkeep upkeep;
  Engine::World::Scope scope(upkeep.world);
  const double ns = TimeLoop(state, [&] { upkeep.Tick(); });
  state.counters["ns_per_tick"] = ns;
  // Left out when a filter runs this benchmark alone, which also avoids dividing by zero.
  if (plainNsPerTick > 0) state.counters["ratio_to_plain_loop"] = ns / plainNsPerTick;
}
BENCHMARK(BM_CharacterUpkeepTick)->Unit(benchmark::kMicrosecond);

}  // namespace
