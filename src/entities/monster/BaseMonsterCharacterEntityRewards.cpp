// A monster's death: the kill reward split among the players who hurt it (with their parties and
// guilds), the drops reserved for the best of them, and the killer's quest progress.
#include <algorithm>
#include <cmath>

#include "definitions/character/CharacterItem.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "engine/core/World.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/monster/BaseMonsterCharacterEntity.h"
#include "entities/monster/IMonsterRewardGroups.h"
#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

namespace {
// The player an attacker counts as: itself, or the player who summoned it.
BasePlayerCharacterEntity* CreditedPlayer(CharacterEntity* character) {
  // Only one step is followed: a summon whose summoner is gone credits nobody, and so does one
  // summoned by another monster, because the last line then finds no player.
  auto* monster = dynamic_cast<BaseMonsterCharacterEntity*>(character);
  if (monster && monster->IsSummonedMonster()) character = monster->GetSummoner();
  return character ? character->AsPlayerCharacterEntity() : nullptr;
}

// The player's first pet entry and its live entity (none when gone).
const CharacterSummon* FirstPet(BasePlayerCharacterEntity& player, CharacterEntity*& petEntity) {
  // The entry and the entity are separate answers: an entry returned with a null petEntity means
  // the pet is listed but not live.
  petEntity = nullptr;
  for (const CharacterSummonPtr& summon : player.Summons()) {
    if (!summon || summon->type != SummonType::Pet) continue;
    petEntity = dynamic_cast<CharacterEntity*>(summon->CacheEntity());
    return summon.get();
  }
  return nullptr;
}

void AddLooter(std::vector<uint32_t>& looters, uint32_t objectId) {
  if (std::find(looters.begin(), looters.end(), objectId) == looters.end()) looters.push_back(objectId);
}

}  // namespace

void BaseMonsterCharacterEntity::Killed(IGameEntity* lastAttacker) {
  CharacterEntity::Killed(lastAttacker);
  // The base class has handled the death by now, on clients too. A summon stops here: it gives no
  // reward or drops and is not brought back.
  if (IsSummonedMonster() || !IsServer()) return;
  const BaseGameplayRule* rule = CurrentGameplayRule();
  const Reward reward = rule && characterDatabase ? rule->MakeMonsterReward(*characterDatabase) : Reward{};
  BasePlayerCharacterEntity* killer =
      CreditedPlayer(lastAttacker ? dynamic_cast<CharacterEntity*>(lastAttacker->Entity()) : nullptr);
  // The order matters: the split reads the damage records and fills looters_, and the drops below
  // read looters_. Both are emptied afterwards, since a scene monster comes back as this same
  // object.
  SplitKillReward(reward);
  receivedDamageRecords_.Clear();
  if (characterDatabase)
    characterDatabase->RandomItems([this](BaseItem* item, int16_t amount) { OnRandomDropItem(item, amount); });
  looters_.clear();
  // The killer's quests in progress count the kill.
  if (killer) killer->OnKillMonster(DataId());
  DestroyAndRespawn();
}

void BaseMonsterCharacterEntity::SplitKillReward(const Reward& reward) {
  IMonsterRewardGroups* groups = MonsterRewardGroups::Of(GetWorld());
  const float maxHp = static_cast<float>(std::max(MaxHp(), 1));
  float highest = 0;
  for (const ReceivedDamageRecords::Entry& entry : receivedDamageRecords_.Entries()) {
    BasePlayerCharacterEntity* player = CreditedPlayer(entry.attacker.Get());
    if (!player) continue;
    // A monster that healed can take more than its maximum health from one player: 1500 damage
    // against 1000 counts as 1, not 1.5.
    const float rate = std::min(static_cast<float>(entry.record.totalReceivedDamage) / maxHp, 1.0f);
    // Kept because highest changes just below, while the later looter tests must still know
    // whether this entry took the lead. With rates 0.3, 0.5 and 0.5, the second entry empties the
    // list and claims it; the third ties and changes nothing.
    const float before = highest;
    if (rate > before) {
      looters_.clear();
      highest = rate;
    }
    // Guild share.
    float guildShare = 0;
    uint8_t percentage = 0;
    if (groups && player->GuildId() >= 1 && groups->TryGetGuildShare(player->GuildId(), player->Id(), percentage))
      guildShare = static_cast<float>(percentage) * 0.01f;
    if (groups && guildShare > 0) {
      // In double: a share of 20 % of 100 exp is 20 points, not the 19 a float product truncates to.
      const double points = static_cast<double>(reward.exp) * (static_cast<double>(percentage) / 100.0) * rate;
      groups->IncreaseGuildExp(*player, static_cast<int32_t>(points));
    }
    // Party share.
    IMonsterRewardGroups::Party party;
    const bool inParty = groups && player->PartyId() >= 1 && groups->TryGetParty(player->PartyId(), party);
    const bool partySharesExp = inParty && party.shareExp;
    const bool partySharesItems = inParty && party.shareItem;
    if (inParty && party.memberCount > 0) {
      // Offline members count in the divisor, so their part goes to nobody. With 4 members, a
      // guild share of 0.2 and a rate of 0.5, each online member gets (1 - 0.2) / 4 * 0.5 = 0.1 of
      // the experience and 1 / 4 * 0.5 = 0.125 of the currency.
      const auto n = static_cast<float>(party.memberCount);
      for (BasePlayerCharacterEntity* member : party.onlineMembers) {
        if (!member) continue;
        if (party.shareExp) member->RewardExp(reward, (1 - guildShare) / n * rate, RewardGivenType::PartyShare);
        if (party.shareItem) {
          if (rate > before) AddLooter(looters_, member->ObjectId());
          member->RewardCurrencies(reward, 1 / n * rate, RewardGivenType::PartyShare);
        }
      }
    }
    // Own exp.
    if (!partySharesExp) {
      CharacterEntity* petEntity = nullptr;
      if (FirstPet(*player, petEntity)) {
        // The pet entry alone halves the player's part, even when the pet is not live and its half
        // goes ungiven. A guild share of 0.2 and a rate of 0.5 make each half 0.2.
        const float multiplier = (1 - guildShare) * 0.5f * rate;
        if (petEntity) petEntity->RewardExp(reward, multiplier, RewardGivenType::KillMonster);
        player->RewardExp(reward, multiplier, RewardGivenType::KillMonster);
      } else {
        player->RewardExp(reward, (1 - guildShare) * rate, RewardGivenType::KillMonster);
      }
    }
    // Own currency.
    if (!partySharesItems) player->RewardCurrencies(reward, rate, RewardGivenType::KillMonster);
    if (rate > before) AddLooter(looters_, player->ObjectId());
  }
}

void BaseMonsterCharacterEntity::OnRandomDropItem(BaseItem* item, int16_t amount) {
  if (!item) return;
  // An amount above the stack limit is lost, not split: 15 of an item that stacks to 10 drops as
  // 10.
  const int16_t capped = std::min<int16_t>(amount, item->GetMaxStack());
  CharacterItemPtr drop = CharacterItem::Create(*item, 1, capped);
  ItemDropEntity::DropItem(*this, *drop, looters_);
}

}  // namespace Varkendel
