#pragma once

#include "definitions/character/net/CharacterNetSerializers.h"
#include "engine/net/SyncList.h"

// Replicated lists of the element records that need nothing beyond the generic list: every
// operation carries the whole element form.

class SyncListCharacterAttribute : public Engine::SyncList<CharacterAttributePtr> {
 public:
  explicit SyncListCharacterAttribute(Engine::NetworkBehaviour* owner) : SyncList(owner) {}
};

class SyncListCharacterSkill : public Engine::SyncList<CharacterSkillPtr> {
 public:
  explicit SyncListCharacterSkill(Engine::NetworkBehaviour* owner) : SyncList(owner) {}
};

class SyncListCharacterHotkey : public Engine::SyncList<CharacterHotkeyPtr> {
 public:
  explicit SyncListCharacterHotkey(Engine::NetworkBehaviour* owner) : SyncList(owner) {}
};

class SyncListCharacterQuest : public Engine::SyncList<CharacterQuestPtr> {
 public:
  explicit SyncListCharacterQuest(Engine::NetworkBehaviour* owner) : SyncList(owner) {}
};
