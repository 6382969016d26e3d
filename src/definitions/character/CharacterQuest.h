#pragma once

#include <cstdint>
#include <map>
#include <memory>

class ICharacterData;
class Quest;
namespace Varkendel {
class BaseCharacterEntity;
}

// Progress of one accepted quest: completion and kills per monster data id.
class CharacterQuest {
 public:
  int32_t dataId = 0;
  bool isComplete = false;
  std::map<int32_t, int32_t> killedMonsters;  // monster data id -> kills

  CharacterQuest() = default;

  static const CharacterQuest& Empty();
  static std::shared_ptr<CharacterQuest> Create(const Quest& quest);

  std::map<int32_t, int32_t>& KilledMonsters() { return killedMonsters; }
  const std::map<int32_t, int32_t>& KilledMonsters() const { return killedMonsters; }

  void MakeCache() const;
  Quest* GetQuest() const;

  // Progress of task `taskIndex` (not capped at the required amount); `isComplete` tells whether
  // it reached the required amount.
  int32_t GetProgress(const ICharacterData* character, int32_t taskIndex, bool& isComplete) const;
  bool IsAllTasksDone(const ICharacterData* character) const;
  int32_t CountKillMonster(int32_t monsterDataId) const;
  // False when the quest does not resolve or none of its tasks names the monster.
  bool AddKillMonster(int32_t monsterDataId, int32_t killCount);
  // By the monster entity's DataId; false for an entity that carries no character state.
  bool AddKillMonster(const Varkendel::BaseCharacterEntity& monsterEntity, int32_t killCount);

 private:
  mutable int32_t dirtyDataId_ = 0;
  mutable Quest* cacheQuest_ = nullptr;
};

using CharacterQuestPtr = std::shared_ptr<CharacterQuest>;
