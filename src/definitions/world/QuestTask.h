#pragma once

#include <cstdint>

#include "definitions/stats/ItemAmount.h"
#include "engine/assets/Fields.h"

class MonsterCharacter;

#define QUEST_TASK_TYPE_VALUES(X) X(KillMonster, 0) X(CollectItem, 1)
enum class QuestTaskType : uint8_t { QUEST_TASK_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(QuestTaskType, QUEST_TASK_TYPE_VALUES);
#undef QUEST_TASK_TYPE_VALUES

// A monster class and a count.
struct MonsterCharacterAmount {
  MonsterCharacter* monster = nullptr;
  int16_t amount = 0;

  template <class V>
  void Fields(V& v) {
    v("monster", monster);
    v("amount", amount);
  }
};

// One task of a quest: kill monsters (monsterCharacterAmount) or collect items (itemAmount).
struct QuestTask {
  QuestTaskType taskType = QuestTaskType::KillMonster;
  MonsterCharacterAmount monsterCharacterAmount;
  ItemAmount itemAmount;

  template <class V>
  void Fields(V& v) {
    v("taskType", taskType);
    v("monsterCharacterAmount", monsterCharacterAmount);
    v("itemAmount", itemAmount);
  }
};
