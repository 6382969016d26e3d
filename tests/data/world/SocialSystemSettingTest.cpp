/*
 * Checks guild and party settings: the defaults, the table of experience needed per guild level,
 * and the combined list of founding items. The level rules are tested as static functions on plain
 * numbers and through IncreaseGuildExp, which applies them to a guild record in place. The
 * experience table and the item dictionary are both kept by the setting, so the order of calls on
 * one object matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "data/GameDataTestTypes.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/items/Item.h"

namespace {

// A guild record as far as its experience goes.
struct Guild {
  // Brace initialization below relies on this order: {1, 60, 0} is level, exp, skillPoint.
  int16_t level = 1;
  int32_t exp = 0;
  int16_t skillPoint = 0;
};

TEST(SocialSystemSettingTest, DefaultsAndTheSixStartingRoles) {
  SocialSystemSetting s;
  EXPECT_EQ(s.MaxPartyMember(), 8);
  EXPECT_FALSE(s.PartyMemberCanInvite());
  EXPECT_FALSE(s.PartyMemberCanKick());
  EXPECT_EQ(s.MaxGuildMember(), 50);
  EXPECT_EQ(s.MinGuildNameLength(), 2);
  EXPECT_EQ(s.MaxGuildNameLength(), 16);
  EXPECT_EQ(s.MinGuildRoleNameLength(), 2);
  EXPECT_EQ(s.MaxGuildRoleNameLength(), 16);
  EXPECT_EQ(s.MaxGuildMessageLength(), 140);
  EXPECT_EQ(s.MaxShareExpPercentage(), 20);
  EXPECT_EQ(s.CreateGuildRequiredGold(), 1000);
  ASSERT_EQ(s.GuildMemberRoles().size(), 6u);
  EXPECT_EQ(s.GuildMemberRoles()[0].roleName, "Master");
  EXPECT_TRUE(s.GuildMemberRoles()[0].canInvite);
  EXPECT_TRUE(s.GuildMemberRoles()[0].canKick);
  for (size_t i = 1; i < 6; ++i) {
    const GuildRoleData& role = s.GuildMemberRoles()[i];
    EXPECT_EQ(role.roleName, "Member " + std::to_string(i));
    EXPECT_FALSE(role.canInvite);
    EXPECT_FALSE(role.canKick);
    EXPECT_EQ(role.shareExpPercentage, 0);
  }
}

TEST(SocialSystemSettingTest, WithoutATableNoGuildEverLevels) {
  SocialSystemSetting s;
  EXPECT_EQ(s.GuildExpTree(), std::vector<int32_t>{0});
  // Reads the field directly, after the getter above has replaced the empty table by {0}. A need
  // of 0 means no further level, so the experience just piles up.
  EXPECT_EQ(s.guildExpTree, std::vector<int32_t>{0});  // the table is stored
  EXPECT_EQ(s.GetNextLevelExp(1), 0);
  Guild guild;
  s.IncreaseGuildExp(guild, 1000000);
  EXPECT_EQ(guild.level, 1);
  EXPECT_EQ(guild.exp, 1000000);
  EXPECT_EQ(guild.skillPoint, 0);
}

TEST(SocialSystemSettingTest, NextLevelExpOfEachLevel) {
  // Level 1 uses the first entry, so level n reads tree[n - 1]. Levels below 1 or past the last
  // entry need 0.
  const std::vector<int32_t> tree = {100, 200};
  const std::pair<int16_t, int32_t> cases[] = {{-1, 0},  {0, 0}, {1, 100},
                                               {2, 200}, {3, 0}, {std::numeric_limits<int16_t>::min(), 0}};
  for (const auto& [level, need] : cases) EXPECT_EQ(SocialSystemSetting::GetNextLevelExp(tree, level), need) << level;
}

TEST(SocialSystemSettingTest, CalculatedLevelUps) {
  struct Case {
    const char* what;
    std::vector<int32_t> tree;
    int16_t level;
    int32_t exp;
    int16_t skillPoint;
    int16_t wantLevel;
    int32_t wantExp;
    int16_t wantSkillPoint;
    bool leveled;
  };
  // First case worked through: 350 - 100 = 250 reaches level 2, 250 - 200 = 50 reaches level 3,
  // and there is no third entry, so 50 remains. Two levels add two skill points to the 4. A need
  // of 0 or less has to stop the climb, as it would never use up the experience.
  const Case cases[] = {
      {"two levels at once", {100, 200}, 1, 350, 4, 3, 50, 6, true},
      {"just short", {100, 200}, 1, 99, 0, 1, 99, 0, false},
      {"exactly the need", {100, 200}, 1, 100, 0, 2, 0, 1, true},
      {"past the table exp keeps growing", {100, 200}, 3, 5000, 2, 3, 5000, 2, false},
      {"an entry of 0 stops the climb", {100, 0, 300}, 1, 1000, 0, 2, 900, 1, true},
      {"a negative entry stops it too", {-5, 100}, 1, 1000, 0, 1, 1000, 0, false},
      {"level 0 never levels", {100, 200}, 0, 1000, 0, 0, 1000, 0, false},
      {"negative exp", {100}, 1, -10, 0, 1, -10, 0, false},
  };
  for (const Case& c : cases) {
    // Start values that no case expects, so an output left unwritten is caught even where no level
    // is gained.
    int16_t level = -7, skillPoint = -7;
    int32_t exp = -7;
    const bool leveled =
        SocialSystemSetting::CalculateIncreasedGuildExp(c.tree, c.level, c.exp, c.skillPoint, level, exp, skillPoint);
    EXPECT_EQ(leveled, c.leveled) << c.what;
    EXPECT_EQ(level, c.wantLevel) << c.what;
    EXPECT_EQ(exp, c.wantExp) << c.what;
    EXPECT_EQ(skillPoint, c.wantSkillPoint) << c.what;
  }
}

TEST(SocialSystemSettingTest, IncreaseGuildExpChangesTheGuildInPlace) {
  SocialSystemSetting s;
  const std::vector<int32_t> tree = {100, 200};
  s.SetGuildExpTree(&tree);
  s.SetGuildExpTree(nullptr);  // ignored
  Guild guild;
  Guild& result = s.IncreaseGuildExp(guild, 350);
  EXPECT_EQ(&result, &guild);
  EXPECT_EQ(guild.level, 3);
  EXPECT_EQ(guild.exp, 50);
  EXPECT_EQ(guild.skillPoint, 2);
  // Experience the guild already had counts.
  Guild halfway{1, 60, 0};
  s.IncreaseGuildExp(halfway, 40);
  EXPECT_EQ(halfway.level, 2);
  EXPECT_EQ(halfway.exp, 0);
}

TEST(SocialSystemSettingTest, ExperienceNearTheTopDoesNotWrapNegative) {
  SocialSystemSetting s;
  const std::vector<int32_t> tree = {100};
  s.SetGuildExpTree(&tree);
  // Level 2 is past the one-entry table, so nothing is spent, and adding 100 would exceed int32_t.
  // The sum must stop at the maximum.
  Guild guild{2, std::numeric_limits<int32_t>::max() - 5, 0};
  s.IncreaseGuildExp(guild, 100);
  EXPECT_EQ(guild.exp, std::numeric_limits<int32_t>::max());
}

TEST(SocialSystemSettingTest, FoundingItemsAreCombinedOnceByItem) {
  auto wood = Varkendel::Testing::Named<Item>("Wood");
  auto ore = Varkendel::Testing::Named<Item>("IronOre");
  SocialSystemSetting s;
  // Wood appears twice and is summed to 5; the entry without an item is dropped.
  s.createGuildRequireItems = {{wood.get(), 3}, {nullptr, 9}, {ore.get(), 1}, {wood.get(), 2}};
  const ItemDictionary& cache = s.CacheCreateGuildRequireItems();
  EXPECT_EQ(cache, (ItemDictionary{{wood.get(), 5}, {ore.get(), 1}}));
  // Emptying the source list must not matter, since the dictionary was built by the first call.
  s.createGuildRequireItems.clear();
  EXPECT_EQ(s.CacheCreateGuildRequireItems().size(), 2u);
}

}  // namespace
