// The least a decoder of a whole character can cost under the record model: the element records
// a read character is made of, made the way the readers make them (one block per list, each
// element default-made and then given the values its bytes carry) in a fresh character, and freed
// again, with no byte read. The form and save benchmarks print it against their own baselines.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "definitions/character/PlayerCharacterData.h"

namespace RecordFloors {

inline void Fill(CharacterItem& to, const CharacterItem& from) {
  to.id = from.id;
  to.dataId = from.dataId;
  to.level = from.level;
  to.amount = from.amount;
  to.equipSlotIndex = from.equipSlotIndex;
  to.lockRemainsDuration = from.lockRemainsDuration;
  to.durability = from.durability;
  to.exp = from.exp;
  to.ammo = from.ammo;
  to.sockets.assign(from.sockets.begin(), from.sockets.end());
}
inline void Fill(CharacterSkill& to, const CharacterSkill& from) {
  to.dataId = from.dataId;
  to.level = from.level;
}
inline void Fill(CharacterAttribute& to, const CharacterAttribute& from) {
  to.dataId = from.dataId;
  to.amount = from.amount;
}
inline void Fill(CharacterBuff& to, const CharacterBuff& from) {
  to.type = from.type;
  to.dataId = from.dataId;
  to.level = from.level;
  to.buffRemainsDuration = from.buffRemainsDuration;
}
inline void Fill(CharacterHotkey& to, const CharacterHotkey& from) {
  to.hotkeyId = from.hotkeyId;
  to.type = from.type;
  to.relateId = from.relateId;
}
inline void Fill(CharacterQuest& to, const CharacterQuest& from) {
  to.dataId = from.dataId;
  to.isComplete = from.isComplete;
  for (const auto& [monster, kills] : from.killedMonsters) to.killedMonsters.emplace(monster, kills);
}

template <class T>
void AddMade(const IList<std::shared_ptr<T>>& from, IList<std::shared_ptr<T>>& to) {
  const size_t n = from.Count();
  if (n == 0) return;
  to.Reserve(n);
  const std::shared_ptr<T[]> block = std::make_shared<T[]>(n);
  for (size_t i = 0; i < n; ++i) {
    Fill(block[i], *from.At(i));
    to.Add(std::shared_ptr<T>(block, &block[i]));
  }
}

// The elements alone, one block per list, with no list and no character to hold them.
template <class T>
size_t MakeBare(const IList<std::shared_ptr<T>>& from) {
  const size_t n = from.Count();
  if (n == 0) return 0;
  const std::shared_ptr<T[]> block = std::make_shared<T[]>(n);
  for (size_t i = 0; i < n; ++i) Fill(block[i], *from.At(i));
  benchmark::DoNotOptimize(block.get());
  return n;
}
inline size_t MakeElementsAlone(const PlayerCharacterData& source) {
  return MakeBare(source.Attributes()) + MakeBare(source.Buffs()) + MakeBare(source.Skills()) +
         MakeBare(source.EquipItems()) + MakeBare(source.NonEquipItems()) + MakeBare(source.Hotkeys()) +
         MakeBare(source.Quests());
}

// Makes and frees the records of `source` as a read would; returns a count to keep it alive.
inline size_t MakeRecordsAlone(const PlayerCharacterData& source) {
  auto made = std::make_unique<PlayerCharacterData>();
  AddMade(source.Attributes(), made->Attributes());
  AddMade(source.Buffs(), made->Buffs());
  AddMade(source.Skills(), made->Skills());
  AddMade(source.EquipItems(), made->EquipItems());
  AddMade(source.NonEquipItems(), made->NonEquipItems());
  AddMade(source.Hotkeys(), made->Hotkeys());
  AddMade(source.Quests(), made->Quests());
  benchmark::DoNotOptimize(made.get());
  return made->NonEquipItems().Count();
}

}  // namespace RecordFloors
