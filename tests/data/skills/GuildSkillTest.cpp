/*
 * Checks the per-level numbers of a guild skill, its buff flag and its registration. Each bonus is
 * a base plus a growth per level above the first, so level 1 gives the base and level 0 lies one
 * step below it.
 */
#include <gtest/gtest.h>

#include "data/skills/SkillTestFixture.h"
#include "definitions/skills/GuildSkill.h"

namespace SkillTesting {
namespace {

class GuildSkillTest : public SkillFixture {};

TEST_F(GuildSkillTest, BonusesPerLevel) {
  GuildSkill skill;
  EXPECT_EQ(skill.maxLevel, 1);
  skill.increaseMaxMember = {2, 1.5f};
  skill.increaseExpGainPercentage = {5, 2.5f};
  skill.increaseGoldGainPercentage = {4, 1};
  skill.increaseShareExpGainPercentage = {1, 0.5f};
  skill.increaseShareGoldGainPercentage = {2, 0};
  // A negative growth shrinks the value: 10 at level 1 becomes 10 - 2 = 8 at level 3.
  skill.decreaseExpLostPercentage = {10, -1};
  skill.coolDownDuration = {30, -20};
  struct Case {
    int16_t level;
    int32_t members;
    float exp, gold, shareExp, shareGold, expLost, coolDown;
  };
  // The member count truncates the growth before adding it: level 4 gives 2 + trunc(4.5) = 6.
  // Truncating the sum instead would turn level 0 into trunc(0.5) = 0, not 1. The percentages keep
  // their fractions, as in 5 + 3 * 2.5 = 12.5.
  const Case cases[] = {
      {0, 1, 2.5f, 3, 0.5f, 2, 11, 50},  // 2 - trunc(1.5) = 1
      {1, 2, 5, 4, 1, 2, 10, 30},
      {3, 5, 10, 6, 2, 2, 8, 0},  // cool-down -10: reported as 0
      {4, 6, 12.5f, 7, 2.5f, 2, 7, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skill.GetIncreaseMaxMember(c.level), c.members) << c.level;
    EXPECT_FLOAT_EQ(skill.GetIncreaseExpGainPercentage(c.level), c.exp) << c.level;
    EXPECT_FLOAT_EQ(skill.GetIncreaseGoldGainPercentage(c.level), c.gold) << c.level;
    EXPECT_FLOAT_EQ(skill.GetIncreaseShareExpGainPercentage(c.level), c.shareExp) << c.level;
    EXPECT_FLOAT_EQ(skill.GetIncreaseShareGoldGainPercentage(c.level), c.shareGold) << c.level;
    EXPECT_FLOAT_EQ(skill.GetDecreaseExpLostPercentage(c.level), c.expLost) << c.level;
    EXPECT_FLOAT_EQ(skill.GetCoolDownDuration(c.level), c.coolDown) << c.level;
  }
}

// A new skill starts as active. Turning it passive changes the answer of IsBuff but leaves the
// stored buff readable.
TEST_F(GuildSkillTest, OnlyAnActiveGuildSkillIsABuffButBothHoldOne) {
  GuildSkill skill;
  skill.buff.duration = {60, 0};
  EXPECT_EQ(skill.GetSkillType(), GuildSkillType::Active);
  EXPECT_TRUE(skill.IsBuff());
  skill.skillType = GuildSkillType::Passive;
  EXPECT_FALSE(skill.IsBuff());
  EXPECT_FLOAT_EQ(skill.GetBuff().duration.baseAmount, 60);
}

TEST_F(GuildSkillTest, RegistersByDataId) {
  auto* skill = Make<GuildSkill>("GuildExpBoost");
  // The null entry must be skipped: it neither fails the call nor adds to the count.
  Varkendel::GameInstance::AddGuildSkills(std::vector<GuildSkill*>{skill, nullptr});
  EXPECT_EQ(Varkendel::GameInstance::GuildSkills().Find(skill->DataId()), skill);
  EXPECT_EQ(Varkendel::GameInstance::GuildSkills().Count(), 1u);
}

}  // namespace
}  // namespace SkillTesting
