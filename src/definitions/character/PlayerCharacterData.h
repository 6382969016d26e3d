/*
 * Stores a player character in plain public fields and exposes them through the interface
 * accessors. The accessors only read or assign, so ranges and related fields are the caller's
 * concern. CloneTo goes through the accessors, while MoveTo recognises exactly this type and moves
 * the fields directly. A new field therefore has to be added to both, besides its accessor pair
 * here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/CharacterData.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "engine/core/math/Vector3.h"

// The form in which a player character exists outside the world: what the local save file
// holds, what a client sends when it gets ready, and what copies of a live player are made
// into. Hotkeys and Quests are plain lists that mark nothing.
class PlayerCharacterData : public CharacterData, public IPlayerCharacterData {
 public:
  // Strings are moved out by MoveTo, so a record used as its source should not be read for its
  // names afterwards.
  std::string saveName;
  std::string prefabName;
  int32_t factionId = 0;
  // Sixteen bits hold at most 32767, so a sum computed in a wider type has to be limited before it
  // is stored here.
  int16_t statPoint = 0;
  int16_t skillPoint = 0;
  // Stored as given, negative amounts included; a rule that spends gold has to check the balance
  // first.
  int32_t gold = 0;
  int32_t userGold = 0;
  int32_t userCash = 0;
  int32_t partyId = 0;
  int32_t guildId = 0;
  // One byte, so roles run from 0 to 255.
  uint8_t guildRole = 0;
  int32_t sharedGuildExp = 0;
  std::string currentMapName;
  Engine::Vector3 currentPosition;
  Engine::Vector3 currentRotation;
  std::string respawnMapName;
  Engine::Vector3 respawnPosition;
  int32_t mountDataId = 0;
  int32_t lastUpdate = 0;
  // The list objects live as long as the record, and Hotkeys and Quests hand out references to
  // them; such a reference must not outlive the record.
  PlainList<CharacterHotkeyPtr> hotkeys;
  PlainList<CharacterQuestPtr> quests;

  PlayerCharacterData() = default;

  // Returned by value: editing the result does not touch the record, so a change has to go back
  // through the setter.
  std::string SaveName() const override { return saveName; }
  void SetSaveName(const std::string& value) override { saveName = value; }
  std::string PrefabName() const override { return prefabName; }
  void SetPrefabName(const std::string& value) override { prefabName = value; }
  int32_t FactionId() const override { return factionId; }
  void SetFactionId(int32_t value) override { factionId = value; }
  int16_t StatPoint() const override { return statPoint; }
  void SetStatPoint(int16_t value) override { statPoint = value; }
  int16_t SkillPoint() const override { return skillPoint; }
  void SetSkillPoint(int16_t value) override { skillPoint = value; }
  int32_t Gold() const override { return gold; }
  void SetGold(int32_t value) override { gold = value; }
  int32_t UserGold() const override { return userGold; }
  void SetUserGold(int32_t value) override { userGold = value; }
  int32_t UserCash() const override { return userCash; }
  void SetUserCash(int32_t value) override { userCash = value; }
  int32_t PartyId() const override { return partyId; }
  void SetPartyId(int32_t value) override { partyId = value; }
  int32_t GuildId() const override { return guildId; }
  void SetGuildId(int32_t value) override { guildId = value; }
  uint8_t GuildRole() const override { return guildRole; }
  void SetGuildRole(uint8_t value) override { guildRole = value; }
  int32_t SharedGuildExp() const override { return sharedGuildExp; }
  void SetSharedGuildExp(int32_t value) override { sharedGuildExp = value; }
  std::string CurrentMapName() const override { return currentMapName; }
  void SetCurrentMapName(const std::string& value) override { currentMapName = value; }
  // Also a copy, so changing one coordinate means reading the vector, editing it and writing it
  // back.
  Engine::Vector3 CurrentPosition() const override { return currentPosition; }
  void SetCurrentPosition(const Engine::Vector3& value) override { currentPosition = value; }
  Engine::Vector3 CurrentRotation() const override { return currentRotation; }
  void SetCurrentRotation(const Engine::Vector3& value) override { currentRotation = value; }
  std::string RespawnMapName() const override { return respawnMapName; }
  void SetRespawnMapName(const std::string& value) override { respawnMapName = value; }
  Engine::Vector3 RespawnPosition() const override { return respawnPosition; }
  void SetRespawnPosition(const Engine::Vector3& value) override { respawnPosition = value; }
  int32_t MountDataId() const override { return mountDataId; }
  void SetMountDataId(int32_t value) override { mountDataId = value; }
  int32_t LastUpdate() const override { return lastUpdate; }
  void SetLastUpdate(int32_t value) override { lastUpdate = value; }
  // The returned list can be edited in place, with no setter call needed.
  IList<CharacterHotkeyPtr>& Hotkeys() override { return hotkeys; }
  // The const form is what CloneTo and the index look-ups use, since they take their source as
  // const.
  const IList<CharacterHotkeyPtr>& Hotkeys() const override { return hotkeys; }
  // The record keeps its list object (a reference someone holds never dangles) and takes the
  // given elements; nothing is marked.
  void SetHotkeys(const std::vector<CharacterHotkeyPtr>& value) override {
    // Builds a new list from a copy of the pointers and assigns it over the old contents, so the
    // hotkey records themselves are shared with the caller's vector. An empty vector empties the
    // list.
    hotkeys = PlainList<CharacterHotkeyPtr>(value);
  }
  IList<CharacterQuestPtr>& Quests() override { return quests; }
  const IList<CharacterQuestPtr>& Quests() const override { return quests; }
  // Works as SetHotkeys does; the list's constructor from a vector is explicit, so the conversion
  // has to be spelled out.
  void SetQuests(const std::vector<CharacterQuestPtr>& value) override { quests = PlainList<CharacterQuestPtr>(value); }
};
