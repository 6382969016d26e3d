/*
 * Checks how a character on the host takes damage, dies, respawns, gets rewards and receives
 * buffs, and what of it reaches the client. Each test starts from a fresh host and client pair
 * with an attacker owned by the host's own connection and a target owned by the client. Hits go in
 * through the target's hit box, while the tests set the rule's chances and the random values so
 * that every result is an exact number. Calls on the host run inside a scope of the host's world,
 * and the clock must be stepped before the client's copy is inspected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/skills/Skill.h"
#include "engine/core/Random.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "support/CombatWorlds.h"
#include "support/GamePlayUiRecorder.h"

namespace {

using Engine::ScriptedRandom;
using Varkendel::CharacterEntity;
using Varkendel::CombatAmountType;
using Varkendel::DamageAmounts;

class CombatDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Start has to succeed before Spawn, and the fatal assertions stop a test before it
    // dereferences a null character.
    ASSERT_TRUE(combat.Start());
    attacker = combat.Spawn({0, 0, 0}, combat.worlds.HostOwnConnection());
    target = combat.Spawn({0, 0, 1.5f}, combat.worlds.ClientConnection(), &targetId);
    ASSERT_TRUE(attacker && target);
  }
  // The server's pipeline as a hit box hands it on: through the target's own hit box.
  void Hit(Varkendel::IGameEntity* from, const DamageAmounts& amounts, const BaseSkill* skill = nullptr,
           int16_t level = 0) {
    Engine::World::Scope scope(combat.worlds.host.world);
    // Uses the first hit box, so the target must have at least one. A null attacker stands for
    // damage that no character caused.
    target->HitBoxes().front()->ReceiveDamage({0, 0, 0}, from, amounts, nullptr, skill, level);
  }

  TestSupport::CombatWorlds combat;
  CharacterEntity* attacker = nullptr;
  CharacterEntity* target = nullptr;
  uint32_t targetId = 0;
};

// Counts random draws as well as HP, because an extra or missing draw would shift every later
// value taken from the same source. Amounts have equal ends, such as 10 to 10, so the value drawn
// for an element cannot change the damage.
TEST_F(CombatDamageTest, RollsDrawExactlyWhatTheRuleAndEachElementNeed) {
  std::unique_ptr<DamageElement> ice = TestSupport::Named<DamageElement>("Ice");
  // The flat 25 exceeds the 20 ice on purpose. If the -5 were added to 12 fire, the target would
  // lose 7; the case below expects 12, so a negative element counts as 0.
  combat.rule.flatResistance = {{ice.get(), 25}};  // 20 ice reduces to -5
  using Kind = ScriptedRandom::DrawKind;
  struct Case {
    const char* name;
    bool byCharacter;
    float critical, hit, block;  // the rule's chances
    DamageAmounts amounts;
    CombatAmountType type;
    int32_t lost;
    size_t draws;  // three rolls with a character attacker, then one per element
  };
  // In the case with both a critical and a block, 10 doubles to 20 and the block brings it back to
  // 10. The reported type is then the block, not the critical.
  const std::vector<Case> cases{
      {"no character attacker: never a miss, critical or block",
       false,
       1,
       0,
       1,
       {{combat.fire.get(), {10, 10}}},
       CombatAmountType::NormalDamage,
       10,
       1},
      {"miss: nothing drawn for the elements",
       true,
       0,
       0,
       0,
       {{combat.fire.get(), {10, 10}}},
       CombatAmountType::Miss,
       0,
       3},
      {"critical doubles", true, 1, 1, 0, {{combat.fire.get(), {10, 10}}}, CombatAmountType::CriticalDamage, 20, 4},
      {"critical and blocked: the block of the critical",
       true,
       1,
       1,
       1,
       {{combat.fire.get(), {10, 10}}},
       CombatAmountType::BlockedDamage,
       10,
       4},
      {"a resisted element never heals",
       true,
       0,
       1,
       0,
       {{combat.fire.get(), {12, 12}}, {ice.get(), {20, 20}}},
       CombatAmountType::NormalDamage,
       12,
       5},
      {"truncated toward zero",
       true,
       0,
       1,
       0,
       {{combat.fire.get(), {7.9f, 7.9f}}},
       CombatAmountType::NormalDamage,
       7,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->SetCurrentHp(200);
    combat.rule.criticalChance = c.critical;
    combat.rule.hitChance = c.hit;
    combat.rule.blockChance = c.block;
    // The record of draws grows over all cases, so each case counts from where the last one ended.
    const size_t before = combat.random->Draws().size();
    // Chances are exactly 0 or 1, so a roll of 0.5 falls clearly on one side. These three values
    // cover the rolls of a character attacker; without one, a single draw is made and two values
    // stay queued.
    combat.random->PushValues({0.5f, 0.5f, 0.5f});
    std::vector<CombatAmountType> types;
    const auto handle =
        target->onReceivedDamage.Add([&](const Engine::Vector3&, Varkendel::IGameEntity*, CombatAmountType t, int32_t,
                                         const CharacterItem*, const BaseSkill*, int16_t) { types.push_back(t); });
    Hit(c.byCharacter ? &attacker->DamageAttacker() : nullptr, c.amounts);
    // The handler holds a reference to this iteration's vector, so it must be gone before the next
    // case begins.
    target->onReceivedDamage.Remove(handle);
    const auto& draws = combat.random->Draws();
    ASSERT_EQ(draws.size() - before, c.draws);
    for (size_t i = before; i < draws.size(); ++i) EXPECT_EQ(draws[i].kind, Kind::Value);
    // A hit raises one event, also when it misses or carries two elements.
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0], c.type);
    EXPECT_EQ(target->CurrentHp(), 200 - c.lost);
    // Scripted values left over would leak into the next case.
    while (combat.random->RemainingValues() > 0) combat.random->Value();
  }
}

// Follows one character through two lives, so that state left from the first death would show up
// in the second.
TEST_F(CombatDamageTest, AKillEndsBuffsAndCooldownsOnceAndRespawnRestoresThroughTheRule) {
  // The recorder listens in the client's world and has to exist before the hit whose combat text
  // it is to catch.
  TestSupport::GamePlayUiRecorder hud(combat.worlds.client.world);
  int deaths = 0;
  target->onDead.Add([&] { ++deaths; });
  target->Buffs().Add(CharacterBuff::Create(BuffType::PotionBuff, 5, 1));
  target->SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, 7));
  // 15 HP against a hit of 40 would give -25, which makes the clamp to 0 visible.
  target->SetCurrentHp(15);
  Hit(&attacker->DamageAttacker(), {{combat.fire.get(), {40, 40}}});
  EXPECT_EQ(target->CurrentHp(), 0) << "clamped by the recovery check";
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(target->Buffs().Count(), 0u);
  EXPECT_EQ(target->SkillUsages().Count(), 0u);
  // A dead character takes no further hits.
  Hit(&attacker->DamageAttacker(), {{combat.fire.get(), {40, 40}}});
  EXPECT_EQ(deaths, 1);
  // Gives the new HP and the combat text time to travel to the client.
  combat.worlds.clock.StepFrames(5);
  CharacterEntity* seen = combat.worlds.client.Find<CharacterEntity>(targetId);
  EXPECT_EQ(seen->CurrentHp(), 0);
  ASSERT_FALSE(hud.combatTexts.empty());
  // The text shows the full 40 of the hit, not the 15 HP that were left to lose.
  EXPECT_EQ(hud.combatTexts.back().amount, 40);

  {
    Engine::World::Scope scope(combat.worlds.host.world);
    target->Respawn();
  }
  EXPECT_EQ(target->CurrentHp(), combat.rule.respawnHp);
  EXPECT_FLOAT_EQ(target->respawnGroundedCheckCountDown, CharacterEntity::RESPAWN_GROUNDED_CHECK_DURATION);
  {
    Engine::World::Scope scope(combat.worlds.host.world);
    target->Respawn();  // only the dead respawn
  }
  // Respawn was called twice, but the second call found a living character and must not reach the
  // rule.
  EXPECT_EQ(std::count(combat.rule.calls.begin(), combat.rule.calls.end(), "Respawn"), 1);
  // A second life dies again.
  Hit(&attacker->DamageAttacker(), {{combat.fire.get(), {500, 500}}});
  // The same handler counts again, so respawning has to re-arm the death event. 500 is meant to
  // exceed the HP given at respawn.
  EXPECT_EQ(deaths, 2);
}

// Separates what a player is told from what is credited: the notice carries the base amount, the
// character gets it times the rate.
TEST_F(CombatDamageTest, RewardNoticesShowTheUnmultipliedAmountsAndALevelUpReachesTheOwner) {
  int levelUps = 0;
  // The client owns the target, so its copy is the one on which the level-up event is expected.
  CharacterEntity* owned = combat.worlds.client.Find<CharacterEntity>(targetId);
  owned->onLevelUp.Add([&] { ++levelUps; });
  {
    Engine::World::Scope scope(combat.worlds.host.world);
    target->RewardExp(Reward{60, 0}, 2, RewardGivenType::KillMonster);
    target->RewardCurrencies(Reward{0, 30}, 2, RewardGivenType::KillMonster);
    target->RewardExp(Reward{0, 0}, 2, RewardGivenType::KillMonster);
  }
  combat.worlds.clock.StepFrames(5);
  using R = TestSupport::FakeGameNetworkManager::RewardKind;
  // Held by reference, so the last check also sees a notice added after this point.
  const auto& rewards = combat.worlds.host.gameManager->rewards;
  ASSERT_EQ(rewards.size(), 2u) << "nothing for an amount of 0";
  EXPECT_EQ(rewards[0].kind, R::Exp);
  EXPECT_EQ(rewards[0].amount, 60);
  EXPECT_EQ(rewards[1].kind, R::Gold);
  EXPECT_EQ(rewards[1].amount, 30);
  // 60 at a rate of 2 credits 120, although the notice said 60.
  EXPECT_EQ(target->Exp(), 120);
  EXPECT_EQ(levelUps, 1);
  // A client's copy hands out nothing.
  owned->RewardExp(Reward{60, 0}, 1, RewardGivenType::Quest);
  EXPECT_EQ(rewards.size(), 2u);
}

// The buff has no duration set here, so its recovery and its damage over time both land within
// ApplyBuff, without a step of the clock.
TEST_F(CombatDamageTest, BuffsReplaceTheSameIdAndTypeAndInstantOnesApplyAtOnce) {
  std::unique_ptr<Skill> hex = TestSupport::Named<Skill>("Hex");
  {
    Engine::World::Scope scope(combat.worlds.host.world);
    // ApplyBuff gets only the skill's id, so the skill is registered in the host's world first.
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{hex.get()});
  }
  hex->skillBuffType = Skill::SkillBuffType::BuffToUser;
  hex->buff.damageOverTimes.push_back({});
  hex->buff.damageOverTimes.back().damageElement = combat.fire.get();
  hex->buff.damageOverTimes.back().amount.baseAmount = MinMaxFloat{10, 10};
  struct Case {
    int32_t hpRecovery;
    int32_t hpAfter;
  };
  // From 100 HP, -5 recovery and 10 fire leave 85, while +5 and 10 fire leave 95. A negative
  // recovery therefore works as damage.
  for (const Case& c : {Case{-5, 85}, Case{5, 95}}) {
    SCOPED_TRACE(c.hpRecovery);
    target->SetCurrentHp(100);
    hex->buff.recoveryHp.baseAmount = c.hpRecovery;
    Engine::World::Scope scope(combat.worlds.host.world);
    target->ApplyBuff(hex->DataId(), BuffType::SkillBuff, 1, &attacker->DamageAttacker());
    EXPECT_EQ(target->CurrentHp(), c.hpAfter);
  }
  // Even a buff that has already had its effect keeps an entry, and applying it again does not add
  // a second one.
  EXPECT_EQ(target->Buffs().Count(), 1u) << "the second application replaced the first";
  {
    Engine::World::Scope scope(combat.worlds.host.world);
    // The same skill id under another type, this time with no applier.
    target->ApplyBuff(hex->DataId(), BuffType::SkillDebuff, 1, nullptr);
  }
  EXPECT_EQ(target->Buffs().Count(), 2u) << "another type is another buff";
}

}  // namespace
