/*
 * Extends the common character interface with the properties that only players have, as pure
 * virtual read and write pairs. Code such as PlayerCharacterDataExtension works through these
 * pairs, so a write on a live entity can have effects that a plain record lacks. The base is
 * virtual so that a class can combine this interface with another implementation of
 * ICharacterData. A property added here also needs a line in CloneTo and one in MoveTo, or copies
 * will lose it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/ICharacterData.h"
#include "engine/core/math/Vector3.h"

// A player character's stored state: every character's plus save name, points, money, party
// and guild, map and position, hotkeys and quests. Implemented by PlayerCharacterData and the
// live player entity.
class IPlayerCharacterData : public virtual ICharacterData {
 public:
  // SetNewPlayerCharacterData leaves the save name to its caller, as it does the faction.
  virtual std::string SaveName() const = 0;
  virtual void SetSaveName(const std::string& value) = 0;
  virtual std::string PrefabName() const = 0;
  virtual void SetPrefabName(const std::string& value) = 0;
  virtual int32_t FactionId() const = 0;
  virtual void SetFactionId(int32_t value) = 0;
  // ValidateCharacterData pays back removed attributes and skills as points.
  virtual int16_t StatPoint() const = 0;
  virtual void SetStatPoint(int16_t value) = 0;
  virtual int16_t SkillPoint() const = 0;
  virtual void SetSkillPoint(int16_t value) = 0;
  virtual int32_t Gold() const = 0;
  virtual void SetGold(int32_t value) = 0;
  virtual int32_t UserGold() const = 0;
  virtual void SetUserGold(int32_t value) = 0;
  virtual int32_t UserCash() const = 0;
  virtual void SetUserCash(int32_t value) = 0;
  virtual int32_t PartyId() const = 0;
  virtual void SetPartyId(int32_t value) = 0;
  virtual int32_t GuildId() const = 0;
  virtual void SetGuildId(int32_t value) = 0;
  virtual uint8_t GuildRole() const = 0;
  virtual void SetGuildRole(uint8_t value) = 0;
  virtual int32_t SharedGuildExp() const = 0;
  virtual void SetSharedGuildExp(int32_t value) = 0;
  // Map and position belong together: PlaceOnStartMapIfLost replaces both when the map is unknown,
  // but keeps the respawn place.
  virtual std::string CurrentMapName() const = 0;
  virtual void SetCurrentMapName(const std::string& value) = 0;
  virtual Engine::Vector3 CurrentPosition() const = 0;
  virtual void SetCurrentPosition(const Engine::Vector3& value) = 0;
  virtual Engine::Vector3 CurrentRotation() const = 0;
  virtual void SetCurrentRotation(const Engine::Vector3& value) = 0;
  virtual std::string RespawnMapName() const = 0;
  virtual void SetRespawnMapName(const std::string& value) = 0;
  virtual Engine::Vector3 RespawnPosition() const = 0;
  virtual void SetRespawnPosition(const Engine::Vector3& value) = 0;
  virtual int32_t MountDataId() const = 0;
  virtual void SetMountDataId(int32_t value) = 0;
  virtual int32_t LastUpdate() const = 0;
  virtual void SetLastUpdate(int32_t value) = 0;
  // Elements may be null; IndexOfHotkey skips such entries, and other readers should check as
  // well.
  virtual IList<CharacterHotkeyPtr>& Hotkeys() = 0;
  virtual const IList<CharacterHotkeyPtr>& Hotkeys() const = 0;
  virtual void SetHotkeys(const std::vector<CharacterHotkeyPtr>& value) = 0;
  virtual IList<CharacterQuestPtr>& Quests() = 0;
  virtual const IList<CharacterQuestPtr>& Quests() const = 0;
  // Replaces the whole list; to change one quest's membership, use the list that Quests returns.
  virtual void SetQuests(const std::vector<CharacterQuestPtr>& value) = 0;
};
