#pragma once

#include <cstdint>
#include <utility>

#include "base/records/GameMessage.h"
#include "base/utils/MinMaxFloat.h"
#include "definitions/items/IItem.h"
#include "definitions/items/ItemEnums.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"

class IEquipmentItem;
class IDefendEquipmentItem;
class IWeaponItem;
class IAmmoItem;
class DamageElement;
class ICharacterData;

// How other code decides an item's kind: by its ItemType, never by the record's class (the
// all-in-one item implements every interface). An absent item passes no test. The increase
// look-ups give empty results for an absent item or one that is not equipment.
struct ItemExtension {
  static bool IsJunk(const IItem* item) { return Is(item, ItemType::Junk); }
  static bool IsArmor(const IItem* item) { return Is(item, ItemType::Armor); }
  static bool IsWeapon(const IItem* item) { return Is(item, ItemType::Weapon); }
  static bool IsShield(const IItem* item) { return Is(item, ItemType::Shield); }
  static bool IsPotion(const IItem* item) { return Is(item, ItemType::Potion); }
  static bool IsAmmo(const IItem* item) { return Is(item, ItemType::Ammo); }
  static bool IsBuilding(const IItem* item) { return Is(item, ItemType::Building); }
  static bool IsPet(const IItem* item) { return Is(item, ItemType::Pet); }
  static bool IsSocketEnhancer(const IItem* item) { return Is(item, ItemType::SocketEnhancer); }
  static bool IsMount(const IItem* item) { return Is(item, ItemType::Mount); }
  static bool IsSkill(const IItem* item) { return Is(item, ItemType::Skill); }
  static bool IsDefendEquipment(const IItem* item) { return IsArmor(item) || IsShield(item); }
  static bool IsEquipment(const IItem* item) { return IsDefendEquipment(item) || IsWeapon(item); }
  // The same test on a kind already asked of the item (one virtual call for several tests).
  static constexpr bool IsEquipment(ItemType type) {
    return type == ItemType::Armor || type == ItemType::Shield || type == ItemType::Weapon;
  }
  static bool IsUsable(const IItem* item) {
    return IsPotion(item) || IsBuilding(item) || IsPet(item) || IsMount(item) || IsSkill(item);
  }

  // The item seen through another of its interfaces, or null (a view, not a kind test).
  template <class I>
  static const I* As(const IItem* item) {
    return dynamic_cast<const I*>(item);
  }
  template <class I>
  static I* As(IItem* item) {
    return dynamic_cast<I*>(item);
  }

  static CharacterStats GetIncreaseStats(const IEquipmentItem* equipmentItem, int16_t level);
  static CharacterStats GetIncreaseStatsRate(const IEquipmentItem* equipmentItem, int16_t level);
  static AttributeDictionary GetIncreaseAttributes(const IEquipmentItem* equipmentItem, int16_t level);
  static AttributeDictionary GetIncreaseAttributesRate(const IEquipmentItem* equipmentItem, int16_t level);
  static ResistanceDictionary GetIncreaseResistances(const IEquipmentItem* equipmentItem, int16_t level);
  static ArmorDictionary GetIncreaseArmors(const IEquipmentItem* equipmentItem, int16_t level);
  static DamageDictionary GetIncreaseDamages(const IEquipmentItem* equipmentItem, int16_t level);
  // Present and of kind Ammo, else empty.
  static DamageDictionary GetIncreaseDamages(const IAmmoItem* ammoItem, int16_t level);
  static SkillDictionary GetIncreaseSkills(const IEquipmentItem* equipmentItem);
  // (no element, 0) when the item is absent or not defend equipment.
  static std::pair<DamageElement*, float> GetArmorAmount(const IDefendEquipmentItem* defendItem, int16_t level,
                                                         float rate);
  // False and OneHand when the item is absent or not a weapon.
  static bool TryGetWeaponItemEquipType(const IWeaponItem* weaponItem, WeaponItemEquipType& equipType);

  // Attribute amounts (with equipment, without buffs), then class, then level; `level` is not
  // consulted. False with code None for a non-equipment item or no character.
  static bool CanEquip(const IItem* item, const ICharacterData* character, int16_t level, GameMessage::Type& code);
  // A weapon whose type needs no ammo, or whose ammo the character carries.
  static bool CanAttack(const IItem* item, const ICharacterData* character);

 private:
  static bool Is(const IItem* item, ItemType type) { return item && item->GetItemType() == type; }
};
