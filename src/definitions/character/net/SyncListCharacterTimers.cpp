/*
 * Writes and reads the short form that updates one list element in place. The writing side sends
 * only the running values; the receiving side reads them, gets its own element through Held,
 * stores the values there and returns that same element, so its other fields stay as they are. The
 * form has no presence flag or length, so each writer and reader must agree field by field and in
 * order.
 */
#include "definitions/character/net/SyncListCharacterTimers.h"

#include <string>

#include "engine/net/DecodeError.h"

namespace {

// The receiver's element at the index, which the timer-only form updates in place.
template <class P>
const P& Held(const P& element, int32_t index) {
  if (!element) throw Engine::DecodeError("no element at index " + std::to_string(index) + " to update");
  return element;
}

}  // namespace

void SyncListCharacterBuff::SerializeValueForSetOrDirty(Engine::NetWriter& w, int32_t /*index*/,
                                                        const CharacterBuffPtr& v) const {
  // A null element goes out as 0, because the reader takes a float either way; writing nothing
  // would shift what it reads next.
  w.WriteFloat(v ? v->buffRemainsDuration : 0.0f);
}

CharacterBuffPtr SyncListCharacterBuff::DeserializeValueForSetOrDirty(Engine::NetReader& r, int32_t index) {
  const float remains = r.ReadFloat();
  const CharacterBuffPtr& element = Held(ItemAt(index), index);
  element->buffRemainsDuration = remains;
  return element;
}

void SyncListCharacterSkillUsage::SerializeValueForSetOrDirty(Engine::NetWriter& w, int32_t /*index*/,
                                                              const CharacterSkillUsagePtr& v) const {
  w.WriteFloat(v ? v->coolDownRemainsDuration : 0.0f);
}

CharacterSkillUsagePtr SyncListCharacterSkillUsage::DeserializeValueForSetOrDirty(Engine::NetReader& r, int32_t index) {
  const float remains = r.ReadFloat();
  const CharacterSkillUsagePtr& element = Held(ItemAt(index), index);
  element->coolDownRemainsDuration = remains;
  return element;
}

void SyncListCharacterSummon::SerializeValueForSetOrDirty(Engine::NetWriter& w, int32_t /*index*/,
                                                          const CharacterSummonPtr& v) const {
  w.WriteFloat(v ? v->summonRemainsDuration : 0.0f);
  w.WritePackedUInt(v ? v->objectId : 0u);
}

CharacterSummonPtr SyncListCharacterSummon::DeserializeValueForSetOrDirty(Engine::NetReader& r, int32_t index) {
  const float remains = r.ReadFloat();
  const uint32_t objectId = r.ReadPackedUInt();
  // Both values are read before the lookup and stored after it, so a null element raises the error
  // before anything is assigned.
  const CharacterSummonPtr& element = Held(ItemAt(index), index);
  element->summonRemainsDuration = remains;
  element->objectId = objectId;
  return element;
}
