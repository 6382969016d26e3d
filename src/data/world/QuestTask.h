/*
 * Describes a quest task as a type plus one payload for each type, both of them present in every
 * task.
 */
#pragma once

#include <cstdint>

#include "data/stats/ItemAmount.h"
#include "engine/assets/Fields.h"

// Enough for the pointer below, but code that reads the reference through Fields needs the
// complete class.
class MonsterCharacter;

enum class QuestTaskType : uint8_t { KillMonster = 0, CollectItem = 1 };

template <>
struct Engine::EnumNames<QuestTaskType> {
  static constexpr Engine::EnumName<QuestTaskType> items[] = {{QuestTaskType::KillMonster, "KillMonster"},
                                                              {QuestTaskType::CollectItem, "CollectItem"}};
};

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
  // A default task is KillMonster with a null monster and amount 0.
  QuestTaskType taskType = QuestTaskType::KillMonster;
  MonsterCharacterAmount monsterCharacterAmount;
  ItemAmount itemAmount;

  template <class V>
  void Fields(V& v) {
    // All three are visited whatever the type, so the payload that taskType does not select is
    // visited too.
    v("taskType", taskType);
    v("monsterCharacterAmount", monsterCharacterAmount);
    v("itemAmount", itemAmount);
  }
};
