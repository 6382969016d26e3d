#pragma once

#include <cstdint>

#include "base/records/GameMessage.h"
#include "definitions/character/CharacterBuff.h"

class CharacterSummon;
class ICharacterData;
class IPlayerCharacterData;
namespace Varkendel {
class VehicleEntity;
}

// What using an item needs of the character entity using it, beyond its record. The character
// entities implement it; an item's UseItem finds it on the entity it is given.
class IItemUser {
 public:
  virtual ~IItemUser() = default;

  virtual ICharacterData& ItemUserData() = 0;
  // The player record for the uses that act on player characters only; null for other kinds.
  virtual IPlayerCharacterData* ItemUserPlayerData() = 0;
  // Alive and not barred from using items by a buff.
  virtual bool CanUseItem() const = 0;
  // Applies the buff of `dataId` and `type` at `level`, with this user as the applier.
  virtual void ApplyBuff(int32_t dataId, BuffType type, int16_t level) = 0;
  // Spawns the live monster for `summon` next to this user (the summon record's Summon).
  virtual void Summon(CharacterSummon& summon, int16_t level, float duration, int32_t exp) = 0;
  // Calls the monster of `summon` back (the summon record's UnSummon); the caller removes the record.
  virtual void UnSummon(CharacterSummon& summon) = 0;
  // Seats this user on a new vehicle of `mountEntity`.
  virtual void Mount(Varkendel::VehicleEntity* mountEntity) = 0;
  // A notice to this user's own client.
  virtual void SendServerGameMessage(GameMessage::Type code) = 0;
};
