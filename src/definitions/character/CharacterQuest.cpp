/*
 * Tracks one quest's kills and works out task progress on demand. Kill tasks read the counts
 * stored in the record, while collect tasks count what the character carries at that moment, so
 * their progress can fall again. The quest definition is looked up through GetQuest, and without
 * it no progress is reported and no kill is recorded. The stored isComplete flag is neither read
 * nor set by these methods.
 */
#include "definitions/character/CharacterQuest.h"

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/Quest.h"

using Varkendel::GameInstance;

namespace {
// The carried amount of one item (occupied inventory slots only).
int32_t CountCarried(const ICharacterData& character, int32_t dataId) {
  // Summed in 32 bits since each stack's amount has only 16. Stacks of 5 and 3 beside a null entry
  // give 8.
  int32_t count = 0;
  for (const CharacterItemPtr& item : character.NonEquipItems())
    if (item && item->dataId == dataId && CharacterRelatesDataExtension::NotEmptySlot(item)) count += item->amount;
  return count;
}
}  // namespace

const CharacterQuest& CharacterQuest::Empty() {
  static const CharacterQuest empty;
  return empty;
}

std::shared_ptr<CharacterQuest> CharacterQuest::Create(const Quest& quest) {
  auto record = std::make_shared<CharacterQuest>();
  record->dataId = quest.DataId();
  return record;
}

// Asks the registry on each call, unlike the item record, so a quest that is no longer registered
// stops resolving at once.
void CharacterQuest::MakeCache() const {
  Quest* quest = nullptr;
  if (!GameInstance::Quests().TryGetValue(dataId, quest)) {
    cacheQuest_ = nullptr;  // the stored key is kept
    return;
  }
  // The null test refills the pointer when a quest with an unchanged key becomes available again
  // after a failed lookup.
  if (dirtyDataId_ != dataId || !cacheQuest_) {
    dirtyDataId_ = dataId;
    cacheQuest_ = quest;
  }
}

Quest* CharacterQuest::GetQuest() const {
  MakeCache();
  return cacheQuest_;
}

// The out parameter hides the member of the same name and is written on every path. With 5 kills
// required and 7 recorded it returns 7 and sets true.
int32_t CharacterQuest::GetProgress(const ICharacterData* character, int32_t taskIndex, bool& isComplete) const {
  isComplete = false;
  const Quest* quest = GetQuest();
  if (!character || !quest || taskIndex < 0 || static_cast<size_t>(taskIndex) >= quest->tasks.size()) return 0;
  const QuestTask& task = quest->tasks[static_cast<size_t>(taskIndex)];
  int32_t required = 0;
  int32_t progress = 0;
  switch (task.taskType) {
    case QuestTaskType::KillMonster:
      required = task.monsterCharacterAmount.amount;
      if (task.monsterCharacterAmount.monster)
        progress = CountKillMonster(task.monsterCharacterAmount.monster->DataId());
      break;
    case QuestTaskType::CollectItem:
      required = task.itemAmount.amount;
      if (task.itemAmount.item) progress = CountCarried(*character, task.itemAmount.item->DataId());
      break;
    // A task of another type reports 0 and stays incomplete, which keeps IsAllTasksDone false for
    // its quest.
    default: return 0;
  }
  isComplete = progress >= required;
  return progress;
}

// Stops at the first unfinished task. A quest that resolves but has no tasks counts as done.
bool CharacterQuest::IsAllTasksDone(const ICharacterData* character) const {
  const Quest* quest = GetQuest();
  if (!character || !quest) return false;
  for (size_t i = 0; i < quest->tasks.size(); ++i) {
    bool done = false;
    GetProgress(character, static_cast<int32_t>(i), done);
    if (!done) return false;
  }
  return true;
}

int32_t CharacterQuest::CountKillMonster(int32_t monsterDataId) const {
  auto it = killedMonsters.find(monsterDataId);
  return it == killedMonsters.end() ? 0 : it->second;
}

// Kills are stored only for monsters the quest asks for, which keeps the map small; the first kill
// starts from 0.
bool CharacterQuest::AddKillMonster(int32_t monsterDataId, int32_t killCount) {
  Quest* quest = GetQuest();
  if (!quest || quest->CacheKillMonsterIds().count(monsterDataId) == 0) return false;
  killedMonsters[monsterDataId] += killCount;
  return true;
}

bool CharacterQuest::AddKillMonster(const Varkendel::BaseCharacterEntity& monsterEntity, int32_t killCount) {
  const auto* monster = dynamic_cast<const ICharacterData*>(&monsterEntity);
  return monster && AddKillMonster(monster->DataId(), killCount);
}
