/*
 * Counts marks per character, keyed by the object's address, and passes marks and departures on to
 * the listeners of the current world's service.
 */
#include "definitions/character/CharacterCacheMarks.h"

void CharacterCacheMarks::MarkToMakeCaches(const ICharacterData& data) {
  if (Engine::World* world = Engine::World::CurrentOrNull()) world->Service<CharacterCacheMarks>().Mark(data);
}

void CharacterCacheMarks::Forget(const ICharacterData& data) {
  if (Engine::World* world = Engine::World::CurrentOrNull())
    if (CharacterCacheMarks* marks = world->FindService<CharacterCacheMarks>()) marks->Drop(data);
}

void CharacterCacheMarks::Mark(const ICharacterData& data) {
  if (lastMarked_ != &data) {
    // The map creates a missing count as 0. Its elements stay in place when it grows, so the
    // pointer remains good while other characters are added.
    lastCount_ = &marks_[&data];
    lastMarked_ = &data;
  }
  ++*lastCount_;
  if (onMark) onMark(data);
}

uint32_t CharacterCacheMarks::MarkCount(const ICharacterData& data) const {
  auto it = marks_.find(&data);
  return it == marks_.end() ? 0 : it->second;
}

const uint32_t* CharacterCacheMarks::CountSlot(const ICharacterData& data) const {
  auto it = marks_.find(&data);
  return it == marks_.end() ? nullptr : &it->second;
}

bool CharacterCacheMarks::TakeMark(const ICharacterData& data) {
  // The shortcut has to go together with the entry, or the next Mark of this character would count
  // through a pointer to an erased element.
  if (lastMarked_ == &data) lastMarked_ = nullptr;
  // Moves on even when there was no entry; a reader holding a slot then merely looks it up again.
  ++erased_;
  return marks_.erase(&data) != 0;
}

void CharacterCacheMarks::Drop(const ICharacterData& data) {
  if (lastMarked_ == &data) lastMarked_ = nullptr;
  ++erased_;
  marks_.erase(&data);
  // The listener is told even when the character had no marks, and after they are gone.
  if (onForget) onForget(data);
}
