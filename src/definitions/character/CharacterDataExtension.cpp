/*
 * Answers questions about a character record that need game data or its lists: which weapon
 * strikes, what damage it does, where an entry sits, how much experience a level takes. The damage
 * methods first ask whether the character is a monster; if so, its class supplies the damage,
 * otherwise the weapon choice does. The hand flag goes in as a wish and comes out as the hand
 * used, so it is passed along by reference and read again after the choice. The look-ups share one
 * search that skips null entries.
 */
#include "definitions/character/CharacterDataExtension.h"

#include <algorithm>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/GameDataHelpers.h"
#include "definitions/stats/IDamageAttacker.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/IMapCharacter.h"

using Varkendel::BaseCharacterEntity;
using Varkendel::GameInstance;

namespace {
using Ext = CharacterRelatesDataExtension;

// A monster entity fights with its class's damage; its class is the record its DataId names. The
// live monster is known by the map kind it answers.
const MonsterCharacter* MonsterClassOf(const ICharacterData& data, bool& isMonster) {
  // Either cast may fail, as a stored record need not be an entity; one positive answer is enough
  // to make it a monster.
  const auto* mapCharacter = dynamic_cast<const IMapCharacter*>(&data);
  const auto* character = dynamic_cast<const BaseCharacterEntity*>(&data);
  isMonster =
      (character && character->AsMonsterCharacterEntity()) || (mapCharacter && mapCharacter->IsMonsterCharacter());
  // Null has two meanings, so callers check `isMonster` first: true with null is a monster whose
  // id names no class.
  return isMonster ? GameInstance::MonsterCharacters().Find(data.DataId()) : nullptr;
}

// Null entries never match but still count as positions: in a list of null, A, B, a match on B
// returns 2, which is valid for At on the same list. With duplicates the first one wins.
template <class T, class Match>
int32_t IndexOf(const IList<T>& list, Match match) {
  for (size_t i = 0; i < list.Count(); ++i)
    if (list.At(i) && match(*list.At(i))) return static_cast<int32_t>(i);
  return -1;
}
}  // namespace

void CharacterDataExtension::FillWeaponSetsIfNeeded(ICharacterData& data, uint8_t equipWeaponSet) {
  IList<EquipWeaponsPtr>& sets = data.SelectableWeaponSets();
  while (static_cast<size_t>(equipWeaponSet) >= sets.Count()) sets.Add(std::make_shared<::EquipWeapons>());
}

void CharacterDataExtension::SanitizeReceived(ICharacterData& data, uint8_t maxEquipWeaponSet) {
  // The summon records are changed in place, so the list sees no change of membership.
  for (const CharacterSummonPtr& summon : data.Summons())
    if (summon) summon->objectId = 0;
  // With a maximum of 2 the last index is 1, so a received 5 becomes 1. A maximum of 0 is handled
  // apart, because 0 - 1 cast to uint8_t would be 255 and would let all indexes through.
  const uint8_t limit = maxEquipWeaponSet > 0 ? static_cast<uint8_t>(maxEquipWeaponSet - 1) : uint8_t{0};
  // An index within the limit is not written again, which spares the mark that the record's setter
  // makes.
  if (data.EquipWeaponSet() > limit) data.SetEquipWeaponSet(limit);
}

void CharacterDataExtension::SanitizeReceived(ICharacterData& data) {
  const GameInstance* instance = GameInstance::Instance();
  // The game instance's default when none is running (a tool reading a save file).
  SanitizeReceived(data, instance ? instance->maxEquipWeaponSet : GameInstance::kDefaultMaxEquipWeaponSet);
}

CharacterItemPtr CharacterDataExtension::GetAvailableWeapon(ICharacterData& data, bool& isLeftHand) {
  // This read may add weapon sets to the record, which is why `data` is not const.
  const EquipWeaponsPtr set = data.EquipWeapons();
  const bool right = Ext::GetRightHandWeaponItem(set.get()) != nullptr;
  const bool left = Ext::GetLeftHandWeaponItem(set.get()) != nullptr;
  // The hand asked for comes first, then the other one. If the left is asked for and only the
  // right holds a weapon, the right-hand item is returned and the flag turns false.
  if (isLeftHand) {
    if (left) return set->leftHand;
    if (right) {
      isLeftHand = false;
      return set->rightHand;
    }
  } else {
    if (right) return set->rightHand;
    if (left) {
      isLeftHand = true;
      return set->leftHand;
    }
  }
  // The default weapon counts as right-handed, whichever hand was asked for.
  isLeftHand = false;
  const GameInstance* instance = GameInstance::Instance();
  const IWeaponItem* defaultWeapon = instance ? instance->DefaultWeaponItem() : nullptr;
  // Without a game instance or a default weapon the record gets id 0. Callers thus always receive
  // a record, though it may lead to no weapon item.
  return CharacterItem::Create(defaultWeapon ? defaultWeapon->GetDataId() : 0, 1, 1);
}

DamageInfo CharacterDataExtension::GetWeaponDamageInfo(ICharacterData& data, bool& isLeftHand) {
  bool isMonster = false;
  const MonsterCharacter* monsterClass = MonsterClassOf(data, isMonster);
  // A monster never reaches the weapon choice, so its weapon sets are neither read nor filled, and
  // its hand is reported as the right one.
  if (isMonster) {
    isLeftHand = false;
    return monsterClass ? monsterClass->GetDamageInfo() : DamageInfo{};
  }
  const CharacterItemPtr weapon = GetAvailableWeapon(data, isLeftHand);
  const IWeaponItem* weaponItem = weapon->GetWeaponItem();
  // Each step may come up empty; an item without a weapon type ends in a default DamageInfo, as
  // does a monster without a class.
  const WeaponType* type = weaponItem ? weaponItem->GetWeaponType() : nullptr;
  return type ? type->damageInfo : DamageInfo{};
}

