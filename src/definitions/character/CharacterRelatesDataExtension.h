/*
 * Offers two levels of emptiness for character records. IsEmpty asks only whether a record is
 * absent or the shared Empty one, while the slot tests also need a resolved item and a positive
 * amount. Raw and shared pointers are both accepted, and the shared forms forward to the raw ones
 * so the rule lives in one place.
 */
#pragma once

#include <memory>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/EquipWeapons.h"

struct CharacterStats;
class IWeaponItem;
class IEquipmentItem;
class IShieldItem;

// Emptiness tests and hand views on element records. A record is empty when it is absent or is
// its class's shared Empty record (by identity, never by comparing fields).
class CharacterRelatesDataExtension {
 public:
  // The address decides: a default-constructed record or a copy of Empty has equal fields but is
  // not empty here. These tests therefore need Empty() to return the same object on each call.
  static bool IsEmpty(const CharacterAttribute* data) { return !data || data == &CharacterAttribute::Empty(); }
  static bool IsEmpty(const CharacterBuff* data) { return !data || data == &CharacterBuff::Empty(); }
  static bool IsEmpty(const CharacterHotkey* data) { return !data || data == &CharacterHotkey::Empty(); }
  // Weaker than IsEmptySlot: a record with amount 0 is not empty by this test but is an empty
  // slot.
  static bool IsEmpty(const CharacterItem* data) { return !data || data == &CharacterItem::Empty(); }
  static bool IsEmpty(const CharacterQuest* data) { return !data || data == &CharacterQuest::Empty(); }
  static bool IsEmpty(const CharacterSkill* data) { return !data || data == &CharacterSkill::Empty(); }
  static bool IsEmpty(const CharacterSkillUsage* data) { return !data || data == &CharacterSkillUsage::Empty(); }
  static bool IsEmpty(const CharacterSummon* data) { return !data || data == &CharacterSummon::Empty(); }
  template <class T>
  static bool IsEmpty(const std::shared_ptr<T>& data) {
    // Picks the overload by the pointer type, so T needs a matching raw-pointer test above; a null
    // shared pointer counts as empty.
    return IsEmpty(data.get());
  }
  // Every field equals that of the shared empty stats value.
  static bool IsEmpty(const CharacterStats& stats);

  // Occupied: present, not Empty, its item resolves and its amount is above 0.
  static bool NotEmptySlot(const CharacterItem* item);
  static bool NotEmptySlot(const CharacterItemPtr& item) { return NotEmptySlot(item.get()); }
  // True also for a record whose item does not resolve, even when its amount is above 0.
  static bool IsEmptySlot(const CharacterItem* item) { return !NotEmptySlot(item); }
  static bool IsEmptySlot(const CharacterItemPtr& item) { return !NotEmptySlot(item.get()); }

  // The four hand tests accept null, which reads as both hands empty.
  static bool IsEmptyRightHandSlot(const EquipWeapons* equipWeapons);
  static bool IsEmptyLeftHandSlot(const EquipWeapons* equipWeapons);
  static bool NotEmptyRightHandSlot(const EquipWeapons* equipWeapons);
  static bool NotEmptyLeftHandSlot(const EquipWeapons* equipWeapons);
  // The views return borrowed pointers from the record's cache; callers must not delete them. Each
  // is null when the hand is empty or its item is of another kind.
  static IWeaponItem* GetRightHandWeaponItem(const EquipWeapons* equipWeapons);
  static IWeaponItem* GetLeftHandWeaponItem(const EquipWeapons* equipWeapons);
  static IEquipmentItem* GetRightHandEquipmentItem(const EquipWeapons* equipWeapons);
  static IEquipmentItem* GetLeftHandEquipmentItem(const EquipWeapons* equipWeapons);
  static IShieldItem* GetLeftHandShieldItem(const EquipWeapons* equipWeapons);
};
