/*
 * Derives a quest's lookup data from its authored tasks: the set of monster ids worth watching for
 * kills, and the records the game instance must know.
 */
#include "definitions/world/Quest.h"

#include "definitions/core/GameInstance.h"
#include "definitions/stats/MonsterCharacter.h"

const std::set<int32_t>& Quest::CacheKillMonsterIds() {
  if (!cacheKillMonsterIdsBuilt_) {
    // A flag rather than an empty check, so a quest without kill tasks is scanned once too.
    cacheKillMonsterIdsBuilt_ = true;
    for (const QuestTask& task : tasks) {
      const MonsterCharacterAmount& kill = task.monsterCharacterAmount;
      // Two tasks for the same monster leave one id in the set.
      if (task.taskType == QuestTaskType::KillMonster && kill.amount > 0 && kill.monster)
        cacheKillMonsterIds_.insert(kill.monster->DataId());
    }
  }
  return cacheKillMonsterIds_;
}

void Quest::PrepareRelatesData() {
  using Varkendel::GameInstance;
  BaseGameData::PrepareRelatesData();
  for (const QuestTask& task : tasks) {
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{task.monsterCharacterAmount.monster});
    GameInstance::AddItems(std::vector<BaseItem*>{task.itemAmount.item});
  }
  GameInstance::AddItems(rewardItems);
}