std::pair<DamageElement*, MinMaxFloat> CharacterDataExtension::GetWeaponDamage(ICharacterData& data, bool& isLeftHand) {
  bool isMonster = false;
  const MonsterCharacter* monsterClass = MonsterClassOf(data, isMonster);
  if (isMonster) {
    isLeftHand = false;
    // An unknown class gives a null element and a default amount, so the caller has to expect a
    // null first part.
    if (!monsterClass) return {nullptr, MinMaxFloat{}};
    // The class's damage is worked out at the level of this character, not at one fixed for the
    // class.
    return GameDataHelpers::MakeDamage(monsterClass->GetDamageAmount(), data.Level(), 1, 0);
  }
  return GetAvailableWeapon(data, isLeftHand)->GetDamageAmount(data);
}

Engine::Transform* CharacterDataExtension::GetWeaponDamageTransform(Varkendel::BaseCharacterEntity& characterEntity,
                                                                    bool& isLeftHand) {
  auto* data = dynamic_cast<ICharacterData*>(&characterEntity);
  auto* attacker = dynamic_cast<IDamageAttacker*>(&characterEntity);
  // When one side is missing, the hand flag keeps the value the caller passed in.
  if (!data || !attacker) return nullptr;
  return GetWeaponDamageTransform(*data, *attacker, isLeftHand);
}

Engine::Transform* CharacterDataExtension::GetWeaponDamageTransform(ICharacterData& data, IDamageAttacker& attacker,
                                                                    bool& isLeftHand) {
  // Has to come before the transform is asked for: it may switch `isLeftHand`, and the next line
  // needs the hand really used. Asked for the left with only a right-hand weapon, the transform is
  // that of the right.
  const DamageInfo damageInfo = GetWeaponDamageInfo(data, isLeftHand);
  return damageInfo.GetDamageTransform(attacker, isLeftHand);
}

int32_t CharacterDataExtension::IndexOfEquipItemByEquipPosition(const ICharacterData& data,
                                                                std::string_view equipPosition,
                                                                uint8_t equipSlotIndex) {
  // An empty position is refused up front, so it cannot match armor whose own position is empty.
  if (equipPosition.empty()) return -1;
  return IndexOf(data.EquipItems(), [&](const CharacterItem& item) {
    const IArmorItem* armor = item.GetArmorItem();
    // The armor test comes first because other equipped items have no position to compare; the
    // slot index then separates two pieces worn at the same position.
    return armor && item.equipSlotIndex == equipSlotIndex && armor->GetEquipPosition() == equipPosition;
  });
}

int32_t CharacterDataExtension::GetNextLevelExp(const ICharacterData& data) {
  const int16_t level = data.Level();
  GameInstance* instance = GameInstance::Instance();
  // Level 0 has to stop here: it would pass the size check below, and 0 - 1 as size_t would wrap
  // to a huge index.
  if (level <= 0 || !instance) return 0;
  const std::vector<int32_t>& table = instance->ExpTree();
  if (static_cast<size_t>(level) > table.size()) return 0;
  // Entry 0 belongs to level 1. With a table of 10 entries, level 10 reads entry 9 and level 11
  // has already returned 0.
  return table[static_cast<size_t>(level) - 1];
}

int32_t CharacterDataExtension::IndexOfAttribute(const ICharacterData& data, int32_t dataId) {
  return IndexOf(data.Attributes(), [&](const CharacterAttribute& e) { return e.dataId == dataId; });
}

int32_t CharacterDataExtension::IndexOfSkill(const ICharacterData& data, int32_t dataId) {
  return IndexOf(data.Skills(), [&](const CharacterSkill& e) { return e.dataId == dataId; });
}

int32_t CharacterDataExtension::IndexOfSkillUsage(const ICharacterData& data, int32_t dataId, SkillUsageType type) {
  return IndexOf(data.SkillUsages(),
                 [&](const CharacterSkillUsage& e) { return e.dataId == dataId && e.type == type; });
}

int32_t CharacterDataExtension::IndexOfBuff(const ICharacterData& data, int32_t dataId, BuffType type) {
  // The id alone is not enough: a skill's buff and its debuff carry the same `dataId` and differ
  // only in type.
  return IndexOf(data.Buffs(), [&](const CharacterBuff& e) { return e.dataId == dataId && e.type == type; });
}

int32_t CharacterDataExtension::IndexOfSummon(const ICharacterData& data, uint32_t objectId) {
  // Object ids are set to 0 by SanitizeReceived, so a summon from outside is not found by its
  // former nonzero id.
  return IndexOf(data.Summons(), [&](const CharacterSummon& e) { return e.objectId == objectId; });
}

int32_t CharacterDataExtension::IndexOfSummon(const ICharacterData& data, SummonType type) {
  // Finds the first summon of that type whatever its `dataId`; the overload below narrows the
  // search to one id.
  return IndexOf(data.Summons(), [&](const CharacterSummon& e) { return e.type == type; });
}

int32_t CharacterDataExtension::IndexOfSummon(const ICharacterData& data, int32_t dataId, SummonType type) {
  return IndexOf(data.Summons(), [&](const CharacterSummon& e) { return e.dataId == dataId && e.type == type; });
}
