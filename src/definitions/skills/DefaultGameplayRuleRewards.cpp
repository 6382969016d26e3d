/*
 * Pays out experience and gold and charges gold for trading, refining, repairing, crafting and
 * founding a guild. A reward starts in one of the Make methods, then RewardExp and
 * RewardCurrencies scale it, add the guild's bonus and store the result. Prices come as pairs: a
 * CurrenciesEnough method that only tests, and a Decrease method that takes the gold without
 * testing again, so callers have to ask first. All gold changes pass through TakeGold and
 * GiveGold, which keep the stored amount between 0 and INT32_MAX.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/records/IGuildTable.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/GameplayRuleCaches.h"
#include "definitions/skills/IGameplayCharacterEntity.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/NpcSellItem.h"
#include "definitions/world/Quest.h"

// Amounts are worked out in 64 bits and saturated into the stored widths, so no reward, price or
// count can wrap a character's gold or experience around.
namespace {

// Clamping happens before the narrowing cast, so an oversized value stops at the limit instead of
// changing sign. Gold and experience pass a low of 0.
int32_t SaturateInt32(int64_t value, int64_t low = INT32_MIN) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, low, INT32_MAX));
}

int16_t SaturateInt16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

// A float amount, already whole, into 64 bits without undefined conversions.
int64_t WholeToInt64(float value) {
  if (std::isnan(value)) return 0;
  // The limit lies just under the 64-bit maximum of about 9.22e18, so any float that gets to the
  // cast fits.
  if (value >= 9.0e18f) return INT64_MAX / 2;
  if (value <= -9.0e18f) return INT64_MIN / 2;
  return static_cast<int64_t>(value);
}

// reward x multiplier in single precision, rounded up.
int64_t ScaledAmount(int32_t amount, float multiplier) {
  return WholeToInt64(std::ceil(static_cast<float>(amount) * multiplier));
}

// (percentage x amount x 0.01) truncated toward zero.
int64_t GuildBonus(float percentage, int64_t amount) {
  return WholeToInt64(std::trunc(percentage * static_cast<float>(amount) * 0.01f));
}

// Null covers both a missing guild table and a player whose guild is not found; callers then
// simply add no bonus.
const IGuildRecord* FindGuild(const IPlayerCharacterData& player) {
  IGuildTable* table = IGuildTable::Current();
  IGuildRecord* guild = nullptr;
  if (!table || !table->TryGetGuild(player.GuildId(), guild)) return nullptr;
  return guild;
}

const IGameplayCharacterEntity* EntityOf(const ICharacterData& character) {
  return dynamic_cast<const IGameplayCharacterEntity*>(&character);
}

// A price or requirement below 0 is a data fault; it never pays the character.
int64_t Cost(int64_t value) { return std::max<int64_t>(value, 0); }

// A negative cost counts as 0, so it asks for nothing more than a balance that is not below 0.
bool HasGold(const IPlayerCharacterData& character, int64_t cost) { return character.Gold() >= Cost(cost); }

// Does not refuse when gold is short: 30 gold charged 50 leaves 0, not -20.
void TakeGold(IPlayerCharacterData& character, int64_t cost) {
  character.SetGold(SaturateInt32(static_cast<int64_t>(character.Gold()) - Cost(cost), 0));
}

// Unlike TakeGold, a negative amount is not raised to 0 here; it lowers the gold, down to 0 at the
// least.
void GiveGold(IPlayerCharacterData& character, int64_t amount) {
  character.SetGold(SaturateInt32(static_cast<int64_t>(character.Gold()) + amount, 0));
}

}  // namespace

// Returns true only when at least one level was gained. A character with no next level has its
// experience reset to 0 and gets false.
bool DefaultGameplayRule::RewardExp(ICharacterData& character, const Reward& reward, float multiplier,
                                    RewardGivenType rewardGivenType) const {
  const IGameplayCharacterEntity* entity = EntityOf(character);
  // Pets are the one kind of monster that earns experience and can level up.
  if (entity && entity->IsMonster() && entity->GetSummonType() != SummonType::Pet) return false;
  int64_t exp = ScaledAmount(reward.exp, multiplier);
  IPlayerCharacterData* player = dynamic_cast<IPlayerCharacterData*>(&character);
  if (player) {
    if (const IGuildRecord* guild = FindGuild(*player)) {
      // The bonus is taken from the already scaled amount: 15 exp at multiplier 1.5 is 22.5,
      // rounded up to 23, and a 10 percent guild adds 2.3, cut to 2, for 25. Other reward types
      // get no guild bonus.
      if (rewardGivenType == RewardGivenType::KillMonster) exp += GuildBonus(guild->IncreaseExpGainPercentage(), exp);
      else if (rewardGivenType == RewardGivenType::PartyShare)
        exp += GuildBonus(guild->IncreaseShareExpGainPercentage(), exp);
    }
  }
  int32_t nextLevelExp = CharacterDataExtension::GetNextLevelExp(character);
  if (nextLevelExp <= 0) {
    character.SetExp(0);
    return false;
  }
  // Experience never goes below 0, whatever the reward.
  character.SetExp(SaturateInt32(static_cast<int64_t>(character.Exp()) + exp, 0));
  if (character.Exp() < nextLevelExp) return false;
  // Each pass gains one level; the table ends (next level exp 0) before the level could wrap.
  while (character.Level() < INT16_MAX) {
    character.SetExp(character.Exp() - nextLevelExp);
    character.SetLevel(static_cast<int16_t>(character.Level() + 1));
    nextLevelExp = CharacterDataExtension::GetNextLevelExp(character);
    // Stat and skill points are granted once per level gained, and only to players; a levelling
    // pet gets none.
    if (player) {
      player->SetStatPoint(SaturateInt16(player->StatPoint() + increaseStatPointEachLevel));
      player->SetSkillPoint(SaturateInt16(player->SkillPoint() + increaseSkillPointEachLevel));
    }
    // The last level was reached, so leftover experience is dropped rather than kept towards a
    // level that does not exist.
    if (nextLevelExp <= 0) {
      character.SetExp(0);
      break;
    }
    if (character.Exp() < nextLevelExp) break;
  }
  // A dead character keeps its new level but is not refilled, because restoring HP here would
  // bring it back to life outside the respawn path.
  if (character.CurrentHp() <= 0) return true;
  // Asked for after the loop, so the maximums are requested for the final level and not the
  // starting one.
  const CharacterDataCache& caches = GameplayRuleCaches(character);
  if (recoverHpWhenLevelUp) character.SetCurrentHp(caches.MaxHp());
  if (recoverMpWhenLevelUp) character.SetCurrentMp(caches.MaxMp());
  if (recoverFoodWhenLevelUp) character.SetCurrentFood(caches.MaxFood());
  if (recoverWaterWhenLevelUp) character.SetCurrentWater(caches.MaxWater());
  if (recoverStaminaWhenLevelUp) character.SetCurrentStamina(caches.MaxStamina());
  return true;
}

// Gold goes to player records only. Pets, which do earn experience, get nothing here, and a
// character that is neither monster nor player is skipped without an error.
void DefaultGameplayRule::RewardCurrencies(ICharacterData& character, const Reward& reward, float multiplier,
                                           RewardGivenType rewardGivenType) const {
  const IGameplayCharacterEntity* entity = EntityOf(character);
  if (entity && entity->IsMonster()) return;
  int64_t gold = ScaledAmount(reward.gold, multiplier);
  IPlayerCharacterData* player = dynamic_cast<IPlayerCharacterData*>(&character);
  if (!player) return;
  if (const IGuildRecord* guild = FindGuild(*player)) {
    // Works as in RewardExp, with the gold percentages: the bonus is a share of the scaled gold,
    // cut to a whole number.
    if (rewardGivenType == RewardGivenType::KillMonster) gold += GuildBonus(guild->IncreaseGoldGainPercentage(), gold);
    else if (rewardGivenType == RewardGivenType::PartyShare)
      gold += GuildBonus(guild->IncreaseShareGoldGainPercentage(), gold);
  }
  GiveGold(*player, gold);
}

// An amount below 1 is refused, so a zero or negative count can never pass as a free purchase.
bool DefaultGameplayRule::CurrenciesEnoughToBuyItem(const IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                                    int16_t amount) const {
  if (amount < 1) return false;
  // Widened before multiplying, because a 16-bit count times a large price can exceed 32 bits.
  // Three items at 40 need 120 gold.
  return HasGold(character, static_cast<int64_t>(amount) * sellItem.sellPrice);
}

// Has to use the same amount and price as the check before it, or the charge differs from what was
// tested.
void DefaultGameplayRule::DecreaseCurrenciesWhenBuyItem(IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                                        int16_t amount) const {
  if (amount < 1) return;
  TakeGold(character, static_cast<int64_t>(amount) * sellItem.sellPrice);
}

void DefaultGameplayRule::IncreaseCurrenciesWhenSellItem(IPlayerCharacterData& character, const BaseItem& item,
                                                         int16_t amount) const {
  if (amount < 1) return;
  // A negative authored price pays nothing rather than taking gold away.
  GiveGold(character, Cost(static_cast<int64_t>(item.GetSellPrice()) * amount));
}

bool DefaultGameplayRule::CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character,
                                                       const ItemRefineLevel& refineLevel) const {
  return HasGold(character, refineLevel.requireGold);
}

// Call only after CurrenciesEnoughToRefineItem returned true; a shortfall here is not reported,
// the gold just ends at 0.
void DefaultGameplayRule::DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character,
                                                           const ItemRefineLevel& refineLevel) const {
  TakeGold(character, refineLevel.requireGold);
}

bool DefaultGameplayRule::CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character,
                                                       const ItemRepairPrice& repairPrice) const {
  return HasGold(character, repairPrice.requireGold);
}

void DefaultGameplayRule::DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character,
                                                           const ItemRepairPrice& repairPrice) const {
  TakeGold(character, repairPrice.requireGold);
}

bool DefaultGameplayRule::CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character,
                                                      const ItemCraft& itemCraft) const {
  return HasGold(character, itemCraft.requireGold);
}

void DefaultGameplayRule::DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character,
                                                          const ItemCraft& itemCraft) const {
  TakeGold(character, itemCraft.requireGold);
}

bool DefaultGameplayRule::CurrenciesEnoughToCreateGuild(const IPlayerCharacterData& character,
                                                        const SocialSystemSetting& setting) const {
  return HasGold(character, setting.createGuildRequiredGold);
}

void DefaultGameplayRule::DecreaseCurrenciesWhenCreateGuild(IPlayerCharacterData& character,
                                                            const SocialSystemSetting& setting) const {
  TakeGold(character, setting.createGuildRequiredGold);
}

// Experience and gold are drawn separately on each call, so a reward that several receivers share
// should be made once and passed on.
Reward DefaultGameplayRule::MakeMonsterReward(const MonsterCharacter& monster) const {
  Reward reward;
  reward.exp = monster.RandomExp();
  reward.gold = monster.RandomGold();
  return reward;
}

// Copies the quest's fixed amounts unscaled; multiplier and limits are applied later by the reward
// methods.
Reward DefaultGameplayRule::MakeQuestReward(const Quest& quest) const {
  Reward reward;
  reward.exp = quest.rewardExp;
  reward.gold = quest.rewardGold;
  return reward;
}
