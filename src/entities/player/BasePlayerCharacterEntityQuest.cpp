// The player's quests: taken, given up and completed through the NPC dialogs, advanced by kills.
#include <memory>
#include <vector>

#include "definitions/character/CharacterQuest.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/world/Quest.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;

// Gives null for an id that is not registered, which lets callers treat an unknown quest as a
// plain refusal.
Quest* RegisteredQuest(int32_t questDataId) {
  Quest* quest = nullptr;
  return GameInstance::Quests().TryGetValue(questDataId, quest) ? quest : nullptr;
}
}  // namespace

void BasePlayerCharacterEntity::AcceptQuest(int32_t questDataId) {
  Quest* quest = RegisteredQuest(questDataId);
  // A finished quest that cannot be repeated stays in the list, so this check also keeps it from
  // being taken twice. A repeatable one is removed on completion and passes again.
  if (!quest || PlayerCharacterDataExtension::IndexOfQuest(*this, questDataId) >= 0) return;
  Quests().Add(CharacterQuest::Create(*quest));
}

void BasePlayerCharacterEntity::AbandonQuest(int32_t questDataId) {
  const int32_t index = PlayerCharacterDataExtension::IndexOfQuest(*this, questDataId);
  if (index < 0 || !RegisteredQuest(questDataId)) return;
  const CharacterQuestPtr& entry = Quests().At(static_cast<size_t>(index));
  // Completed entries stay: removing one would let AcceptQuest hand out the same quest again.
  if (!entry || entry->isComplete) return;
  Quests().RemoveAt(static_cast<size_t>(index));
}

// All checks come first, then collected items are taken, rewards given and the entry closed last.
// Keep new refusals above the first inventory change, since nothing here is rolled back.
void BasePlayerCharacterEntity::CompleteQuest(int32_t questDataId) {
  const int32_t index = PlayerCharacterDataExtension::IndexOfQuest(*this, questDataId);
  Quest* quest = RegisteredQuest(questDataId);
  if (index < 0 || !quest) return;
  // Held as a shared pointer of its own, not a reference into the list, because the entry is still
  // needed after the rewards, when the list may have changed.
  const CharacterQuestPtr entry = Quests().At(static_cast<size_t>(index));
  if (!entry || entry->isComplete || !entry->IsAllTasksDone(this)) return;
  const BaseGameplayRule* rule = CurrentGameplayRule();
  // Without a gameplay rule, experience and currency come from an empty reward, while the reward
  // items are still given, as they are read from the quest itself.
  const Reward reward = rule ? rule->MakeQuestReward(*quest) : Reward{};
  // Room is checked before the collected items are taken, so a refusal leaves both the inventory
  // and the quest as they were.
  if (Inventory::IncreasingItemsWillOverwhelming(*this, &quest->rewardItems)) {
    SendServerGameMessage(GameMessage::Type::CannotCarryAnymore);
    return;
  }
  const GameInstance* instance = CurrentGameInstance();
  const bool limitSlots = instance && instance->IsLimitInventorySlot();
  for (const QuestTask& task : quest->tasks) {
    // Only collect tasks cost items; tasks of other kinds take nothing from the inventory.
    if (task.taskType != QuestTaskType::CollectItem || !task.itemAmount.item) continue;
    Inventory::DecreaseItems(*this, task.itemAmount.item->DataId(), task.itemAmount.amount, limitSlots);
  }
  IGameNetworkManager* manager = CurrentGameManager();
  for (const ItemAmount& rewardItem : quest->rewardItems) {
    if (!rewardItem.item || rewardItem.amount <= 0) continue;
    Inventory::IncreaseItems(*this, *CharacterItem::Create(*rewardItem.item, 1, rewardItem.amount));
    if (manager) manager->SendNotifyRewardItem(OwnerConnectionId(), rewardItem.item->DataId(), rewardItem.amount);
  }
  Inventory::FillEmptySlots(*this, true);
  RewardExp(reward, 1, RewardGivenType::Quest);
  RewardCurrencies(reward, 1, RewardGivenType::Quest);
  // The list may have moved while rewards were given: the entry is found again by its quest.
  const int32_t at = PlayerCharacterDataExtension::IndexOfQuest(*this, questDataId);
  if (at < 0) return;
  // Removing the entry is what makes a repeatable quest available again; the others are kept and
  // marked as complete.
  if (quest->canRepeat) {
    Quests().RemoveAt(static_cast<size_t>(at));
    return;
  }
  // A changed copy replaces the entry through Set, so the object other holders share is not
  // altered under them.
  auto done = std::make_shared<CharacterQuest>(*entry);
  done->isComplete = true;
  Quests().Set(static_cast<size_t>(at), done);
}

// One kill can advance several open quests. Each entry is tried on a copy, and only a copy that
// AddKillMonster reports as changed is written back, so unaffected quests cause no list write.
void BasePlayerCharacterEntity::OnKillMonster(int32_t monsterDataId) {
  if (!IsServer()) return;
  IList<CharacterQuestPtr>& entries = Quests();
  for (size_t i = 0; i < entries.Count(); ++i) {
    const CharacterQuestPtr& entry = entries.At(i);
    if (!entry || entry->isComplete) continue;
    auto changed = std::make_shared<CharacterQuest>(*entry);
    if (changed->AddKillMonster(monsterDataId, 1)) entries.Set(i, changed);
  }
}

}  // namespace Varkendel
