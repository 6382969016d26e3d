#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// The kind every item record reports; item type tests compare it.
#define ITEM_TYPE_VALUES(X) \
  X(Junk, 0)                \
  X(Armor, 1)               \
  X(Weapon, 2)              \
  X(Shield, 3)              \
  X(Potion, 4)              \
  X(Ammo, 5)                \
  X(Building, 6)            \
  X(Pet, 7)                 \
  X(SocketEnhancer, 8)      \
  X(Mount, 9)               \
  X(Skill, 10)
enum class ItemType : uint8_t { ITEM_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(ItemType, ITEM_TYPE_VALUES);
#undef ITEM_TYPE_VALUES
