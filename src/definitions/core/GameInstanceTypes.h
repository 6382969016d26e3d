/*
 * Defines the small enums and option records that game settings are built from. Each enum keeps
 * its values in one list macro that is expanded twice, first into the enum body and later by
 * ENGINE_ENUM_NAMES, so names and numbers cannot drift apart. A list must stay defined until its
 * second use and is undefined right after it. The records pass each member with its name to a
 * visitor.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

#define DIMENSION_TYPE_VALUES(X) X(Dimension3D, 0) X(Dimension2D, 1)
enum class DimensionType : int32_t { DIMENSION_TYPE_VALUES(ENGINE_ENUM_VALUE) };
#define CURRENT_POSITION_SAVE_MODE_VALUES(X) X(UseCurrentPosition, 0) X(UseRespawnPosition, 1)
enum class CurrentPositionSaveMode : int32_t { CURRENT_POSITION_SAVE_MODE_VALUES(ENGINE_ENUM_VALUE) };
#define INVENTORY_SYSTEM_VALUES(X) X(Simple, 0) X(LimitSlots, 1)
enum class InventorySystem : int32_t { INVENTORY_SYSTEM_VALUES(ENGINE_ENUM_VALUE) };
#define TEST_IN_EDITOR_MODE_VALUES(X) X(Standalone, 0) X(Mobile, 1)
enum class TestInEditorMode : int32_t { TEST_IN_EDITOR_MODE_VALUES(ENGINE_ENUM_VALUE) };

// Takes the list macro itself, not its expansion, so this line has to come before the #undef.
ENGINE_ENUM_NAMES(DimensionType, DIMENSION_TYPE_VALUES);
#undef DIMENSION_TYPE_VALUES
ENGINE_ENUM_NAMES(CurrentPositionSaveMode, CURRENT_POSITION_SAVE_MODE_VALUES);
#undef CURRENT_POSITION_SAVE_MODE_VALUES
ENGINE_ENUM_NAMES(InventorySystem, INVENTORY_SYSTEM_VALUES);
#undef INVENTORY_SYSTEM_VALUES
ENGINE_ENUM_NAMES(TestInEditorMode, TEST_IN_EDITOR_MODE_VALUES);
#undef TEST_IN_EDITOR_MODE_VALUES

// Weight and slot limits of a storage.
struct Storage {
  int16_t weightLimit = 0;
  int16_t slotLimit = 0;

  template <class V>
  void Fields(V& v) {
    v("weightLimit", weightLimit);
    v("slotLimit", slotLimit);
  }
};

// Which item kinds an operation accepts.
struct ItemTypeFilter {
  // Every flag starts false, so a default filter names no item kind until a caller or loaded data
  // sets one.
  bool includeJunk = false;
  bool includeArmor = false;
  bool includeWeapon = false;
  bool includeShield = false;
  bool includePotion = false;
  bool includeAmmo = false;
  bool includeBuilding = false;
  bool includePet = false;
  bool includeSocketEnhancer = false;
  bool includeMount = false;
  bool includeSkill = false;

  // A new flag needs its own line here too, or visitors will not see it.
  template <class V>
  void Fields(V& v) {
    v("includeJunk", includeJunk);
    v("includeArmor", includeArmor);
    v("includeWeapon", includeWeapon);
    v("includeShield", includeShield);
    v("includePotion", includePotion);
    v("includeAmmo", includeAmmo);
    v("includeBuilding", includeBuilding);
    v("includePet", includePet);
    v("includeSocketEnhancer", includeSocketEnhancer);
    v("includeMount", includeMount);
    v("includeSkill", includeSkill);
  }
};
