/*
 * Pins down the arithmetic, level scaling, text lines and armor migration of character stats. The
 * arithmetic and level tests work on plain values, while the text tests need a current world,
 * because the line formats come from its Localization service. Two fields run through the file as
 * special cases: armor, which operators leave alone and migration moves into a separate list, and
 * testStats, which is combined like a stat but gets no text line. The text tests use a small
 * made-up language first, then the translations in the content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "definitions/stats/Attribute.h"
#include "definitions/stats/AttributeExtension.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/GameDataMigration.h"
#include "definitions/stats/ITextTarget.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"

namespace {

// Water is set to twice hp so that a second field with a different value shows whether an operator
// handles more than the first one.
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
  // Armor stays at the left operand's 5 in each row built from a, even when multiplied by 0, where
  // adding would have given 10. Multiplying two stats works field by field: water is 20 * 6 = 120
  // and testStats is 2 * 4 = 8.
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
  // The growth counts from level 1 and the level is not clamped: level -1 gives 100 + 10 * (-1 -
  // 1) = 80.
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
  // The amount at level 3 is 1 + 2 * 2 = 5, and each point of strength is worth 4 hp, hence 20. A
  // null attribute yields zero stats instead of failing.
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(AttributeIncremental{&strength, {1, 2}}, 3).hp, 20);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(nullptr, 5).hp, 0);
  EXPECT_FLOAT_EQ(AttributeExtension::GetStats(AttributeIncremental{nullptr, {1, 2}}, 3).hp, 0);
}

// A world whose language gives each stat line a short format.
struct StatTextWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  // Adding the table is enough for GetText to use it, as no language is selected afterwards. The
  // scope lasts as long as this object, so a test must keep it alive while it asks for text.
  StatTextWorld() {
    using T = CharacterStats::TextTerms;
    Engine::LanguageTable table;
    table.name = "Test";
    table.code = "tt";
    table.terms = {{T::hp, "Hp {0}"},
                   {T::mp, "Mp {0}"},
                   {T::accuracy, "Acc {0}"},
                   {T::evasion, "Eva {0}"},
                   {T::criRate, "Cri {0}"},
                   {T::criDmgRate, "CriDmg {0}"},
                   {T::blockRate, "Block {0}"},
                   {T::blockDmgRate, "BlockDmg {0}"},
                   {T::weightLimit, "Weight {0}"},
                   {T::slotLimit, "Slot {0}"},
                   {T::moveSpeed, "Move {0}"},
                   {T::atkSpeed, "Atk {0}"},
                   {T::stamina, "Sta {0}"},
                   {T::food, "Food {0}"},
                   {T::water, "Water {0}"}};
    world.Service<Engine::Localization>().AddLanguage(std::move(table));
  }
};

// A window's label as the data layer sees it.
struct RecordedText : ITextTarget {
  // A starting value no format can produce, so a test can tell a label that was never written from
  // one that received an empty or zero line.
  std::string text = "unset";
  void SetText(std::string value) override { text = std::move(value); }
};

TEST(CharacterStatsTest, TextLines) {
  StatTextWorld texts;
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
  // Zero stats get no line, and neither do armor and testStats. Lines follow a fixed order, not
  // the order of assignment: weight comes before move speed. A bonus puts a plus on positive
  // values, while negatives keep their own minus. Hp prints as a whole number unless isRate is
  // set, which multiplies by 100: 0.125 becomes 12.50. criRate is already scaled by 100 without
  // isRate, so with it 0.5 reads 5 000.00.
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
    EXPECT_EQ(CharacterStats::GetText(c.stats, c.isRate, c.isBonus), c.expected) << c.expected;
  }
}

TEST(CharacterStatsTest, TextTargetsGetTheirLineEvenForZero) {
  StatTextWorld texts;
  CharacterStats stats;
  stats.mp = 3;
  RecordedText hpLine, mpLine, armorLine;
  CharacterStats::TextTargets targets;
  targets.hp = &hpLine;
  targets.mp = &mpLine;
  // Armor has a target but no text line, so its label is never written. The hp label does get its
  // zero line, although the returned string leaves that line out.
  targets.armor = &armorLine;
  EXPECT_EQ(CharacterStats::GetText(stats, false, false, targets), "Mp 3");
  EXPECT_EQ(hpLine.text, "Hp 0");
  EXPECT_EQ(mpLine.text, "Mp 3");
  EXPECT_EQ(armorLine.text, "unset");
}

TEST(CharacterStatsTest, TextFormatsAreTheShippedTranslations) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::Localization& localization = world.Service<Engine::Localization>();
  localization.LoadFolder(std::filesystem::path(Engine::BuildContentDir()) / "translations");
  ASSERT_TRUE(localization.SetCurrentLanguage("English"));
  CharacterStats stats;
  stats.hp = 1500;
  stats.criRate = 0.05f;
  EXPECT_EQ(CharacterStats::GetText(stats, false, true), "Health: +1 500\nCritical damage rate: +5.00");
  ASSERT_TRUE(localization.SetCurrentLanguage("German"));
  EXPECT_EQ(CharacterStats::GetText(stats, false, false), "Gesundheit: 1 500\nChance auf kritischen Schaden: 5.00");
  // Every stat has its line in every shipped language.
  for (const std::string& language : localization.LanguageNames()) {
    SCOPED_TRACE(language);
    localization.SetCurrentLanguage(language);
    // Translated takes no language argument and reads the current one, so the switch above has to
    // come first. A format lacking {0} would show its label without the number.
    const CharacterStats::TextFormats f = CharacterStats::TextFormats::Translated();
    for (const std::string* format :
         {&f.hp, &f.mp, &f.accuracy, &f.evasion, &f.criRate, &f.criDmgRate, &f.blockRate, &f.blockDmgRate,
          &f.weightLimit, &f.slotLimit, &f.moveSpeed, &f.atkSpeed, &f.stamina, &f.food, &f.water})
      EXPECT_NE(format->find("{0}"), std::string::npos) << *format;
  }
}

TEST(CharacterStatsTest, ArmorMigration) {
  CharacterStats stats;
  stats.armor = 5;
  const std::vector<ArmorAmount> armors{ArmorAmount{}};
  CharacterStats outStats;
  std::vector<ArmorAmount> outArmors;
  // The entry already in the list stays at index 0 and the moved armor is appended behind it with
  // a null element. Results go to separate outputs, so the source stats still hold 5 afterwards.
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
  // Either a base or a growth other than zero is enough to move the pair, and both numbers travel
  // together into one entry. With both at zero nothing is appended.
  for (const Case c : {Case{0, 2, true}, Case{3, 0, true}, Case{0, 0, false}}) {
    CharacterStatsIncremental inc;
    inc.baseStats.armor = c.baseArmor;
    inc.statsIncreaseEachLevel.armor = c.growthArmor;
    std::vector<ArmorIncremental> list;
    // Input and output are the same objects, so the migration has to cope with writing over what
    // it reads.
    EXPECT_EQ(GameDataMigration::MigrateArmor(inc, list, inc, list), c.moved);
    // Stops the test on a wrong size, since list[0] below would otherwise read from an empty
    // vector.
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
