/*
 * Covers what a character gains and pays: experience with level-ups, gold rewards, and the gold
 * side of buying, selling, refining, repairing, crafting and founding a guild. Rewards pass
 * through a multiplier and, for some reward kinds, a guild bonus before they reach the character,
 * whose type decides whether anything arrives. Payments come as a pair, a check that only answers
 * and a charge that does not ask the check first, so callers must call them in that order. Results
 * that would overflow stop at the limit of their type, and gold does not fall below 0.
 */
#include <cstdint>
#include <functional>
#include <limits>

#include "data/skills/GameplayRuleTestFixture.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/NpcSellItem.h"
#include "definitions/world/Quest.h"

namespace GameplayRuleTesting {
namespace {

class GameplayRuleRewardTest : public GameplayRuleTest {
 protected:
  // Another name for the fixture's attacker, not a copy, so changes made here are seen by helpers
  // that use either name.
  TestPlayer& player = attacker;

  // Registers guild 7 with the given bonuses and makes the player a member. The first two
  // percentages are for the player's own rewards, the last two for shares from a party.
  void JoinGuild(float expPercent, float goldPercent, float shareExpPercent, float shareGoldPercent) {
    TestSupport::FakeGuild guild;
    guild.id = 7;
    guild.increaseExpGainPercentage = expPercent;
    guild.increaseGoldGainPercentage = goldPercent;
    guild.increaseShareExpGainPercentage = shareExpPercent;
    guild.increaseShareGoldGainPercentage = shareGoldPercent;
    guildTable.guilds[7] = guild;
    player.guildId = 7;
  }
};

// A starting level and experience, the reward, and the state expected afterwards.
struct LevelUpCase {
  const char* name;
  int16_t level;
  int32_t exp;
  int32_t reward;
  bool leveled;
  int16_t newLevel;
  int32_t newExp;
  int16_t statPoints;
  int16_t skillPoints;
};

TEST_F(GameplayRuleRewardTest, ExperienceRaisesLevelsAndGrantsPointsPerLevel) {
  // Table [100, 200, 300]: levels 1 to 3 have a next level, level 4 is the top.
  const LevelUpCase cases[] = {
      {"short of the next level", 1, 0, 99, false, 1, 99, 0, 0},
      {"exactly one level", 1, 0, 100, true, 2, 0, 5, 1},
      {"two levels at once", 1, 0, 350, true, 3, 50, 10, 2},
      {"through the top of the table", 1, 0, 10000, true, 4, 0, 15, 3},
      {"from part-way", 2, 150, 400, true, 4, 0, 10, 2},
      {"at the top", 4, 0, 500, false, 4, 0, 0, 0},
      {"beyond the table", 9, 40, 500, false, 9, 0, 0, 0},
  };
  for (const LevelUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    player.level = c.level;
    player.exp = c.exp;
    // Points accumulate over calls, so they are cleared to make each case show only its own gain.
    player.statPoint = 0;
    player.skillPoint = 0;
    EXPECT_EQ(rule.RewardExp(player, Reward{c.reward, 0}, 1, RewardGivenType::KillMonster), c.leveled);
    EXPECT_EQ(player.level, c.newLevel);
    EXPECT_EQ(player.exp, c.newExp);
    EXPECT_EQ(player.statPoint, c.statPoints);
    EXPECT_EQ(player.skillPoint, c.skillPoints);
  }
  EXPECT_TRUE(rng->Draws().empty());
}

TEST_F(GameplayRuleRewardTest, MultiplierRoundsUpAndGuildBonusFollowsTheRewardKind) {
  // A single entry far above the rewards keeps the player at level 1, so the experience read back
  // is exactly what was gained. The tree is passed as a pointer, so the vector has to outlive the
  // calls below.
  const std::vector<int32_t> longTable{100000};
  gameInstance->SetExpTree(&longTable);
  struct Case {
    int32_t exp;
    float multiplier;
    RewardGivenType type;
    bool inGuild;
    int32_t gained;
  };
  // The multiplied amount is rounded up: 10 * 1.25 = 12.5 becomes 13, and 0.1 becomes 1. The bonus
  // is rounded down instead, so 10 % of 9 adds nothing. Kills use the member's own percentage,
  // party shares the separate 25 %, and quests none.
  const Case cases[] = {
      {10, 1.25f, RewardGivenType::Quest, false, 13},    {10, 0.01f, RewardGivenType::Quest, false, 1},
      {100, 1, RewardGivenType::KillMonster, true, 110}, {100, 1, RewardGivenType::Quest, true, 100},
      {100, 1, RewardGivenType::PartyShare, true, 125},  {100, 1, RewardGivenType::KillMonster, false, 100},
      {9, 1, RewardGivenType::KillMonster, true, 9},  // 10 % of 9 truncates to 0
  };
  JoinGuild(10, 20, 25, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.exp << " x " << c.multiplier << " kind " << static_cast<int>(c.type));
    // No guild is registered under 99, so the lookup finds nothing and the bonus is left out.
    player.guildId = c.inGuild ? 7 : 99;
    player.level = 1;
    player.exp = 0;
    EXPECT_FALSE(rule.RewardExp(player, Reward{c.exp, 0}, c.multiplier, c.type));
    EXPECT_EQ(player.exp, c.gained);
  }
}

TEST_F(GameplayRuleRewardTest, PointsSaturateAtTheirWidth) {
  // Five more points would make 32770, past the 16-bit maximum of 32767. Wrapping would turn them
  // negative, so the sum stops at the limit.
  player.statPoint = 32765;
  player.skillPoint = 32767;
  EXPECT_TRUE(rule.RewardExp(player, Reward{100, 0}, 1, RewardGivenType::Quest));
  EXPECT_EQ(player.statPoint, 32767);
  EXPECT_EQ(player.skillPoint, 32767);
}

TEST_F(GameplayRuleRewardTest, SummonsGetNothingPetsLevelWithoutPointsOrBonus) {
  // The guild bonus is large on purpose. If it reached the pet below, 150 would become 225 and
  // leave 125 after the level-up instead of 50.
  JoinGuild(50, 50, 50, 50);
  TestMonster summon;
  summon.dataId = fighter->DataId();
  summon.level = 1;
  summon.currentHp = 1;
  summon.summonType = SummonType::Skill;
  EXPECT_FALSE(rule.RewardExp(summon, Reward{500, 500}, 1, RewardGivenType::KillMonster));
  EXPECT_EQ(summon.level, 1);
  EXPECT_EQ(summon.exp, 0);
  summon.summonType = SummonType::None;  // a wild monster
  // The summon type decides: of the three kinds tried here, the pet alone gains experience.
  EXPECT_FALSE(rule.RewardExp(summon, Reward{500, 500}, 1, RewardGivenType::KillMonster));
  EXPECT_EQ(summon.exp, 0);

  TestMonster pet;
  pet.dataId = fighter->DataId();
  pet.level = 1;
  pet.currentHp = 1;
  pet.summonType = SummonType::Pet;
  EXPECT_TRUE(rule.RewardExp(pet, Reward{150, 0}, 1, RewardGivenType::KillMonster));
  EXPECT_EQ(pet.level, 2);
  EXPECT_EQ(pet.exp, 50);
}

TEST_F(GameplayRuleRewardTest, LevelUpRefillsOnlyTheLivingAndOnlyWhatIsSet) {
  rule.recoverHpWhenLevelUp = true;
  rule.recoverFoodWhenLevelUp = true;
  rule.recoverStaminaWhenLevelUp = true;
  // The level still rises while HP is 0, but nothing is refilled, so a level-up does not revive
  // the dead.
  player.currentHp = 0;  // dead
  EXPECT_TRUE(rule.RewardExp(player, Reward{100, 0}, 1, RewardGivenType::Quest));
  EXPECT_EQ(player.currentHp, 0);
  EXPECT_EQ(player.currentFood, 0);

  player.currentHp = 5;
  player.currentMp = 3;
  // The first reward was used up exactly, so level 2 starts at 0 and this 200 pays for level 3.
  EXPECT_TRUE(rule.RewardExp(player, Reward{200, 0}, 1, RewardGivenType::Quest));
  EXPECT_EQ(player.level, 3);
  EXPECT_EQ(player.currentHp, Cache(player).MaxHp());
  EXPECT_EQ(player.currentHp, 200);
  // The switches for MP and water were not turned on, so both keep their values beside the
  // refilled ones.
  EXPECT_EQ(player.currentMp, 3);
  EXPECT_EQ(player.currentFood, 100);
  EXPECT_EQ(player.currentWater, 0);
  EXPECT_EQ(player.currentStamina, 60);
}

TEST_F(GameplayRuleRewardTest, GoldRewardsBonusAndSaturation) {
  JoinGuild(0, 10, 0, 30);
  struct Case {
    int32_t start;
    int32_t gold;
    float multiplier;
    RewardGivenType type;
    int32_t result;
  };
  // Gold is scaled like experience, rounding up first and then adding the guild share: 100 becomes
  // 110 for a kill and 130 for a party share. Harvesting gets no bonus. Sums beyond 2147483647
  // stop there, even when multiplying by 1000 already exceeds the range.
  const Case cases[] = {
      {0, 100, 1, RewardGivenType::KillMonster, 110},
      {0, 100, 1, RewardGivenType::PartyShare, 130},
      {0, 100, 1, RewardGivenType::Harvestable, 100},
      {0, 10, 1.25f, RewardGivenType::Quest, 13},
      {2147483000, 1000, 1, RewardGivenType::Quest, 2147483647},
      {2147483000, 2147483647, 1000, RewardGivenType::KillMonster, 2147483647},
      {50, -100, 1, RewardGivenType::Quest, 0},  // a negative reward never leaves gold below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    player.gold = c.start;
    rule.RewardCurrencies(player, Reward{0, c.gold}, c.multiplier, c.type);
    EXPECT_EQ(player.gold, c.result);
  }
}

TEST_F(GameplayRuleRewardTest, OnlyPlayersGetGold) {
  TestMonster pet;
  pet.summonType = SummonType::Pet;
  rule.RewardCurrencies(pet, Reward{0, 100}, 1, RewardGivenType::KillMonster);  // nothing to hold it, no fault
  // Plain character data has no gold to add to, so the call must accept it and do nothing.
  CharacterData plain;
  rule.RewardCurrencies(plain, Reward{0, 100}, 1, RewardGivenType::KillMonster);
  // A stored player record is rewarded like a player in play.
  PlayerCharacterData stored;
  rule.RewardCurrencies(stored, Reward{0, 100}, 1, RewardGivenType::Quest);
  EXPECT_EQ(stored.gold, 100);
}

TEST_F(GameplayRuleRewardTest, RewardsMadeFromMonsterAndQuest) {
  MonsterCharacter monster;
  monster.randomExpMin = 10;
  monster.randomExpMax = 20;
  monster.randomGoldMin = 5;
  monster.randomGoldMax = 9;
  // Scripted results in the order they are drawn. Drawing gold first would swap them and give 7
  // experience and 15 gold.
  rng->PushInts({15, 7});
  const Reward reward = rule.MakeMonsterReward(monster);
  EXPECT_EQ(reward.exp, 15);
  EXPECT_EQ(reward.gold, 7);
  ASSERT_EQ(rng->Draws().size(), 2u);  // the experience first, then the gold
  EXPECT_EQ(rng->Draws()[0].result, 15);
  EXPECT_EQ(rng->Draws()[1].result, 7);

  Quest quest;
  quest.rewardExp = 300;
  quest.rewardGold = 40;
  // Quest rewards are fixed amounts, taken over as they stand.
  const Reward fromQuest = rule.MakeQuestReward(quest);
  EXPECT_EQ(fromQuest.exp, 300);
  EXPECT_EQ(fromQuest.gold, 40);
}

// ---- gold transactions ----------------------------------------------------------------------

struct BuyCase {
  const char* name;
  int32_t gold;
  int32_t price;
  int16_t amount;
  bool enough;
  int32_t after;
};

TEST_F(GameplayRuleRewardTest, BuyingIsWideAndRefusesCountsBelowOne) {
  // The cost is price times count, computed wider than 32 bits: 100000 * 32767 = 3276700000 would
  // wrap to a negative int32 and look affordable. Counts below 1 fail the check and cost nothing,
  // and a negative price counts as 0.
  const BuyCase cases[] = {
      {"affordable", 1000, 100, 3, true, 700},
      {"exactly", 300, 100, 3, true, 0},
      {"short", 299, 100, 3, false, 0},  // charged anyway only by a caller that skipped the check
      {"negative count adds nothing", 1000, 100, -3, false, 1000},
      {"zero count", 1000, 100, 0, false, 1000},
      {"product past 32 bits", 1000000000, 100000, 32767, false, 0},
      {"negative price is free, never a payout", 1000, -50, 2, true, 1000},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    NpcSellItem offer;
    offer.item = ore.get();
    offer.sellPrice = c.price;
    player.gold = c.gold;
    EXPECT_EQ(rule.CurrenciesEnoughToBuyItem(player, offer, c.amount), c.enough);
    // Called even after a failed check, to pin down what the charge does by itself: with 299 gold
    // and a cost of 300 it stops at 0.
    rule.DecreaseCurrenciesWhenBuyItem(player, offer, c.amount);
    EXPECT_EQ(player.gold, c.after);
  }
}

TEST_F(GameplayRuleRewardTest, SellingPaysTheItemsOwnPriceAndSaturates) {
  ore->sellPrice = 100000;
  struct Case {
    int32_t gold;
    int16_t amount;
    int32_t after;
  };
  // Three items pay 3 * 100000 = 300000. The large sale would bring gold to about 5.3 billion and
  // stops at the int32 maximum. Counts of 0 and below pay nothing.
  for (const Case& c : {Case{0, 3, 300000}, Case{2000000000, 32767, 2147483647}, Case{50, -4, 50}, Case{50, 0, 50}}) {
    player.gold = c.gold;
    rule.IncreaseCurrenciesWhenSellItem(player, *ore, c.amount);
    EXPECT_EQ(player.gold, c.after) << c.amount;
  }
  // A negative price must not turn a sale into a charge, so the gold stays at 50.
  ore->sellPrice = -10;
  player.gold = 50;
  rule.IncreaseCurrenciesWhenSellItem(player, *ore, 2);
  EXPECT_EQ(player.gold, 50);
}

TEST_F(GameplayRuleRewardTest, RefineRepairCraftAndGuildChecksAndCharges) {
  ItemRefineLevel refine;
  ItemRepairPrice repair;
  ItemCraft craft;
  SocialSystemSetting social;
  // Lets four kinds of payment share one table. requireGold points at the very field that both
  // lambdas read through their references, so the objects above must outlive the operations.
  struct Operation {
    const char* name;
    int32_t* requireGold;
    std::function<bool()> enough;
    std::function<void()> charge;
  };
  const Operation operations[] = {
      {"refine", &refine.requireGold, [&] { return rule.CurrenciesEnoughToRefineItem(player, refine); },
       [&] { rule.DecreaseCurrenciesWhenRefineItem(player, refine); }},
      {"repair", &repair.requireGold, [&] { return rule.CurrenciesEnoughToRepairItem(player, repair); },
       [&] { rule.DecreaseCurrenciesWhenRepairItem(player, repair); }},
      {"craft", &craft.requireGold, [&] { return rule.CurrenciesEnoughToCraftItem(player, craft); },
       [&] { rule.DecreaseCurrenciesWhenCraftItem(player, craft); }},
      {"guild", &social.createGuildRequiredGold, [&] { return rule.CurrenciesEnoughToCreateGuild(player, social); },
       [&] { rule.DecreaseCurrenciesWhenCreateGuild(player, social); }},
  };
  struct Case {
    int32_t gold;
    int32_t require;
    bool enough;
    int32_t after;
  };
  // Having exactly the price is enough, and a negative requirement neither blocks nor pays out.
  // With 199 of 200 the check fails, yet the charge that follows still takes what is there and
  // ends at 0.
  const Case cases[] = {{500, 200, true, 300}, {200, 200, true, 0}, {199, 200, false, 0}, {100, -50, true, 100}};
  for (const Operation& op : operations) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << op.name << " " << c.gold << "/" << c.require);
      *op.requireGold = c.require;
      player.gold = c.gold;
      EXPECT_EQ(op.enough(), c.enough);
      op.charge();
      EXPECT_EQ(player.gold, c.after);
    }
  }
}

}  // namespace
}  // namespace GameplayRuleTesting
