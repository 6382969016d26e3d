#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// How a weapon is held.
enum class WeaponItemEquipType : uint8_t {
  OneHand = 0,
  OneHandCanDual = 1,
  TwoHand = 2,
};

// Whether holding the attack input keeps firing.
enum class FireType : uint8_t {
  SingleFire = 0,
  Automatic = 1,
};

// The kind field of the all-in-one item. Beyond the kinds of the separate classes it has the
// attribute and skill changing kinds, which report themselves as potions.
enum class LegacyItemType : uint8_t {
  Junk = 0,
  Armor = 1,
  Weapon = 2,
  Shield = 3,
  Potion = 4,
  Ammo = 5,
  Building = 6,
  Pet = 7,
  SocketEnhancer = 8,
  Mount = 9,
  AttributeIncrease = 10,
  AttributeReset = 11,
  Skill = 12,
  SkillLearn = 13,
  SkillReset = 14,
};

template <>
struct Engine::EnumNames<WeaponItemEquipType> {
  static constexpr Engine::EnumName<WeaponItemEquipType> items[] = {
      {WeaponItemEquipType::OneHand, "OneHand"},
      {WeaponItemEquipType::OneHandCanDual, "OneHandCanDual"},
      {WeaponItemEquipType::TwoHand, "TwoHand"},
  };
};

template <>
struct Engine::EnumNames<FireType> {
  static constexpr Engine::EnumName<FireType> items[] = {
      {FireType::SingleFire, "SingleFire"},
      {FireType::Automatic, "Automatic"},
  };
};

template <>
struct Engine::EnumNames<LegacyItemType> {
  static constexpr Engine::EnumName<LegacyItemType> items[] = {
      {LegacyItemType::Junk, "Junk"},
      {LegacyItemType::Armor, "Armor"},
      {LegacyItemType::Weapon, "Weapon"},
      {LegacyItemType::Shield, "Shield"},
      {LegacyItemType::Potion, "Potion"},
      {LegacyItemType::Ammo, "Ammo"},
      {LegacyItemType::Building, "Building"},
      {LegacyItemType::Pet, "Pet"},
      {LegacyItemType::SocketEnhancer, "SocketEnhancer"},
      {LegacyItemType::Mount, "Mount"},
      {LegacyItemType::AttributeIncrease, "AttributeIncrease"},
      {LegacyItemType::AttributeReset, "AttributeReset"},
      {LegacyItemType::Skill, "Skill"},
      {LegacyItemType::SkillLearn, "SkillLearn"},
      {LegacyItemType::SkillReset, "SkillReset"},
  };
};
