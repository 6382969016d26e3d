/*
 * Checks that validating a skill moves the old single armor value of its buff and debuff into
 * their armor lists, with one warning for each move. The first test walks a table over both sides
 * and validates twice to show that the repair is stable. The second goes through registration and
 * shows that a skill listed twice is repaired once. Both read the warnings from a LogCapture,
 * which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include "data/skills/SkillTestFixture.h"
#include "definitions/skills/Skill.h"

namespace SkillTesting {
namespace {

class SkillValidationTest : public SkillFixture {};

// AtLeast() takes a minimum level, so the level is compared again to count plain warnings. The tag
// must match exactly, the text only as a substring.
size_t WarningsTagged(const Engine::LogCapture& log, const std::string& tag, const std::string& text) {
  size_t n = 0;
  for (const Engine::LogEntry& e : log.AtLeast(Engine::LogLevel::Warning))
    if (e.level == Engine::LogLevel::Warning && e.tag == tag && e.message.find(text) != std::string::npos) ++n;
  return n;
}

TEST_F(SkillValidationTest, MigratesTheLegacyArmorOfBothBuffAndDebuff) {
  struct Case {
    float buffArmor, buffArmorGrowth;
    float debuffArmor, debuffArmorGrowth;
    bool changed;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false},   {4, 1, 0, 0, true},
      {0, 0, 6, 0, true},    {0, 2, 0, 0, true},  // growth alone is legacy armor too
      {4, 1, 6, 0.5f, true},                      // both: the debuff's armor must not be left behind
  };
  for (const Case& c : cases) {
    // The row is the element's offset in the array, which works because c is a reference into
    // cases and not a copy.
    const int row = static_cast<int>(&c - cases);
    Skill* skill = Make<Skill>("Weaken");
    skill->buff.increaseStats.baseStats.armor = c.buffArmor;
    skill->buff.increaseStats.statsIncreaseEachLevel.armor = c.buffArmorGrowth;
    skill->buff.increaseArmors = {{{nullptr, {1, 0}}}};  // an authored entry stays first
    skill->debuff.increaseStats.baseStats.armor = c.debuffArmor;
    skill->debuff.increaseStats.statsIncreaseEachLevel.armor = c.debuffArmorGrowth;

    // A fresh capture per row keeps earlier rows out of the counts below.
    Engine::LogCapture log;
    EXPECT_EQ(skill->Validate(), c.changed) << row;

    const bool buffMoved = c.buffArmor != 0 || c.buffArmorGrowth != 0;
    const bool debuffMoved = c.debuffArmor != 0 || c.debuffArmorGrowth != 0;
    // The authored entry makes the buff's list start at one, so the row {4, 1, 0, 0} ends with two
    // buff entries and no debuff entry.
    ASSERT_EQ(skill->buff.increaseArmors.size(), buffMoved ? 2u : 1u) << row;
    ASSERT_EQ(skill->debuff.increaseArmors.size(), debuffMoved ? 1u : 0u) << row;
    if (buffMoved) {
      EXPECT_FLOAT_EQ(skill->buff.increaseArmors[1].amount.baseAmount, c.buffArmor) << row;
      EXPECT_FLOAT_EQ(skill->buff.increaseArmors[1].amount.amountIncreaseEachLevel, c.buffArmorGrowth) << row;
    }
    if (debuffMoved) {
      EXPECT_FLOAT_EQ(skill->debuff.increaseArmors[0].amount.baseAmount, c.debuffArmor) << row;
      EXPECT_FLOAT_EQ(skill->debuff.increaseArmors[0].amount.amountIncreaseEachLevel, c.debuffArmorGrowth) << row;
    }
    EXPECT_FLOAT_EQ(skill->buff.increaseStats.baseStats.armor, 0) << row;
    EXPECT_FLOAT_EQ(skill->buff.increaseStats.statsIncreaseEachLevel.armor, 0) << row;
    EXPECT_FLOAT_EQ(skill->debuff.increaseStats.baseStats.armor, 0) << row;
    EXPECT_FLOAT_EQ(skill->debuff.increaseStats.statsIncreaseEachLevel.armor, 0) << row;

    // One warning per repair, tagged with the record's name.
    EXPECT_EQ(WarningsTagged(log, "Weaken", "the buff's legacy armor"), buffMoved ? 1u : 0u) << row;
    EXPECT_EQ(WarningsTagged(log, "Weaken", "the debuff's legacy armor"), debuffMoved ? 1u : 0u) << row;
    // Rules out warnings beyond the two kinds counted above.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), (buffMoved ? 1u : 0u) + (debuffMoved ? 1u : 0u)) << row;

    // Nothing is left to repair.
    EXPECT_FALSE(skill->Validate()) << row;
    EXPECT_EQ(skill->debuff.increaseArmors.size(), debuffMoved ? 1u : 0u) << row;
  }
}

TEST_F(SkillValidationTest, RegistrationValidatesOnce) {
  Skill* skill = Make<Skill>("Heal");
  skill->debuff.increaseStats.baseStats.armor = 3;
  Engine::LogCapture log;
  // The same record is passed twice; one armor entry and one warning afterwards mean that the
  // duplicate added nothing.
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{skill, skill});
  EXPECT_TRUE(Varkendel::GameInstance::Skills().ContainsKey(skill->DataId()));
  EXPECT_EQ(skill->debuff.increaseArmors.size(), 1u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace SkillTesting
