#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/World.h"

class ICharacterData;

// Where a character's stored state reports that its aggregate cache must be made again. It
// keeps the marks per character of the current world (the aggregate cache takes them when it
// rebuilds) and forwards each mark to `onMark` when one is set.
class CharacterCacheMarks : public Engine::WorldService {
 public:
  explicit CharacterCacheMarks(Engine::World&) {}

  // Marks `data` in the current world; without a current world there is no cache to mark.
  static void MarkToMakeCaches(const ICharacterData& data);
  // A character going away drops its marks, so a later object at that address starts clean.
  static void Forget(const ICharacterData& data);

  void Mark(const ICharacterData& data);
  bool IsMarked(const ICharacterData& data) const { return marks_.count(&data) != 0; }
  // Marks since the character was last taken or forgotten.
  // Marks so far; counts wrap around (readers compare for change only).
  uint32_t MarkCount(const ICharacterData& data) const;
  // Where the character's count is kept (null when it has none): the slot stays put, and counts
  // on, until the character's entry is erased, which moves `ErasedCount` on.
  const uint32_t* CountSlot(const ICharacterData& data) const;
  // Entries erased so far (taken or dropped); a reader holding a slot checks it before reading.
  uint64_t ErasedCount() const { return erased_; }
  // True when `data` was marked; clears the mark.
  bool TakeMark(const ICharacterData& data);
  void Drop(const ICharacterData& data);

  std::function<void(const ICharacterData&)> onMark;
  // Told when a character goes away (its marks are dropped).
  std::function<void(const ICharacterData&)> onForget;

 private:
  std::unordered_map<const ICharacterData*, uint32_t> marks_;
  // The count of the character marked last: marks come in runs (a list filled element by
  // element), and a map entry stays put until it is erased.
  const ICharacterData* lastMarked_ = nullptr;
  uint32_t* lastCount_ = nullptr;
  uint64_t erased_ = 0;
};
