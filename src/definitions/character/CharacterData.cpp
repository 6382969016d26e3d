/*
 * Connects changes of a character's stored state to the marks that have its aggregate cache made
 * again. The constructor gives the observable lists one common handler, which ends in the same
 * call as the setters of the marked values. The list setters refill the existing lists, so those
 * handlers stay attached, and the destructor drops the record's marks.
 */
#include "definitions/character/CharacterData.h"

#include "definitions/character/CharacterCacheMarks.h"
#include "definitions/character/CharacterDataExtension.h"

namespace {
// Clear, then append each element: the record keeps its own list object.
template <class T>
void Replace(IList<T>& list, const std::vector<T>& values) {
  // Copy first: `values` may have been taken from this very list.
  const std::vector<T> copy = values;  // NOLINT(performance-unnecessary-copy-initialization)
  // Only the pointers were copied: the record and the caller share the elements afterwards, and an
  // element that was in both lists is the same object as before.
  list.Clear();
  for (const T& value : copy) list.Add(value);
}
}  // namespace

CharacterData::CharacterData() {
  // Each handler captures the record alone, so it fits in its std::function without a heap block.
  const auto subscribe = [this](auto& list) {
    // The handler keeps the address of this record, which therefore must not move; the deleted
    // copy operations see to that.
    list.SetHandler([this](const auto&, const ListChange& change) { List_CollectionChanged(change); });
  };
  subscribe(selectableEquipWeapons);
  subscribe(attributes);
  subscribe(skills);
  subscribe(buffs);
  subscribe(equipItems);
  subscribe(nonEquipItems);
  subscribe(summons);
}

// Any derived part of the object is already destroyed here, so a virtual call made by an
// `onForget` listener goes no further than CharacterData.
CharacterData::~CharacterData() { CharacterCacheMarks::Forget(*this); }

void CharacterData::List_CollectionChanged(const ListChange&) { CharacterCacheMarks::MarkToMakeCaches(*this); }

void CharacterData::SetDataId(int32_t value) {
  // The value is stored before the mark, since `onMark` runs inside the call and could otherwise
  // read the old one. Writing an equal value marks as well. The three setters below follow the
  // same order.
  dataId = value;
  CharacterCacheMarks::MarkToMakeCaches(*this);
}

void CharacterData::SetEntityId(int32_t value) {
  entityId = value;
  CharacterCacheMarks::MarkToMakeCaches(*this);
}

void CharacterData::SetLevel(int16_t value) {
  level = value;
  CharacterCacheMarks::MarkToMakeCaches(*this);
}

void CharacterData::SetEquipWeaponSet(uint8_t value) {
  equipWeaponSet = value;
  CharacterCacheMarks::MarkToMakeCaches(*this);
}

void CharacterData::SetSelectableWeaponSets(const std::vector<EquipWeaponsPtr>& value) {
  Replace<EquipWeaponsPtr>(selectableEquipWeapons, value);
}

EquipWeaponsPtr CharacterData::EquipWeapons() {
  // Makes the index valid before it is read: with no sets and `equipWeaponSet` 2, three sets are
  // added and the last one is returned. Such a read changes the list and so marks the cache.
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, equipWeaponSet);
  return selectableEquipWeapons.At(equipWeaponSet);
}

void CharacterData::SetEquipWeapons(EquipWeaponsPtr value) {
  // The set to be replaced must exist first; the sets added below the active index stay
  // empty-handed.
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, equipWeaponSet);
  selectableEquipWeapons.Set(equipWeaponSet, std::move(value));
}

void CharacterData::SetAttributes(const std::vector<CharacterAttributePtr>& value) { Replace(attributes, value); }
void CharacterData::SetSkills(const std::vector<CharacterSkillPtr>& value) { Replace(skills, value); }
void CharacterData::SetSkillUsages(const std::vector<CharacterSkillUsagePtr>& value) { Replace(skillUsages, value); }
void CharacterData::SetBuffs(const std::vector<CharacterBuffPtr>& value) { Replace(buffs, value); }
void CharacterData::SetEquipItems(const std::vector<CharacterItemPtr>& value) { Replace(equipItems, value); }
void CharacterData::SetNonEquipItems(const std::vector<CharacterItemPtr>& value) { Replace(nonEquipItems, value); }
void CharacterData::SetSummons(const std::vector<CharacterSummonPtr>& value) { Replace(summons, value); }
