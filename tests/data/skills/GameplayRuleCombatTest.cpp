/*
 * Drives one gameplay rule through combat: the rolls for critical, hit and block, the chances
 * behind them, damage reduction by resistance and armor, and the wear that damage leaves on
 * equipment. Attacker and receiver share one character class, so a test sets stats on that class
 * and, once caches exist, marks them for rebuilding before asking the rule again. Scripted random
 * draws make each roll exact and let the tests check how many were taken. The durability tests
 * build on the same fixture and compare item records after each reported hit.
 */
#include <cmath>
#include <limits>

#include "data/skills/GameplayRuleTestFixture.h"
#include "definitions/skills/SimpleGameplayRule.h"
#include "engine/core/Random.h"

namespace GameplayRuleTesting {
namespace {

// Adds to the shared fixture what the combat tests need: a way to make both characters recompute
// their stats, and a small model of the damage steps so that roll results can be checked as one
// final number.
class GameplayRuleCombatTest : public GameplayRuleTest {
 protected:
  // Stats changed after a cache was built need a rebuild.
  void Restat() {
    // Both are marked because attacker and receiver read the same class, and a stale cache on
    // either side would keep the numbers of the previous case.
    CharacterDataCacheManager::MarkToMakeCaches(&attacker);
    CharacterDataCacheManager::MarkToMakeCaches(&receiver);
  }

