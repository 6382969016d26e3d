/*
 * Checks when a guild skill may be levelled or used, what founding a guild costs, and how a guild
 * record gains levels. The tests act on the record of the fixture's player and, for levelling a
 * skill, on a guild table that the test itself registers in the world. Table-driven tests reuse
 * one setting or skill for all rows, so each row first resets the state it depends on.
 */
#include <string>

#include "data/skills/SkillBehaviourFixture.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/skills/GuildSkill.h"

namespace SkillTesting {
namespace {

using Type = GameMessage::Type;

class GuildBehaviourTest : public SkillBehaviourFixture {
 protected:
  TestGuildTable table;
  // Returns a reference, so changes reach the player itself. It needs the player that SetUp
  // creates.
  PlayerCharacterData& Member() { return player->record; }

  // Adds up all stacks of the item and steps over empty slots. Worn items are not counted.
  int32_t Count(const BaseItem& item) {
    int32_t n = 0;
    for (const CharacterItemPtr& record : Member().nonEquipItems)
      if (record && record->dataId == item.DataId()) n += record->amount;
    return n;
  }
};

// Each refusing row spoils one condition: the table, the guild, the point or the level limit. Five
// points do not help at level 3 of 3, and a maximum of 0 refuses even level 0.
TEST_F(GuildBehaviourTest, GuildSkillLevelUpNeedsTheGuildAPointAndRoom) {
  GuildSkill skill;
  skill.maxLevel = 3;
  Member().guildId = 7;
  struct Row {
    std::string name;
    bool tableRegistered;
    bool guildExists;
    int16_t skillPoint;
    int16_t maxLevel;
    int16_t level;
    bool ok;
  };
  const Row rows[] = {
      {"no network game", false, true, 1, 3, 0, false}, {"guild not found", true, false, 1, 3, 0, false},
      {"no skill point", true, true, 0, 3, 0, false},   {"below the maximum", true, true, 1, 3, 2, true},
      {"at the maximum", true, true, 5, 3, 3, false},   {"maximum 0 never rises", true, true, 5, 0, 0, false},
      {"first level", true, true, 1, 1, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows run in order on one world, so registration is set both ways in each row and not
    // inherited from the row before.
    if (row.tableRegistered) world.RegisterSingle<IGuildTable>(&table);
    else world.UnregisterSingle<IGuildTable>(&table);
    table.guilds.clear();
    // The key 7 matches the member's guild id set above; without the entry the table is there but
    // the guild is not found.
    if (row.guildExists) table.guilds[7] = TestSupport::FakeGuild::Make(7, 2, 0, row.skillPoint);
    skill.maxLevel = row.maxLevel;
    EXPECT_EQ(skill.CanLevelUp(&Member(), row.level), row.ok);
  }
  // The last row left a registered table, a guild with a point and a maximum of 1, which accepts
  // the member at level 0. Only the null character can cause this refusal.
  EXPECT_FALSE(skill.CanLevelUp(nullptr, 0));
  // The table belongs to this derived fixture and is destroyed before the base fixture's members,
  // so it must not stay registered.
  world.UnregisterSingle<IGuildTable>(&table);
}

TEST_F(GuildBehaviourTest, GuildSkillUseNeedsALevelAndNoCoolDown) {
  auto* banner = Make<GuildSkill>("Banner");
  banner->skillType = GuildSkillType::Passive;  // usable whatever the type
  EXPECT_FALSE(banner->CanUse(nullptr, 1));
  EXPECT_FALSE(banner->CanUse(&Member(), 0));
  EXPECT_TRUE(banner->CanUse(&Member(), 1));
  // A skill's cool-down with the same data id is another record.
  CoolDown(Member(), banner->DataId(), SkillUsageType::Skill, 10);
  EXPECT_TRUE(banner->CanUse(&Member(), 1));
  CoolDown(Member(), banner->DataId(), SkillUsageType::GuildSkill, 10);
  EXPECT_FALSE(banner->CanUse(&Member(), 1));
  // Index 1 is the guild skill's usage, added second. Setting it to 0 is enough: the record may
  // stay, and the other usage still has 10 left.
  Member().skillUsages.At(1)->coolDownRemainsDuration = 0;
  EXPECT_TRUE(banner->CanUse(&Member(), 1));
}

// Gold is checked first, so 999 gold with no items reports the gold. Exactly 1000 is enough, and
// worn items do not pay.
TEST_F(GuildBehaviourTest, FoundingChecksGoldThenEachItem) {
  SocialSystemSetting setting;
  setting.createGuildRequiredGold = 1000;
  // The entry without an item must be ignored: the last row succeeds although nothing could
  // satisfy it.
  setting.createGuildRequireItems = {{ore, 2}, {nullptr, 5}, {gem, 1}};
  struct Row {
    std::string name;
    int32_t gold;
    int16_t ores;
    int16_t gems;
    bool gemWorn;
    bool ok;
    Type code;
  };
  const Row rows[] = {
      {"too little gold, items short too", 999, 0, 0, false, false, Type::NotEnoughGold},
      {"gold, one ore short", 1000, 1, 1, false, false, Type::NotEnoughItems},
      {"ores, no gem", 1000, 2, 0, false, false, Type::NotEnoughItems},
      {"the gem worn does not count", 1000, 2, 0, true, false, Type::NotEnoughItems},
      {"everything", 1000, 2, 1, false, true, Type::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Member().gold = row.gold;
    // Carry appends, so without clearing both lists the items of earlier rows would add up and
    // hide a shortage.
    Member().SetNonEquipItems({});
    Member().SetEquipItems({});
    if (row.ores > 0) Carry(Member(), *ore, row.ores);
    if (row.gems > 0) Carry(Member(), *gem, row.gems);
    if (row.gemWorn) Member().equipItems.Add(CharacterItem::Create(*gem));
    // Starts at a value that no row expects, which proves that the call writes the code on success
    // too.
    Type code = Type::InvalidItemData;
    EXPECT_EQ(setting.CanCreateGuild(Member(), code), row.ok);
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(setting.CanCreateGuild(Member()), row.ok);
  }
  // No item list at all: gold alone decides.
  setting.createGuildRequireItems.clear();
  Member().SetNonEquipItems({});
  Type code = Type::InvalidItemData;
  EXPECT_TRUE(setting.CanCreateGuild(Member(), code));
  EXPECT_EQ(code, Type::None);
}

// Takes 3 of 5 ores, the only gem and 1000 of 1500 gold. The entry with amount 0 and the one
// without an item take nothing and do not block the others.
TEST_F(GuildBehaviourTest, FoundingTakesTheItemsAndTheGold) {
  SocialSystemSetting setting;
  setting.createGuildRequiredGold = 1000;
  setting.createGuildRequireItems = {{ore, 3}, {gem, 1}, {gem, 0}, {nullptr, 4}};
  Member().gold = 1500;
  Carry(Member(), *ore, 5);
  Carry(Member(), *gem, 1);
  ASSERT_TRUE(setting.CanCreateGuild(Member()));
  setting.DecreaseCreateGuildResource(Member());
  EXPECT_EQ(Member().gold, 500);
  EXPECT_EQ(Count(*ore), 2);
  EXPECT_EQ(Count(*gem), 0);
  // The emptied stack leaves no empty slot behind when slots are not limited.
  EXPECT_EQ(Member().nonEquipItems.Count(), 1u);

  // Without items to take, only the gold goes.
  setting.createGuildRequireItems.clear();
  Member().gold = 1000;
  setting.DecreaseCreateGuildResource(Member());
  EXPECT_EQ(Member().gold, 0);
  EXPECT_EQ(Count(*ore), 2);
}

// 350 experience pays 100 for one level and 200 for the next, which leaves 50 and gives one skill
// point per level. The returned reference must be the guild passed in, not a copy.
TEST_F(GuildBehaviourTest, GuildRecordLevelsThroughTheSetting) {
  SocialSystemSetting setting;
  setting.guildExpTree = {100, 200};
  TestSupport::FakeGuild guild;
  TestSupport::FakeGuild& same = setting.IncreaseGuildExp(guild, 350);
  EXPECT_EQ(&same, &guild);
  EXPECT_EQ(guild.level, 3);
  EXPECT_EQ(guild.exp, 50);
  EXPECT_EQ(guild.skillPoint, 2);
}

}  // namespace
}  // namespace SkillTesting
