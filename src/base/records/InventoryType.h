#pragma once

#include <cstdint>

// Where a character holds an item record; one byte on the wire.
enum class InventoryType : uint8_t {
  NonEquipItems = 0,
  EquipItems = 1,
  EquipWeaponRight = 2,
  EquipWeaponLeft = 3,
  StorageItems = 4,
};
