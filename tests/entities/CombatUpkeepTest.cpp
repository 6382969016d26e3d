#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/skills/Skill.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterRecoveryComponent.h"
#include "entities/character/CharacterSkillAndBuffComponent.h"
#include "support/CombatWorlds.h"

namespace {

using Varkendel::CharacterEntity;
using Varkendel::CharacterRecoveryComponent;
using Varkendel::CharacterSkillAndBuffComponent;

// Characters with both upkeep components on a host and client pair, stepped in frames of a
// quarter second; the buff tests run the upkeep tick themselves.
class CombatUpkeepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    combat.extraComponents.push_back([](Engine::GameObject& go) {
      go.AddComponent<CharacterRecoveryComponent>();
      go.AddComponent<CharacterSkillAndBuffComponent>();
    });
    combat.worlds.clock.frameSeconds = 0.25f;
    for (TestSupport::GamePeer* peer : {&combat.worlds.host, &combat.worlds.client}) {
      Engine::World::Scope scope(peer->world);
      Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{blessing.get(), curse.get()});
    }
    blessing->skillBuffType = Skill::SkillBuffType::BuffToUser;
    curse->skillBuffType = Skill::SkillBuffType::BuffToUser;
    ASSERT_TRUE(combat.Start());
    character = combat.Spawn({0, 0, 0}, combat.worlds.ClientConnection(), &characterId);
    applier = combat.Spawn({5, 0, 0}, combat.worlds.HostOwnConnection(), &applierId);
    ASSERT_TRUE(character && applier);
    // Periods count from the test's start, not from the frames the spawn took.
    for (CharacterEntity* c : {character, applier}) {
      c->GetGameObject().GetComponent<CharacterRecoveryComponent>()->updatingTime = 0;
      c->GetGameObject().GetComponent<CharacterSkillAndBuffComponent>()->updatingTime = 0;
    }
  }
  void Give(Skill& skill, float duration, int32_t hpRecovery, CharacterEntity* from) {
    skill.buff.duration.baseAmount = duration;
    skill.buff.recoveryHp.baseAmount = hpRecovery;
    Engine::World::Scope scope(combat.worlds.host.world);
    character->ApplyBuff(skill.DataId(), BuffType::SkillBuff, 1, from);
  }
  // HP after each of `ticks` upkeep ticks of half a second, run on the host as the component
  // runs them.
  std::vector<int32_t> Ticks(int ticks) {
    std::vector<int32_t> hp;
    for (int i = 0; i < ticks; ++i) {
      {
        Engine::World::Scope scope(combat.worlds.host.world);
        Upkeep()->UpdateTick(*character, CharacterSkillAndBuffComponent::SKILL_BUFF_UPDATE_DURATION);
      }
      hp.push_back(character->CurrentHp());
    }
    return hp;
  }
  CharacterSkillAndBuffComponent* Upkeep() {
    return character->GetGameObject().GetComponent<CharacterSkillAndBuffComponent>();
  }

  std::unique_ptr<Skill> blessing = TestSupport::Named<Skill>("Blessing");
  std::unique_ptr<Skill> curse = TestSupport::Named<Skill>("Curse");
  TestSupport::CombatWorlds combat;
  CharacterEntity* character = nullptr;
  CharacterEntity* applier = nullptr;
  uint32_t characterId = 0;
  uint32_t applierId = 0;
};

TEST_F(CombatUpkeepTest, RecoveryAddsWholePointsKeepsFractionsAndWaitsWhileDead) {
  combat.rule.recoveryHp = 0.4f;
  combat.rule.decreaseFood = 0.5f;
  character->SetCurrentHp(100);
  character->SetCurrentFood(0);
  applier->SetCurrentHp(200);  // full: what waits for it is dropped
  std::vector<int32_t> hp;
  for (int period = 0; period < 3; ++period) {
    combat.worlds.clock.StepFrames(4);
    hp.push_back(character->CurrentHp());
  }
  EXPECT_EQ(hp, (std::vector<int32_t>{100, 100, 101})) << "0.4, 0.8, then 1.2 waiting";
  EXPECT_EQ(character->CurrentFood(), 0);
  auto* applierRecovery = applier->GetGameObject().GetComponent<CharacterRecoveryComponent>();
  EXPECT_FLOAT_EQ(applierRecovery->recoveryData.recoveryingHp, 0);
  EXPECT_FLOAT_EQ(character->GetGameObject().GetComponent<CharacterRecoveryComponent>()->recoveryData.decreasingFood,
                  0);
  combat.worlds.clock.StepFrames(20);
  EXPECT_EQ(combat.worlds.client.Find<CharacterEntity>(characterId)->CurrentHp(), character->CurrentHp());

  // Dead: neither recovery nor cooldowns run, and the dead time is not counted afterwards.
  character->SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, 3));
  character->SetCurrentHp(0);
  combat.worlds.clock.StepFrames(20);
  EXPECT_EQ(character->CurrentHp(), 0);
  EXPECT_EQ(character->SkillUsages().Count(), 1u);
}

TEST_F(CombatUpkeepTest, ATimedBuffSpreadsItsRecoveryAndStillContributesInTheTickThatRemovesIt) {
  character->SetCurrentHp(100);
  Give(*blessing, 10, 100, applier);
  EXPECT_EQ(Ticks(2), (std::vector<int32_t>{105, 110})) << "100 over 10 s: 5 per half second";
  character->Buffs().Clear();
  character->SetCurrentHp(100);
  Give(*blessing, 1, 10, applier);
  // Remaining 1, then 0.5, then removed at 0: three ticks of 5.
  EXPECT_EQ(Ticks(4), (std::vector<int32_t>{105, 110, 115, 115}));
  EXPECT_EQ(character->Buffs().Count(), 0u);
}

TEST_F(CombatUpkeepTest, ANegativeRecoveryIsDamageFromTheApplierAndAGoneApplierLosesItsRecord) {
  character->SetCurrentHp(100);
  combat.rule.calls.clear();
  Give(*curse, 10, -30, applier);
  EXPECT_EQ(Ticks(2), (std::vector<int32_t>{99, 97})) << "1.5 per tick: 1, then 2 with the carried half";
  EXPECT_NE(std::find(combat.rule.calls.begin(), combat.rule.calls.end(), "Received 1 1"), combat.rule.calls.end())
      << "reported as a normal hit from the applier";
  EXPECT_EQ(Upkeep()->recoveryBuffs.count(applierId), 1u);
  // A drain that kills is one death, with the applier as the killer, and ends the buffs.
  int deaths = 0;
  character->onDead.Add([&] { ++deaths; });
  character->SetCurrentHp(1);
  Give(*blessing, 10, 0, applier);
  Give(*curse, 10, -30, applier);  // now after the blessing: the first one the tick walks
  Ticks(1);
  EXPECT_EQ(character->CurrentHp(), 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(character->Buffs().Count(), 0u);
  {
    Engine::World::Scope scope(combat.worlds.host.world);
    combat.worlds.host.manager->NetworkDestroy(*applier->GetGameObject().GetComponent<Engine::NetworkIdentity>());
  }
  combat.worlds.clock.StepFrames(2);
  character->Buffs().Clear();
  Ticks(1);
  EXPECT_EQ(Upkeep()->recoveryBuffs.count(applierId), 0u);
}

}  // namespace
