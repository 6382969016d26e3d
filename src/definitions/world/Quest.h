#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "base/records/BaseGameData.h"
#include "definitions/stats/ItemAmount.h"
#include "definitions/world/QuestTask.h"

// A task list an NPC offers, with its rewards of experience, gold and items.
class Quest : public BaseGameData {
 public:
  std::vector<QuestTask> tasks;
  int32_t rewardExp = 0;
  int32_t rewardGold = 0;
  std::vector<ItemAmount> rewardItems;
  bool canRepeat = false;  // completing removes the quest from the character, so it can be taken again

  // Data ids of the monsters a kill of which may advance the quest; built on first use.
  const std::set<int32_t>& CacheKillMonsterIds();
  // Registers every task's monster and item (whatever the task's type) and the reward items.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("tasks", tasks);
    v("rewardExp", rewardExp);
    v("rewardGold", rewardGold);
    v("rewardItems", rewardItems);
    v("canRepeat", canRepeat);
  }

 private:
  std::set<int32_t> cacheKillMonsterIds_;
  bool cacheKillMonsterIdsBuilt_ = false;
};
