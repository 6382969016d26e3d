/*
 * Defines the one-byte item kinds and pairs each with a text name for the engine's enum lookup.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// The kind every item record reports; item type tests compare it.
enum class ItemType : uint8_t {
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
  // LegacyItemType has Skill at 12 and uses 10 for AttributeIncrease, so a plain cast between the
  // two enums gives the wrong kind.
  Skill = 10,
};

template <>
struct Engine::EnumNames<ItemType> {
  // A new kind needs an entry here too.
  static constexpr Engine::EnumName<ItemType> items[] = {
      {ItemType::Junk, "Junk"},         {ItemType::Armor, "Armor"},
      {ItemType::Weapon, "Weapon"},     {ItemType::Shield, "Shield"},
      {ItemType::Potion, "Potion"},     {ItemType::Ammo, "Ammo"},
      {ItemType::Building, "Building"}, {ItemType::Pet, "Pet"},
      {ItemType::SocketEnhancer, "SocketEnhancer"}, {ItemType::Mount, "Mount"},
      {ItemType::Skill, "Skill"},
  };
};
