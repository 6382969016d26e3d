/*
 * Checks how a buff's per-level settings turn into final values, dictionaries and migrated armor.
 * Plain values go through BuffExtension one level at a time, and lists of element or attribute
 * entries are summed into dictionaries keyed by pointer. Each test starts with a fresh world
 * holding a GameInstance, and the default damage element fetched there is the key under which
 * entries without an element are looked up. The migration test then feeds its result back through
 * the same extension calls.
 */
#include <gtest/gtest.h>

#include "definitions/core/GameInstance.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/BuffExtension.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/GameDataHelpers.h"
#include "definitions/stats/GameDataMigration.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class BuffTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after world because it refers to it: members are built in this order and destroyed in
  // reverse, so the scope ends before its world does.
  Engine::World::Scope scope{world};
  DamageElement* defaultElement = nullptr;
  Attribute strength;

  void SetUp() override {
    Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    defaultElement = GameDataHelpers::DefaultDamageElement();
  }
};

TEST_F(BuffTest, ValuesAtALevel) {
  Buff buff;
  buff.duration = {10, 2};
  buff.recoveryHp = {-5, 0};
  buff.recoveryMp = {10, 0.5f};
  buff.recoveryWater = {5, -0.5f};
  buff.increaseStats.baseStats.hp = 100;
  buff.increaseStats.statsIncreaseEachLevel.hp = 10;
  buff.increaseStatsRate.baseStats.mp = 0.1f;
  struct Case {
    int16_t level;
    float duration;
    int32_t hp, mp, water;
    float statsHp;
  };
  // Level 1 gives the base, and the growth is multiplied by level - 1, so level 0 goes one step
  // below: duration 10 - 2 = 8. For whole-number recoveries the growth is cut toward zero before
  // it is added. Mp at level 0 is 10 + int(-0.5) = 10, and at level 4 it is 10 + int(1.5) = 11;
  // cutting the full sum would give 9 at level 0.
  const Case cases[] = {
      {1, 10, -5, 10, 5, 100}, {3, 14, -5, 11, 4, 120}, {0, 8, -5, 10, 5, 90}, {4, 16, -5, 11, 4, 130}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BuffExtension::GetDuration(buff, c.level), c.duration) << c.level;
    EXPECT_EQ(BuffExtension::GetRecoveryHp(buff, c.level), c.hp) << c.level;
    EXPECT_EQ(BuffExtension::GetRecoveryMp(buff, c.level), c.mp) << c.level;
    EXPECT_EQ(BuffExtension::GetRecoveryWater(buff, c.level), c.water) << c.level;
    EXPECT_EQ(BuffExtension::GetRecoveryStamina(buff, c.level), 0) << c.level;
    EXPECT_FLOAT_EQ(BuffExtension::GetIncreaseStats(buff, c.level).hp, c.statsHp) << c.level;
    EXPECT_FLOAT_EQ(BuffExtension::GetIncreaseStatsRate(buff, c.level).mp, 0.1f) << c.level;
  }
}

TEST_F(BuffTest, Dictionaries) {
  Buff buff;
  // Both entries have a null element, so they merge under the default one: min 1 + 3 = 4, max 2 +
  // 4 = 6.
  buff.increaseDamages = {{{nullptr, {{1, 2}, {0, 0}}}}, {{nullptr, {{3, 4}, {0, 0}}}}};
  buff.damageOverTimes = {{{nullptr, {{1, 1}, {1, 1}}}}};
  buff.increaseArmors = {{{nullptr, {2, 1}}}};
  buff.increaseResistances = {{{nullptr, {0.1f, 0}}}};
  // The entry with a null attribute is dropped, unlike a null element. The two strength entries
  // add up at level 3: (1 + 1 * 2) + 1 = 4.
  buff.increaseAttributes = {{nullptr, {5, 0}}, {&strength, {1, 1}}, {&strength, {1, 0}}};
  buff.increaseAttributesRate = {{&strength, {0.5f, 0}}};

  const DamageDictionary damages = BuffExtension::GetIncreaseDamages(buff, 5);
  ASSERT_EQ(damages.size(), 1u);
  EXPECT_FLOAT_EQ(damages.at(defaultElement).min, 4);
  EXPECT_FLOAT_EQ(damages.at(defaultElement).max, 6);
  EXPECT_FLOAT_EQ(BuffExtension::GetDamageOverTimes(buff, 3).at(defaultElement).max, 3);
  EXPECT_FLOAT_EQ(BuffExtension::GetIncreaseArmors(buff, 3).at(defaultElement), 4);
  EXPECT_FLOAT_EQ(BuffExtension::GetIncreaseResistances(buff, 3).at(defaultElement), 0.1f);
  EXPECT_EQ(BuffExtension::GetIncreaseAttributes(buff, 3), (AttributeDictionary{{&strength, 4}}));
  EXPECT_EQ(BuffExtension::GetIncreaseAttributesRate(buff, 3), (AttributeDictionary{{&strength, 0.5f}}));

  const Buff empty;
  AttributeDictionary first = BuffExtension::GetIncreaseAttributes(empty, 1);
  first[&strength] = 1;  // a new dictionary each call
  EXPECT_TRUE(BuffExtension::GetIncreaseAttributes(empty, 1).empty());
}

TEST_F(BuffTest, ArmorMigrationRunsOnACopy) {
  Buff buff;
  buff.increaseStats.baseStats.armor = 3;
  buff.increaseStats.statsIncreaseEachLevel.armor = 1;
  buff.isHide = true;
  Buff migrated;
  ASSERT_TRUE(GameDataMigration::MigrateBuffArmor(buff, migrated));
  EXPECT_TRUE(migrated.isHide);
  ASSERT_EQ(migrated.increaseArmors.size(), 1u);
  EXPECT_FLOAT_EQ(migrated.increaseArmors[0].amount.GetAmount(2), 4);
  EXPECT_FLOAT_EQ(migrated.increaseStats.baseStats.armor, 0);
  EXPECT_FLOAT_EQ(buff.increaseStats.baseStats.armor, 3);  // the source keeps its value
  // Source and destination are the same object here. With no armor stat left to move, the call
  // returns false and must not append a second entry.
  EXPECT_FALSE(GameDataMigration::MigrateBuffArmor(migrated, migrated));
  EXPECT_EQ(migrated.increaseArmors.size(), 1u);
  EXPECT_FLOAT_EQ(BuffExtension::GetIncreaseArmors(migrated, 2).at(defaultElement), 4);
}

}  // namespace
