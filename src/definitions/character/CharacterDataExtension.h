#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "base/utils/MinMaxFloat.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/stats/DamageInfo.h"

class DamageElement;
namespace Engine {
class Transform;
}
namespace Varkendel {
class BaseCharacterEntity;
}

// Rules on any character record, stored or live: weapon sets, weapon choice, look-ups and the
// clean-up of a character that came from outside (a peer or a file).
class CharacterDataExtension {
 public:
  // Appends new weapon sets (two fresh empty hands each) until index `equipWeaponSet` exists;
  // existing sets are never touched.
  static void FillWeaponSetsIfNeeded(ICharacterData& data, uint8_t equipWeaponSet);

  // A character received from a peer or read from a file: every summon's object id is cleared
  // (it must not bind to a monster of this machine) and the active weapon-set index is clamped
  // below `maxEquipWeaponSet`. The network reader and the save loader call it.
  static void SanitizeReceived(ICharacterData& data, uint8_t maxEquipWeaponSet);
  // The same with the current game instance's maxEquipWeaponSet.
  static void SanitizeReceived(ICharacterData& data);

  // The weapon an attack uses; `isLeftHand` is the hand asked for and is set to the hand used.
  // Without a weapon in either hand: a new default-weapon record (never put into the lists).
  static CharacterItemPtr GetAvailableWeapon(ICharacterData& data, bool& isLeftHand);
  static DamageInfo GetWeaponDamageInfo(ICharacterData& data, bool& isLeftHand);
  static std::pair<DamageElement*, MinMaxFloat> GetWeaponDamage(ICharacterData& data, bool& isLeftHand);
  // Where the attack's damage leaves the entity: the delivery GetWeaponDamageInfo chooses, asked
  // for its damage transform on the entity for the hand used. Null for an entity that is not a
  // character that attacks (its record and attacker sides), or when the delivery has none.
  static Engine::Transform* GetWeaponDamageTransform(Varkendel::BaseCharacterEntity& characterEntity, bool& isLeftHand);
  // The same for a caller that holds the character's record and attacker already (the casts to
  // them search the entity's whole class tree).
  static Engine::Transform* GetWeaponDamageTransform(ICharacterData& data, IDamageAttacker& attacker, bool& isLeftHand);
  // Index into EquipItems of the armor at that equip position and slot, or -1.
  static int32_t IndexOfEquipItemByEquipPosition(const ICharacterData& data, std::string_view equipPosition,
                                                 uint8_t equipSlotIndex);

  // Experience needed to pass the current level; 0 below level 1 and past the table.
  static int32_t GetNextLevelExp(const ICharacterData& data);

  // First index in list order, or -1.
  static int32_t IndexOfAttribute(const ICharacterData& data, int32_t dataId);
  static int32_t IndexOfSkill(const ICharacterData& data, int32_t dataId);
  static int32_t IndexOfSkillUsage(const ICharacterData& data, int32_t dataId, SkillUsageType type);
  static int32_t IndexOfBuff(const ICharacterData& data, int32_t dataId, BuffType type);
  static int32_t IndexOfSummon(const ICharacterData& data, uint32_t objectId);
  static int32_t IndexOfSummon(const ICharacterData& data, SummonType type);
  static int32_t IndexOfSummon(const ICharacterData& data, int32_t dataId, SummonType type);
};
