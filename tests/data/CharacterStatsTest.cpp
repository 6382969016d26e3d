#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/stats/Attribute.h"
#include "data/stats/AttributeExtension.h"
#include "data/stats/CharacterStats.h"
#include "data/stats/CharacterStatsIncremental.h"
#include "data/stats/GameDataMigration.h"

namespace {

CharacterStats Stats(float hp, float armor, float testStats) {
  CharacterStats s;
  s.hp = hp;
  s.water = hp * 2;
  s.armor = armor;
  s.testStats = testStats;
  return s;
}

TEST(CharacterStatsTest, ArithmeticSkipsArmorAndHooksCarryTestStats) {
  const CharacterStats a = Stats(10, 5, 2);
  const CharacterStats b = Stats(3, 5, 4);
  struct Case {
    const char* name;
    CharacterStats result;
    float hp, water, armor, testStats;
  };
  const Case cases[] = {
      {"a + b", a + b, 13, 26, 5, 6},
      {"a * 3", a * 3.0f, 30, 60, 5, 6},
      {"a * 0", a * 0.0f, 0, 0, 5, 0},
      {"a * b", a * b, 30, 120, 5, 8},
      {"testStats only", Stats(0, 0, 1) + Stats(0, 0, 2), 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.result.hp, c.hp) << c.name;
    EXPECT_FLOAT_EQ(c.result.water, c.water) << c.name;
    EXPECT_FLOAT_EQ(c.result.armor, c.armor) << c.name;
    EXPECT_FLOAT_EQ(c.result.testStats, c.testStats) << c.name;
  }
  EXPECT_FLOAT_EQ(a.hp, 10);  // operands untouched
  EXPECT_FLOAT_EQ(a.testStats, 2);
  EXPECT_FLOAT_EQ(CharacterStats::Empty.hp, 0);
}

TEST(CharacterStatsTest, StatsAtALevel) {
  CharacterStatsIncremental inc;
  inc.baseStats.hp = 100;
  inc.baseStats.armor = 7;
  inc.statsIncreaseEachLevel.hp = 10;
  const std::pair<int16_t, float> cases[] = {{1, 100}, {3, 120}, {0, 90}, {-1, 80}};
  for (const auto& [level, hp] : cases) EXPECT_FLOAT_EQ(inc.GetCharacterStats(level).hp, hp) << level;
  EXPECT_FLOAT_EQ(inc.GetCharacterStats(3).armor, 0);  // added onto Empty, never carried
}

TEST(CharacterStatsTest, AttributeStats) {
  Attribute strength;
  strength.statsIncreaseEachLevel.hp = 4;
  strength.statsIncreaseEachLevel.testStats = 1;
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(&strength, 2.5f).hp, 10);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(&strength, 2.5f).testStats, 2.5f);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(AttributeAmount{&strength, 3}).hp, 12);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(AttributeIncremental{&strength, {1, 2}}, 3).hp, 20);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(nullptr, 5).hp, 0);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(AttributeIncremental{nullptr, {1, 2}}, 3).hp, 0);
}

CharacterStats::TextFormats Formats() {
  return {"Hp {0}",     "Mp {0}",   "Acc {0}",  "Eva {0}", "Cri {0}", "CriDmg {0}", "Block {0}", "BlockDmg {0}",
          "Weight {0}", "Slot {0}", "Move {0}", "Atk {0}", "Sta {0}", "Food {0}",   "Water {0}"};
}

TEST(CharacterStatsTest, TextLines) {
  CharacterStats cri;
  cri.criRate = 0.05f;
  CharacterStats hp;
  hp.hp = 12345;
  CharacterStats negative;
  negative.hp = -1500;
  CharacterStats several;
  several.hp = 1;
  several.moveSpeed = 1234.5f;
  several.weightLimit = 2;
  several.armor = 9;
  several.testStats = 9;
  CharacterStats rate;
  rate.hp = 0.125f;
  rate.criRate = 0.5f;
  rate.atkSpeed = 0.25f;
  struct Case {
    CharacterStats stats;
    bool isRate, isBonus;
    std::string expected;
  };
  const Case cases[] = {
      {cri, false, false, "Cri 5.00"},
      {cri, false, true, "Cri +5.00"},
      {hp, false, false, "Hp 12 345"},
      {hp, false, true, "Hp +12 345"},
      {negative, false, true, "Hp -1 500"},
      {several, false, false, "Hp 1\nWeight 2.00\nMove 1 234.50"},
      {rate, true, false, "Hp 12.50\nCri 5 000.00\nAtk 25.00"},
      {CharacterStats{}, false, true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterStats::GetText(c.stats, c.isRate, c.isBonus, Formats()), c.expected) << c.expected;
  }
}

TEST(CharacterStatsTest, TextTargetsGetTheirLineEvenForZero) {
  CharacterStats stats;
  stats.mp = 3;
  std::string hpLine = "unset", mpLine = "unset", armorLine = "unset";
  CharacterStats::TextTargets targets;
  targets.hp = [&](const std::string& line) { hpLine = line; };
  targets.mp = [&](const std::string& line) { mpLine = line; };
  targets.armor = [&](const std::string& line) { armorLine = line; };
  EXPECT_EQ(CharacterStats::GetText(stats, false, false, Formats(), targets), "Mp 3");
  EXPECT_EQ(hpLine, "Hp 0");
  EXPECT_EQ(mpLine, "Mp 3");
  EXPECT_EQ(armorLine, "unset");
}

TEST(CharacterStatsTest, ArmorMigration) {
  CharacterStats stats;
  stats.armor = 5;
  const std::vector<ArmorAmount> armors{ArmorAmount{}};
  CharacterStats outStats;
  std::vector<ArmorAmount> outArmors;
  ASSERT_TRUE(GameDataMigration::MigrateArmor(stats, armors, outStats, outArmors));
  ASSERT_EQ(outArmors.size(), 2u);
  EXPECT_EQ(outArmors[1].damageElement, nullptr);
  EXPECT_FLOAT_EQ(outArmors[1].amount, 5);
  EXPECT_FLOAT_EQ(outStats.armor, 0);
  EXPECT_FLOAT_EQ(stats.armor, 5);
  EXPECT_FALSE(GameDataMigration::MigrateArmor(outStats, outArmors, outStats, outArmors));  // harmless twice
  EXPECT_EQ(outArmors.size(), 2u);

  struct Case {
    float baseArmor, growthArmor;
    bool moved;
  };
  for (const Case c : {Case{0, 2, true}, Case{3, 0, true}, Case{0, 0, false}}) {
    CharacterStatsIncremental inc;
    inc.baseStats.armor = c.baseArmor;
    inc.statsIncreaseEachLevel.armor = c.growthArmor;
    std::vector<ArmorIncremental> list;
    EXPECT_EQ(GameDataMigration::MigrateArmor(inc, list, inc, list), c.moved);
    ASSERT_EQ(list.size(), c.moved ? 1u : 0u);
    if (c.moved) {
      EXPECT_FLOAT_EQ(list[0].amount.baseAmount, c.baseArmor);
      EXPECT_FLOAT_EQ(list[0].amount.amountIncreaseEachLevel, c.growthArmor);
    }
    EXPECT_FLOAT_EQ(inc.baseStats.armor, 0);
    EXPECT_FLOAT_EQ(inc.statsIncreaseEachLevel.armor, 0);
  }
}

}  // namespace
