#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// How a weapon is held.
#define WEAPON_ITEM_EQUIP_TYPE_VALUES(X) X(OneHand, 0) X(OneHandCanDual, 1) X(TwoHand, 2)
enum class WeaponItemEquipType : uint8_t { WEAPON_ITEM_EQUIP_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// Whether holding the attack input keeps firing.
#define FIRE_TYPE_VALUES(X) X(SingleFire, 0) X(Automatic, 1)
enum class FireType : uint8_t { FIRE_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// The kind field of the all-in-one item. Beyond the kinds of the separate classes it has the
// attribute and skill changing kinds, which report themselves as potions.
#define LEGACY_ITEM_TYPE_VALUES(X) \
  X(Junk, 0)                       \
  X(Armor, 1)                      \
  X(Weapon, 2)                     \
  X(Shield, 3)                     \
  X(Potion, 4)                     \
  X(Ammo, 5)                       \
  X(Building, 6)                   \
  X(Pet, 7)                        \
  X(SocketEnhancer, 8)             \
  X(Mount, 9)                      \
  X(AttributeIncrease, 10)         \
  X(AttributeReset, 11)            \
  X(Skill, 12)                     \
  X(SkillLearn, 13)                \
  X(SkillReset, 14)
enum class LegacyItemType : uint8_t { LEGACY_ITEM_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(WeaponItemEquipType, WEAPON_ITEM_EQUIP_TYPE_VALUES);
#undef WEAPON_ITEM_EQUIP_TYPE_VALUES

ENGINE_ENUM_NAMES(FireType, FIRE_TYPE_VALUES);
#undef FIRE_TYPE_VALUES

ENGINE_ENUM_NAMES(LegacyItemType, LEGACY_ITEM_TYPE_VALUES);
#undef LEGACY_ITEM_TYPE_VALUES
