#pragma once

#include <cstdint>

#include "definitions/character/net/CharacterNetSerializers.h"
#include "engine/net/SyncList.h"

// Replicated lists of the timed element records. The server writes every ticked element back at
// its index twice a second; such a set (or mark-changed) carries only the running timer (and a
// summon's object id), which the receiver stores into the element it already holds there. Adds
// and inserts carry the whole element form.

class SyncListCharacterBuff : public Engine::SyncList<CharacterBuffPtr> {
 public:
  explicit SyncListCharacterBuff(Engine::NetworkBehaviour* owner) : SyncList(owner) {}

 protected:
  void SerializeValueForSetOrDirty(Engine::NetWriter& w, int32_t index, const CharacterBuffPtr& v) const override;
  CharacterBuffPtr DeserializeValueForSetOrDirty(Engine::NetReader& r, int32_t index) override;
};

class SyncListCharacterSkillUsage : public Engine::SyncList<CharacterSkillUsagePtr> {
 public:
  explicit SyncListCharacterSkillUsage(Engine::NetworkBehaviour* owner) : SyncList(owner) {}

 protected:
  void SerializeValueForSetOrDirty(Engine::NetWriter& w, int32_t index, const CharacterSkillUsagePtr& v) const override;
  CharacterSkillUsagePtr DeserializeValueForSetOrDirty(Engine::NetReader& r, int32_t index) override;
};

class SyncListCharacterSummon : public Engine::SyncList<CharacterSummonPtr> {
 public:
  explicit SyncListCharacterSummon(Engine::NetworkBehaviour* owner) : SyncList(owner) {}

 protected:
  void SerializeValueForSetOrDirty(Engine::NetWriter& w, int32_t index, const CharacterSummonPtr& v) const override;
  CharacterSummonPtr DeserializeValueForSetOrDirty(Engine::NetReader& r, int32_t index) override;
};
