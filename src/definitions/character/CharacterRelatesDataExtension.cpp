/*
 * Decides whether records, inventory slots and hands are empty, and gives typed views of what a
 * hand holds. The hand tests and views all rest on NotEmptySlot, so a slot means the same thing
 * for a bag entry and a hand. A typed view checks the hand first and only then asks the record for
 * its definition, which lets callers pass a null weapon set.
 */
#include "definitions/character/CharacterRelatesDataExtension.h"

#include "definitions/items/BaseItem.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/IShieldItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/stats/CharacterStats.h"

// Compares values with ==, unlike the record overloads, which compare addresses. A field added to
// CharacterStats needs a term here, or stats that differ only in that field would pass as empty.
bool CharacterRelatesDataExtension::IsEmpty(const CharacterStats& stats) {
  const CharacterStats& e = CharacterStats::Empty;
  return stats.hp == e.hp && stats.mp == e.mp && stats.accuracy == e.accuracy && stats.evasion == e.evasion &&
         stats.criRate == e.criRate && stats.criDmgRate == e.criDmgRate && stats.blockRate == e.blockRate &&
         stats.blockDmgRate == e.blockDmgRate && stats.moveSpeed == e.moveSpeed && stats.atkSpeed == e.atkSpeed &&
         stats.weightLimit == e.weightLimit && stats.slotLimit == e.slotLimit && stats.stamina == e.stamina &&
         stats.food == e.food && stats.water == e.water && stats.armor == e.armor && stats.testStats == e.testStats;
}

bool CharacterRelatesDataExtension::NotEmptySlot(const CharacterItem* item) {
  // Has to run first, as it rules out the null pointer that the next line would follow.
  if (IsEmpty(item)) return false;
  return item->GetItem() != nullptr && item->amount > 0;
}

// A null weapon set counts as empty; this is the exact opposite of NotEmptyRightHandSlot.
bool CharacterRelatesDataExtension::IsEmptyRightHandSlot(const EquipWeapons* equipWeapons) {
  return !equipWeapons || !NotEmptySlot(equipWeapons->rightHand);
}

bool CharacterRelatesDataExtension::IsEmptyLeftHandSlot(const EquipWeapons* equipWeapons) {
  return !equipWeapons || !NotEmptySlot(equipWeapons->leftHand);
}

bool CharacterRelatesDataExtension::NotEmptyRightHandSlot(const EquipWeapons* equipWeapons) {
  return equipWeapons && NotEmptySlot(equipWeapons->rightHand);
}

bool CharacterRelatesDataExtension::NotEmptyLeftHandSlot(const EquipWeapons* equipWeapons) {
  return equipWeapons && NotEmptySlot(equipWeapons->leftHand);
}

// Null both for an empty hand and for one holding something other than a weapon, so null alone
// does not mean the hand is free.
IWeaponItem* CharacterRelatesDataExtension::GetRightHandWeaponItem(const EquipWeapons* equipWeapons) {
  return NotEmptyRightHandSlot(equipWeapons) ? equipWeapons->rightHand->GetWeaponItem() : nullptr;
}

IWeaponItem* CharacterRelatesDataExtension::GetLeftHandWeaponItem(const EquipWeapons* equipWeapons) {
  return NotEmptyLeftHandSlot(equipWeapons) ? equipWeapons->leftHand->GetWeaponItem() : nullptr;
}

IEquipmentItem* CharacterRelatesDataExtension::GetRightHandEquipmentItem(const EquipWeapons* equipWeapons) {
  return NotEmptyRightHandSlot(equipWeapons) ? equipWeapons->rightHand->GetEquipmentItem() : nullptr;
}

IEquipmentItem* CharacterRelatesDataExtension::GetLeftHandEquipmentItem(const EquipWeapons* equipWeapons) {
  return NotEmptyLeftHandSlot(equipWeapons) ? equipWeapons->leftHand->GetEquipmentItem() : nullptr;
}

// A left hand may hold a weapon or a shield; at most callers test this view and the weapon view
// separately.
IShieldItem* CharacterRelatesDataExtension::GetLeftHandShieldItem(const EquipWeapons* equipWeapons) {
  return NotEmptyLeftHandSlot(equipWeapons) ? equipWeapons->leftHand->GetShieldItem() : nullptr;
}
