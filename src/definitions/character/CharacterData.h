/*
 * Keeps a character's values in public fields and offers the same fields through the
 * ICharacterData interface. Scalar getters return copies, while the list getters return the
 * record's own lists, so a caller's edit acts directly on the character. Code that needs the
 * aggregate cache to notice a scalar change has to go through the setters, because a write to a
 * field reports nothing. The observable lists report for themselves, whether they are reached by
 * field or by getter.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/ICharacterData.h"

// The plain record of a character. It validates and clamps nothing; its only side effects are
// marking the character's aggregate cache (when DataId, EntityId, Level or EquipWeaponSet is
// written, and on every membership change of its observable lists) and growing the weapon sets
// when the active set is read or written. SkillUsages is a plain list and marks nothing.
class CharacterData : public virtual ICharacterData {
 public:
  std::string id;
  // A direct write skips the mark that SetDataId makes; the same goes for `entityId`, `level` and
  // `equipWeaponSet`.
  int32_t dataId = 0;
  int32_t entityId = 0;
  std::string characterName;  // also the title
  int16_t level = 0;
  // From here to `currentWater`, the setters store the number as given and mark nothing:
  // SetCurrentHp(-5) reads back as -5, and limits are left to the caller.
  int32_t exp = 0;
  int32_t currentHp = 0;
  int32_t currentMp = 0;
  int32_t currentStamina = 0;
  int32_t currentFood = 0;
  int32_t currentWater = 0;
  // Zero-based index into `selectableEquipWeapons`. It may lie past the end of that list until
  // EquipWeapons or SetEquipWeapons adds the sets up to it.
  uint8_t equipWeaponSet = 0;
  ObservableList<EquipWeaponsPtr> selectableEquipWeapons;
  // The list reports changes of membership only. Raising `amount` inside a CharacterAttribute that
  // is already listed marks nothing by itself, as that record has no link back to its owner.
  ObservableList<CharacterAttributePtr> attributes;
  ObservableList<CharacterSkillPtr> skills;
  // The constructor attaches no handler here, so adding or removing a usage leaves the aggregate
  // cache as it is.
  PlainList<CharacterSkillUsagePtr> skillUsages;
  ObservableList<CharacterBuffPtr> buffs;
  ObservableList<CharacterItemPtr> equipItems;
  ObservableList<CharacterItemPtr> nonEquipItems;
  ObservableList<CharacterSummonPtr> summons;

  CharacterData();
  // Marks are kept by address, so they have to be dropped before another record can be created at
  // the same place.
  ~CharacterData() override;
  // The lists report to this record; a copy goes through CloneTo instead.
  CharacterData(const CharacterData&) = delete;
  CharacterData& operator=(const CharacterData&) = delete;

  std::string Id() const override { return id; }
  void SetId(const std::string& value) override { id = value; }
  int32_t DataId() const override { return dataId; }
  void SetDataId(int32_t value) override;
  int32_t EntityId() const override { return entityId; }
  void SetEntityId(int32_t value) override;
  std::string CharacterName() const override { return characterName; }
  void SetCharacterName(const std::string& value) override { characterName = value; }
  std::string Title() const override { return characterName; }
  // Title and name share one field: setting either changes both.
  void SetTitle(const std::string& value) override { characterName = value; }
  int16_t Level() const override { return level; }
  void SetLevel(int16_t value) override;
  int32_t Exp() const override { return exp; }
  void SetExp(int32_t value) override { exp = value; }
  int32_t CurrentHp() const override { return currentHp; }
  void SetCurrentHp(int32_t value) override { currentHp = value; }
  int32_t CurrentMp() const override { return currentMp; }
  void SetCurrentMp(int32_t value) override { currentMp = value; }
  int32_t CurrentStamina() const override { return currentStamina; }
  void SetCurrentStamina(int32_t value) override { currentStamina = value; }
  int32_t CurrentFood() const override { return currentFood; }
  void SetCurrentFood(int32_t value) override { currentFood = value; }
  int32_t CurrentWater() const override { return currentWater; }
  void SetCurrentWater(int32_t value) override { currentWater = value; }
  uint8_t EquipWeaponSet() const override { return equipWeaponSet; }
  // Stores the index without adding sets; they are added when the active set is next read or
  // written through this record.
  void SetEquipWeaponSet(uint8_t value) override;

  IList<EquipWeaponsPtr>& SelectableWeaponSets() override { return selectableEquipWeapons; }
  // Const protects the list, not its elements: they are shared pointers to records that can still
  // be changed.
  const IList<EquipWeaponsPtr>& SelectableWeaponSets() const override { return selectableEquipWeapons; }
  void SetSelectableWeaponSets(const std::vector<EquipWeaponsPtr>& value) override;
  // Not const, because it may have to add sets first. The result is shared with the list, so
  // changing its hands changes the character.
  EquipWeaponsPtr EquipWeapons() override;
  // Replaces the active set only; the other sets keep their contents.
  void SetEquipWeapons(EquipWeaponsPtr value) override;
  IList<CharacterAttributePtr>& Attributes() override { return attributes; }
  const IList<CharacterAttributePtr>& Attributes() const override { return attributes; }
  // Like the other list setters, it replaces the whole content; an empty vector clears the list.
  void SetAttributes(const std::vector<CharacterAttributePtr>& value) override;
  IList<CharacterSkillPtr>& Skills() override { return skills; }
  const IList<CharacterSkillPtr>& Skills() const override { return skills; }
  void SetSkills(const std::vector<CharacterSkillPtr>& value) override;
  IList<CharacterSkillUsagePtr>& SkillUsages() override { return skillUsages; }
  const IList<CharacterSkillUsagePtr>& SkillUsages() const override { return skillUsages; }
  void SetSkillUsages(const std::vector<CharacterSkillUsagePtr>& value) override;
  IList<CharacterBuffPtr>& Buffs() override { return buffs; }
  const IList<CharacterBuffPtr>& Buffs() const override { return buffs; }
  void SetBuffs(const std::vector<CharacterBuffPtr>& value) override;
  IList<CharacterItemPtr>& EquipItems() override { return equipItems; }
  const IList<CharacterItemPtr>& EquipItems() const override { return equipItems; }
  void SetEquipItems(const std::vector<CharacterItemPtr>& value) override;
  IList<CharacterItemPtr>& NonEquipItems() override { return nonEquipItems; }
  const IList<CharacterItemPtr>& NonEquipItems() const override { return nonEquipItems; }
  void SetNonEquipItems(const std::vector<CharacterItemPtr>& value) override;
  IList<CharacterSummonPtr>& Summons() override { return summons; }
  const IList<CharacterSummonPtr>& Summons() const override { return summons; }
  void SetSummons(const std::vector<CharacterSummonPtr>& value) override;

 protected:
  // The change handler of the seven observable lists: marks the aggregate cache.
  void List_CollectionChanged(const ListChange& change);
};
