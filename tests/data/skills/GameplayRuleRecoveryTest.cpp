/*
 * Checks what the rule does to a character over time and outside combat: regeneration and drain
 * per second, stamina spent on sprinting, refills on respawn and damage from falling. Hunger and
 * thirst link the first group, since each stops one kind of regeneration and adds to the drain of
 * both HP and MP. Players, monsters and stored records go through the same calls but get different
 * results, because monsters do not starve and a record has no movement or position.
 */
#include "data/skills/GameplayRuleTestFixture.h"

namespace GameplayRuleTesting {
namespace {

using GameplayRuleRecoveryTest = GameplayRuleTest;

TEST_F(GameplayRuleRecoveryTest, HungerStopsHpRegenThirstStopsMpRegenBothDrain) {
  struct Case {
    int32_t food;
    int32_t water;
    float hpRecovery;
    float mpRecovery;
    float hpDecrease;
    float mpDecrease;
  };
  // Max HP 200, max MP 80; 5 % of each per second.
  const Case cases[] = {
      {40, 40, 10, 4, 0, 0},
      {39, 40, 0, 4, 10, 4},
      {40, 39, 10, 0, 10, 4},
      {0, 0, 0, 0, 20, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.food << "/" << c.water);
    receiver.currentFood = c.food;
    receiver.currentWater = c.water;
    EXPECT_EQ(rule.IsHungry(receiver), c.food < 40);
    EXPECT_EQ(rule.IsThirsty(receiver), c.water < 40);
    EXPECT_FLOAT_EQ(rule.GetRecoveryHpPerSeconds(receiver), c.hpRecovery);
    EXPECT_FLOAT_EQ(rule.GetRecoveryMpPerSeconds(receiver), c.mpRecovery);
    EXPECT_FLOAT_EQ(rule.GetDecreasingHpPerSeconds(receiver), c.hpDecrease);
    EXPECT_FLOAT_EQ(rule.GetDecreasingMpPerSeconds(receiver), c.mpDecrease);
  }
  EXPECT_FLOAT_EQ(rule.GetRecoveryStaminaPerSeconds(receiver), 5);
  EXPECT_FLOAT_EQ(rule.GetDecreasingFoodPerSeconds(receiver), 4);
  EXPECT_FLOAT_EQ(rule.GetDecreasingWaterPerSeconds(receiver), 2);
  EXPECT_FLOAT_EQ(rule.GetExpLostPercentageWhenDeath(receiver), 2);

  // Without food use nobody is hungry, whatever their food.
  rule.foodDecreasePerSeconds = 0;
  receiver.currentFood = 0;
  // Food is 0, far below the threshold, so this false can only come from the decrease rate of 0.
  EXPECT_FALSE(rule.IsHungry(receiver));
}

TEST_F(GameplayRuleRecoveryTest, MonstersDoNotStarveOrLoseExp) {
  TestMonster monster;
  // The monster borrows the player's class and level 1, so the zeros below come from its being a
  // monster and not from missing stats.
  monster.dataId = fighter->DataId();
  monster.level = 1;
  EXPECT_TRUE(rule.IsHungry(monster));
  EXPECT_FLOAT_EQ(rule.GetRecoveryHpPerSeconds(monster), 0);  // hunger still stops regeneration
  EXPECT_FLOAT_EQ(rule.GetDecreasingHpPerSeconds(monster), 0);
  EXPECT_FLOAT_EQ(rule.GetDecreasingMpPerSeconds(monster), 0);
  EXPECT_FLOAT_EQ(rule.GetDecreasingFoodPerSeconds(monster), 0);
  EXPECT_FLOAT_EQ(rule.GetDecreasingWaterPerSeconds(monster), 0);
  EXPECT_FLOAT_EQ(rule.GetExpLostPercentageWhenDeath(monster), 0);
}

TEST_F(GameplayRuleRecoveryTest, SprintingOnTheGroundWhileMovingSpendsStamina) {
  using E = IGameplayCharacterEntity;
  struct Case {
    uint32_t movement;
    uint32_t extra;
    float spent;
  };
  // Three conditions must hold together: a direction, ground contact and the sprint flag. Each of
  // the last three cases drops exactly one of them.
  const Case cases[] = {
      {E::MovementForward | E::MovementIsGrounded, E::ExtraMovementIsSprinting, 5},
      {E::MovementRight | E::MovementIsGrounded, E::ExtraMovementIsSprinting, 5},
      {E::MovementIsGrounded, E::ExtraMovementIsSprinting, 0},  // standing
      {E::MovementForward, E::ExtraMovementIsSprinting, 0},     // in the air
      {E::MovementForward | E::MovementIsGrounded, 0, 0},       // not sprinting
  };
  for (const Case& c : cases) {
    receiver.movementState = c.movement;
    receiver.extraMovementState = c.extra;
    EXPECT_FLOAT_EQ(rule.GetDecreasingStaminaPerSeconds(receiver), c.spent) << c.movement << "/" << c.extra;
  }
  PlayerCharacterData stored;  // a record does not move
  EXPECT_FLOAT_EQ(rule.GetDecreasingStaminaPerSeconds(stored), 0);
}

TEST_F(GameplayRuleRecoveryTest, RespawnRefillsHpAndStaminaOnly) {
  // Every value starts away from its maximum, so a refill of MP or food would show up as a change.
  receiver.currentHp = 0;
  receiver.currentMp = 7;
  receiver.currentStamina = 1;
  receiver.currentFood = 3;
  rule.OnCharacterRespawn(receiver);
  EXPECT_EQ(receiver.currentHp, 200);
  EXPECT_EQ(receiver.currentStamina, 60);
  EXPECT_EQ(receiver.currentMp, 7);
  EXPECT_EQ(receiver.currentFood, 3);
}

// One fall from groundedY to landedY. Only the difference between the heights counts, which is why
// some cases land above 0.
struct FallCase {
  const char* name;
  float groundedY;
  float landedY;
  int32_t damage;  // 0: nothing happens
  bool dies;
};

TEST_F(GameplayRuleRecoveryTest, FallDamageGrowsPastTheMinimumAndIsNotCapped) {
  // Max HP 200; 5 to 20 units of fall costs 0 to 200.
  const FallCase cases[] = {
      {"12.5 units", 12.5f, 0, 100, false},
      {"just short", 4.9f, 0, 0, false},
      {"exactly the minimum", 15, 10, 0, false},  // hurts 0, still reported
      {"from height to height", 30, 10, 200, true},
      {"beyond the maximum", 50, 0, 600, true},
      {"climbing", 0, 10, 0, false},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new character for each case, since received, flashes and validatedBy pile up over calls.
    TestPlayer faller;
    faller.dataId = fighter->DataId();
    faller.level = 1;
    faller.currentHp = 200;
    faller.position = Engine::Vector3(1, c.landedY, 2);
    rule.ApplyFallDamage(faller, Engine::Vector3(1, c.groundedY, 2));
    const float distance = c.groundedY - c.landedY;
    // The minimum is inclusive: a fall of exactly 5 costs 0 HP but is still reported and still
    // flashes.
    const bool hurts = distance >= 5;
    EXPECT_EQ(faller.currentHp, 200 - c.damage);
    ASSERT_EQ(faller.received.size(), hurts ? 1u : 0u);
    EXPECT_EQ(faller.flashes, hurts ? 1 : 0);
    if (hurts) {
      EXPECT_EQ(faller.received[0].damage, c.damage);
      EXPECT_EQ(faller.received[0].type, CombatAmountType::NormalDamage);
      EXPECT_EQ(faller.received[0].attacker, nullptr);
      EXPECT_FLOAT_EQ(faller.received[0].fromPosition.y, c.landedY);
    }
    ASSERT_EQ(faller.validatedBy.size(), c.dies ? 1u : 0u);
    if (c.dies) {
      // Nobody else caused the fall, so the faller is passed as the one responsible for the death.
      EXPECT_EQ(faller.validatedBy[0], static_cast<ICharacterData*>(&faller));
    }
  }
  EXPECT_TRUE(rng->Draws().empty());
}

TEST_F(GameplayRuleRecoveryTest, FallWithoutADamageRangeCostsAFullMaxHp) {
  // Equal distances leave a range of 0, which cannot serve as a divisor. A fall past the minimum
  // then costs the full 200, and 250 HP are set so that the 50 left can be told from a clamp at 0.
  rule.fallDamageMaxDistance = rule.fallDamageMinDistance;
  receiver.currentHp = 250;
  receiver.position = Engine::Vector3(0, 0, 0);
  rule.ApplyFallDamage(receiver, Engine::Vector3(0, 6, 0));
  EXPECT_EQ(receiver.currentHp, 50);

  PlayerCharacterData stored;  // a record has no height to fall from
  stored.currentHp = 10;
  rule.ApplyFallDamage(stored, Engine::Vector3(0, 100, 0));
  EXPECT_EQ(stored.currentHp, 10);
}

}  // namespace
}  // namespace GameplayRuleTesting