  // What the damage pipeline makes of 100 damage after the rolls: nothing on a miss, the
  // critical multiplier, then the block reduction.
  float PipelineDamage(bool hit, bool critical, bool blocked) {
    // A miss ends here even when the critical or block flag is set, since the rule may return
    // either flag together with a miss.
    if (!hit) return 0;
    // Null means the default element. Without resistance or armor on the class the 100 passes
    // through unchanged, which leaves the critical and block factors visible in the result.
    float damage = rule.GetDamageReducedByResistance(receiver, 100, nullptr);
    if (critical) damage = rule.GetCriticalDamage(attacker, receiver, damage);
    // Block comes last and works on the damage after the critical: 100 * 2 = 200, then less 40 %
    // gives 120.
    if (blocked) damage = rule.GetBlockDamage(attacker, receiver, damage);
    return damage;
  }
};

// One scripted attack with its expected flags and final damage. The draws are listed in the order
// the rule consumes them, so moving a value changes which roll it feeds.
struct RollCase {
  const char* name;
  std::vector<float> draws;  // critical, hit, block
  bool alwaysHitWhenCritical;
  bool hit;
  bool critical;
  bool blocked;
  float damage;
};

TEST_F(GameplayRuleCombatTest, RollsCriticalHitAndBlockInOrderWithTheirDamage) {
  // Equal accuracy and evasion at equal levels: hit 0.5. Critical 0.2 for double damage, block
  // 0.3 taking 40 %.
  fighter->stats.baseStats.accuracy = 10;
  fighter->stats.baseStats.evasion = 10;
  fighter->stats.baseStats.criRate = 0.2f;
  fighter->stats.baseStats.criDmgRate = 2;
  fighter->stats.baseStats.blockRate = 0.3f;
  fighter->stats.baseStats.blockDmgRate = 0.4f;
  attacker.level = 5;
  receiver.level = 5;

  // A roll succeeds when its draw is at or below the chance: 0.1 against 0.2 is a critical, 0.6
  // against 0.5 is a miss. With the switch on, a critical overrides the failed hit roll. Block is
  // rolled even on a miss, so the number of draws stays at three.
  const RollCase cases[] = {
      {"plain hit", {0.9f, 0.4f, 0.9f}, true, true, false, false, 100},
      {"critical hit", {0.1f, 0.4f, 0.9f}, true, true, true, false, 200},
      {"blocked hit", {0.9f, 0.4f, 0.2f}, true, true, false, true, 60},
      {"critical and blocked", {0.1f, 0.4f, 0.2f}, true, true, true, true, 120},
      {"miss", {0.9f, 0.6f, 0.9f}, true, false, false, false, 0},
      {"critical turns a miss into a hit", {0.1f, 0.6f, 0.9f}, true, true, true, false, 200},
      {"critical miss stays a miss", {0.1f, 0.6f, 0.9f}, false, false, true, false, 0},
      {"block rolled on a miss", {0.9f, 0.6f, 0.1f}, true, false, false, true, 0},
      {"each bound is inclusive", {0.2f, 0.5f, 0.3f}, true, true, true, true, 120},
      {"just above each bound", {0.2001f, 0.5001f, 0.3001f}, true, false, false, false, 0},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ScriptedRandom* scripted = new Engine::ScriptedRandom(c.draws);
    world.SetRandom(std::unique_ptr<Engine::RandomSource>(scripted));
    // The world takes ownership of the new source, and rng has to follow it so that it points at
    // the source in use for this case.
    rng = scripted;
    rule.alwaysHitWhenCriticalOccurs = c.alwaysHitWhenCritical;
    // Both flags start as true, so cases that expect false prove that the rule writes its outputs
    // instead of leaving them alone.
    bool isCritical = true;
    bool isBlocked = true;
    const bool hit = rule.RandomAttackHitOccurs(&attacker, receiver, isCritical, isBlocked);
    EXPECT_EQ(hit, c.hit);
    EXPECT_EQ(isCritical, c.critical);
    EXPECT_EQ(isBlocked, c.blocked);
    EXPECT_FLOAT_EQ(PipelineDamage(hit, isCritical, isBlocked), c.damage);
    // Exactly the three draws, in the order given.
    EXPECT_EQ(ValueDraws(), std::vector<double>(c.draws.begin(), c.draws.end()));
  }
}

TEST_F(GameplayRuleCombatTest, NoAttackerIsAMissWithoutDraws) {
  // Starting from true shows that the early return for a null attacker still clears both flags, so
  // a caller need not initialise them.
  bool isCritical = true;
  bool isBlocked = true;
  EXPECT_FALSE(rule.RandomAttackHitOccurs(nullptr, receiver, isCritical, isBlocked));
  EXPECT_FALSE(isCritical);
  EXPECT_FALSE(isBlocked);
  EXPECT_TRUE(rng->Draws().empty());
}

// Inputs for one hit chance. The levels sit beside the stats because both ratios are multiplied
// into the result.
struct HitChanceCase {
  float accuracy;
  float evasion;
  int16_t attackerLevel;
  int16_t receiverLevel;
  float chance;
};

TEST_F(GameplayRuleCombatTest, HitChanceFromAccuracyEvasionAndLevels) {
  // The numbers follow 2 * accuracy / (accuracy + evasion) * attackerLevel / (attackerLevel +
  // receiverLevel), held between 0.05 and 0.95. For 30 against 10 at levels 10 and 30 that is 2 *
  // 0.75 * 0.25 = 0.375. Equal stats and levels give 0.5, and 1 against 99 at levels 1 and 99
  // would be 0.0002, so it is raised to 0.05.
  const HitChanceCase cases[] = {
      {10, 10, 5, 5, 0.5f},  {30, 10, 10, 30, 0.375f}, {0, 10, 5, 5, 0.95f},  // no accuracy starts from 2
      {10, 0, 5, 5, 0.95f},  {10, 30, 0, 5, 0.5f},     {10, 30, 5, 0, 0.5f},  // a level 0 skips the factor
      {1, 99, 1, 99, 0.05f}, {10, 10, 1, 3, 0.25f},
  };
  for (const HitChanceCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.accuracy << " vs " << c.evasion << ", levels " << c.attackerLevel << "/"
                                      << c.receiverLevel);
    fighter->stats.baseStats.accuracy = c.accuracy;
    fighter->stats.baseStats.evasion = c.evasion;
    attacker.level = c.attackerLevel;
    receiver.level = c.receiverLevel;
    // The stats change in every round, so without this the chance would be computed from the
    // cached values of an earlier case.
    Restat();
    // Both characters share the class: the attacker's accuracy and the receiver's evasion are read.
    EXPECT_FLOAT_EQ(rule.GetHitChance(attacker, receiver), c.chance);
  }
}

TEST_F(GameplayRuleCombatTest, CriticalAndBlockNumbersAreClampedWhereTheyShouldBe) {
  struct Case {
    float rate;
    float criticalChance;
    float blockChance;
  };
  // Chances stay between 0.05 and 0.95: a rate of 0 still succeeds now and then, and one of 1.5
  // can still fail.
  for (const Case& c : {Case{0, 0.05f, 0.05f}, Case{0.5f, 0.5f, 0.5f}, Case{1.5f, 0.95f, 0.95f}}) {
    fighter->stats.baseStats.criRate = c.rate;
    fighter->stats.baseStats.blockRate = c.rate;
    Restat();
    EXPECT_FLOAT_EQ(rule.GetCriticalChance(attacker, receiver), c.criticalChance);
    EXPECT_FLOAT_EQ(rule.GetBlockChance(attacker, receiver), c.blockChance);
  }
  // Critical damage is not clamped; the block share is.
  fighter->stats.baseStats.criDmgRate = 3.5f;
  // The blocked share has the same limits: 0.99 is cut to 0.95 and leaves 5 of 100, while 0 is
  // raised to 0.05 and leaves 95.
  for (const auto& [blockDmgRate, left] : {std::pair{0.99f, 5.0f}, std::pair{0.0f, 95.0f}, std::pair{0.5f, 50.0f}}) {
    fighter->stats.baseStats.blockDmgRate = blockDmgRate;
    Restat();
    EXPECT_FLOAT_EQ(rule.GetBlockDamage(attacker, receiver, 100), left);
  }
  // The rate of 3.5 was set before the loop and reached the caches through the Restat inside it,
  // hence 100 * 3.5 = 350.
  EXPECT_FLOAT_EQ(rule.GetCriticalDamage(attacker, receiver, 100), 350);
}

// One mix of resistance, its cap and armor, all for the fire element, with what is left of 100
// damage.
struct ResistanceCase {
  const char* name;
  float resistance;
  float maxResistance;
  float armor;
  float damage;
};

TEST_F(GameplayRuleCombatTest, ResistanceAndArmorReduceDamageButNeverHeal) {
  // Resistance is capped first, then takes its share; armor then scales by 100 / (100 + armor). In
  // the first case 0.5 is capped to 0.3, leaving 70, and 100 armor halves that to 35. The divisor
  // does not drop below 1, so -250 armor with 0.2 resistance gives 80 * 100 / 1 = 8000 rather than
  // a negative amount.
  const ResistanceCase cases[] = {
      {"capped resistance, 100 armor", 0.5f, 0.3f, 100, 35},
      {"300 armor quarters", 0, 1, 300, 25},
      {"negative resistance adds damage", -0.5f, 1, 0, 150},
      {"resistance above 1 does not heal", 2, 3, 0, 0},
      {"armor at -100 keeps a divisor of 1", 0, 1, -100, 10000},
      {"armor below -100 does not heal", 0.2f, 1, -250, 8000},
      {"armor of -50 doubles", 0, 1, -50, 200},
  };
  for (const ResistanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cap belongs to the element, not to the character, so it is set on fire for each case.
    fire->maxResistanceAmount = c.maxResistance;
    fighter->resistances = {ResistanceIncremental{{fire.get(), IncrementalFloat{c.resistance, 0}}}};
    fighter->armors = {ArmorIncremental{{fire.get(), IncrementalFloat{c.armor, 0}}}};
    Restat();
    EXPECT_FLOAT_EQ(rule.GetDamageReducedByResistance(receiver, 100, fire.get()), c.damage);
  }
}

TEST_F(GameplayRuleCombatTest, MissingElementCountsAsTheDefaultOne) {
  DamageElement* physical = gameInstance->DefaultDamageElement();
  ASSERT_NE(physical, nullptr);
  physical->maxResistanceAmount = 1;
  fighter->resistances = {ResistanceIncremental{{physical, IncrementalFloat{0.25f, 0}}}};
  Restat();
  EXPECT_FLOAT_EQ(rule.GetDamageReducedByResistance(receiver, 100, nullptr), 75);
  // Fire has no entry on the class, so the resistance of the default element must not leak into
  // it.
  EXPECT_FLOAT_EQ(rule.GetDamageReducedByResistance(receiver, 100, fire.get()), 100);
}

TEST_F(GameplayRuleCombatTest, ElementReducesThroughTheGameplayRule) {
  fire->maxResistanceAmount = 0.3f;
  fighter->resistances = {ResistanceIncremental{{fire.get(), IncrementalFloat{0.5f, 0}}}};
  fighter->armors = {ArmorIncremental{{fire.get(), IncrementalFloat{100, 0}}}};
  Restat();
  // The element asks the rule it is given, or the game instance's; without either it is unreduced.
  EXPECT_FLOAT_EQ(fire->GetDamageReducedByResistance(&rule, receiver, 100), 35);
  EXPECT_FLOAT_EQ(fire->GetDamageReducedByResistance(nullptr, receiver, 100), 100);
  // The instance's own rule is kept and put back below, because the two swaps in between would
  // otherwise remain for whatever uses the instance next.
  BaseGameplayRule* const own = gameInstance->gameplayRule;
  gameInstance->gameplayRule = &rule;
  EXPECT_FLOAT_EQ(fire->GetDamageReducedByResistance(receiver, 100), 35);
  gameInstance->gameplayRule = nullptr;
  EXPECT_FLOAT_EQ(fire->GetDamageReducedByResistance(receiver, 100), 100);
  gameInstance->gameplayRule = own;

  Varkendel::GameEffect* spark = Engine::GameObject::Create(world, "Spark")->AddComponent<Varkendel::GameEffect>();
  EXPECT_TRUE(fire->GetDamageHitEffects().empty());
  fire->damageHitEffects = {spark};
  EXPECT_EQ(fire->GetDamageHitEffects(), std::vector<Varkendel::GameEffect*>{spark});
}

// ---- durability -----------------------------------------------------------------------------

class GameplayRuleDurabilityTest : public GameplayRuleCombatTest {
 protected:
  // Puts a new record with the given durability into one hand and returns it, so a test can watch
  // that very object wear. It starts from the set the character already has, which is why a second
  // call for the left hand keeps the right one.
  CharacterItemPtr Wield(TestPlayer& who, const BaseItem& item, float durability, bool rightHand = true) {
    CharacterItemPtr record = CharacterItem::Create(item, 1, 1);
    record->durability = durability;
    EquipWeaponsPtr set = who.EquipWeapons();
    (rightHand ? set->rightHand : set->leftHand) = record;
    who.SetEquipWeapons(set);
    return record;
  }
  // Appends a worn item and returns its record. Order of calls is order in the list, which the
  // removal test depends on.
  CharacterItemPtr Wear(TestPlayer& who, const BaseItem& item, float durability) {
    CharacterItemPtr record = CharacterItem::Create(item, 1, 1);
    record->durability = durability;
    who.equipItems.Add(record);
    return record;
  }
};

// Durability each kind of item loses for one outcome: the attacker's weapon, then the receiver's
// shield and armor.
struct WearCase {
  CombatAmountType type;
  float weapon;
  float shield;
  float armor;
};

TEST_F(GameplayRuleDurabilityTest, EachOutcomeWearsWeaponsShieldsAndArmorByItsAmounts) {
  const WearCase cases[] = {
      {CombatAmountType::Miss, 0, 0, 0},
      {CombatAmountType::NormalDamage, 0.5f, 0.5f, 0.1f},
      {CombatAmountType::CriticalDamage, 0.75f, 0.5f, 0.15f},
      {CombatAmountType::BlockedDamage, 0.5f, 0.75f, 0.15f},
      {CombatAmountType::HpRecovery, 0.5f, 0.5f, 0.1f},  // any other value counts as normal
  };
  for (const WearCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Each case starts from bare characters. Wear appends, so without the reset the receiver would
    // carry earlier items along and the count of 2 at the end would fail.
    attacker.SetSelectableWeaponSets({});
    receiver.SetSelectableWeaponSets({});
    receiver.equipItems.Clear();
    CharacterItemPtr weapon = Wield(attacker, *sword, 10);
    CharacterItemPtr attackerShield = Wield(attacker, *shield, 10, false);
    CharacterItemPtr receiverWeapon = Wield(receiver, *sword, 10);
    CharacterItemPtr receiverShield = Wield(receiver, *shield, 10, false);
    CharacterItemPtr head = Wear(receiver, *helmet, 10);
    // The ring starts at 0 and has to survive: an item already at 0 that does not wear must not be
    // taken for one that just broke.
    CharacterItemPtr finger = Wear(receiver, *ring, 0);

    rule.OnCharacterReceivedDamage(&attacker, receiver, c.type, 100, weapon.get(), nullptr, 0);
    EXPECT_FLOAT_EQ(weapon->durability, 10 - c.weapon);
    EXPECT_FLOAT_EQ(receiverShield->durability, 10 - c.shield);
    EXPECT_FLOAT_EQ(head->durability, 10 - c.armor);
    // Only the attacker's weapons and the receiver's shields and armor wear.
    EXPECT_FLOAT_EQ(attackerShield->durability, 10);
    EXPECT_FLOAT_EQ(receiverWeapon->durability, 10);
    EXPECT_FLOAT_EQ(finger->durability, 0);
    EXPECT_EQ(receiver.equipItems.Count(), 2u);
  }
  EXPECT_TRUE(rng->Draws().empty());
}

TEST_F(GameplayRuleDurabilityTest, BrokenWeaponIsDestroyedOnlyWhenItsEquipmentSaysSo) {
  for (bool destroyIfBroken : {true, false}) {
    SCOPED_TRACE(destroyIfBroken);
    sword->destroyIfBroken = destroyIfBroken;
    attacker.SetSelectableWeaponSets({});
    // A normal hit costs a weapon 0.5, more than the 0.3 left, so the durability stops at 0
    // instead of going negative.
    CharacterItemPtr weapon = Wield(attacker, *sword, 0.3f);
    rule.OnCharacterReceivedDamage(&attacker, receiver, CombatAmountType::NormalDamage, 10, weapon.get(), nullptr, 0);
    const CharacterItemPtr hand = attacker.EquipWeapons()->rightHand;
    ASSERT_NE(hand, nullptr);
    if (destroyIfBroken) {
      // A destroyed weapon leaves a new blank record in the hand, not a null pointer. It must not
      // be the shared Empty() object either, since writing to the hand later would then change
      // that one for everybody.
      EXPECT_NE(hand, weapon);
      EXPECT_EQ(hand->dataId, 0);
      EXPECT_NE(hand.get(), &CharacterItem::Empty());
    } else {
      EXPECT_EQ(hand, weapon);
      EXPECT_FLOAT_EQ(hand->durability, 0);
    }
  }
}

TEST_F(GameplayRuleDurabilityTest, BrokenArmorIsRemovedFromLastToFirstWithoutSkipping) {
  helmet->destroyIfBroken = true;
  boots->destroyIfBroken = true;
  CharacterItemPtr first = Wear(receiver, *helmet, 5);
  // A normal hit costs armor 0.1, so this item and the next both break. They are neighbours on
  // purpose: removing index 1 while walking forward would move the third item into its place and
  // step over it.
  CharacterItemPtr second = Wear(receiver, *boots, 0.05f);
  CharacterItemPtr third = Wear(receiver, *helmet, 0.1f);
  CharacterItemPtr fourth = Wear(receiver, *ring, 0);
  // With a null attacker and no weapon the receiver's armor still wears, so the two sides are
  // handled independently.
  rule.OnCharacterReceivedDamage(nullptr, receiver, CombatAmountType::NormalDamage, 10, nullptr, nullptr, 0);
  ASSERT_EQ(receiver.equipItems.Count(), 2u);
  EXPECT_EQ(receiver.equipItems[0], first);
  EXPECT_EQ(receiver.equipItems[1], fourth);
  EXPECT_FLOAT_EQ(first->durability, 4.9f);
}

TEST_F(GameplayRuleDurabilityTest, HarvestingWearsOnlyTheAttackersWeapons) {
  CharacterItemPtr weapon = Wield(attacker, *sword, 10);
  CharacterItemPtr armor = Wear(attacker, *helmet, 10);
  // A critical costs the weapon 0.75, as it does against a character: 10 - 0.75 = 9.25. The
  // harvestable itself may be null here.
  rule.OnHarvestableReceivedDamage(&attacker, nullptr, CombatAmountType::CriticalDamage, 10, weapon.get(), nullptr, 0);
  EXPECT_FLOAT_EQ(weapon->durability, 9.25f);
  EXPECT_FLOAT_EQ(armor->durability, 10);
  // Without an attacker there is no weapon to wear, and the call has to pass without touching the
  // earlier record.
  rule.OnHarvestableReceivedDamage(nullptr, nullptr, CombatAmountType::CriticalDamage, 10, nullptr, nullptr, 0);
  EXPECT_FLOAT_EQ(weapon->durability, 9.25f);
}

TEST_F(GameplayRuleDurabilityTest, StatsRateFollowsWearBands) {
  CharacterItemPtr record = CharacterItem::Create(*helmet, 1, 1);
  // The rate drops in steps of a quarter rather than gradually. Just above 5 it is still full,
  // while exactly 5 already gives 0.75, so that edge belongs to the lower band.
  for (const auto& [durability, rate] : {std::pair{10.0f, 1.0f}, std::pair{5.01f, 1.0f}, std::pair{5.0f, 0.75f},
                                         std::pair{3.0f, 0.5f}, std::pair{1.5f, 0.25f}, std::pair{0.5f, 0.0f}}) {
    record->durability = durability;
    EXPECT_FLOAT_EQ(rule.GetEquipmentStatsRate(*record), rate) << durability;
  }
  EXPECT_FLOAT_EQ(rule.GetEquipmentStatsRate(*CharacterItem::Create(*ring, 1, 1)), 1);
}

TEST_F(GameplayRuleCombatTest, SocketCountSpeedsAndTheSimpleRule) {
  EXPECT_EQ(rule.GetItemMaxSocket(attacker, *CharacterItem::Create(*sword, 1, 1)), 3);
  EXPECT_EQ(rule.GetItemMaxSocket(attacker, *CharacterItem::Create(*ore, 1, 1)), 0);
  SimpleGameplayRule simple;
  // Read through the base type, the way code holding a BaseGameplayRule pointer sees it. The speed
  // rates accept a null character here.
  const BaseGameplayRule& base = simple;
  EXPECT_FLOAT_EQ(base.GetSprintMoveSpeedRate(nullptr), 1.5f);
  EXPECT_FLOAT_EQ(base.GetWalkMoveSpeedRate(nullptr), 0.5f);
  EXPECT_FLOAT_EQ(base.GetBuildMoveSpeedRate(nullptr), 0.5f);
  EXPECT_FLOAT_EQ(base.GetCrouchMoveSpeedRate(nullptr), 0.35f);
  EXPECT_FLOAT_EQ(base.GetCrawlMoveSpeedRate(nullptr), 0.15f);
  EXPECT_FLOAT_EQ(base.GetSwimMoveSpeedRate(nullptr), 0.5f);
  EXPECT_FLOAT_EQ(base.GetStrafeMoveSpeedRate(nullptr), 0.5f);
  EXPECT_FLOAT_EQ(base.GetMinVelocityToJumpFromCar(), 50);
  EXPECT_FLOAT_EQ(base.GetRecoveryUpdateDuration(), 1);
}

}  // namespace
}  // namespace GameplayRuleTesting
