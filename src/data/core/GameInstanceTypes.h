/*
 * Defines the option enums, the storage limits and the item filter that the game data is
 * configured with. Each enum is paired with a table of its names, and each struct has a Fields
 * method that hands its members, with their names, to a visitor. The tables sit after the enums
 * because a specialization needs the enum type declared first.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// In each of these four enums the first option is 0, so a value-initialized field means
// Dimension3D, UseCurrentPosition, Simple or Standalone.
enum class DimensionType : int32_t { Dimension3D = 0, Dimension2D = 1 };
enum class CurrentPositionSaveMode : int32_t { UseCurrentPosition = 0, UseRespawnPosition = 1 };
enum class InventorySystem : int32_t { Simple = 0, LimitSlots = 1 };
enum class TestInEditorMode : int32_t { Standalone = 0, Mobile = 1 };

template <>
struct Engine::EnumNames<DimensionType> {
  // The text repeats the enumerator's spelling. The compiler does not compare the two, so a rename
  // has to be made in both places.
  static constexpr Engine::EnumName<DimensionType> items[] = {{DimensionType::Dimension3D, "Dimension3D"},
                                                               {DimensionType::Dimension2D, "Dimension2D"}};
};
template <>
struct Engine::EnumNames<CurrentPositionSaveMode> {
  static constexpr Engine::EnumName<CurrentPositionSaveMode> items[] = {
      {CurrentPositionSaveMode::UseCurrentPosition, "UseCurrentPosition"},
      {CurrentPositionSaveMode::UseRespawnPosition, "UseRespawnPosition"}};
};
template <>
struct Engine::EnumNames<InventorySystem> {
  static constexpr Engine::EnumName<InventorySystem> items[] = {{InventorySystem::Simple, "Simple"},
                                                                 {InventorySystem::LimitSlots, "LimitSlots"}};
};
template <>
struct Engine::EnumNames<TestInEditorMode> {
  static constexpr Engine::EnumName<TestInEditorMode> items[] = {{TestInEditorMode::Standalone, "Standalone"},
                                                                  {TestInEditorMode::Mobile, "Mobile"}};
};

// Weight and slot limits of a storage.
struct Storage {
  int16_t weightLimit = 0;
  int16_t slotLimit = 0;

  // The members are passed as plain lvalues, so one walk can serve a visitor that reads them and
  // one that fills them.
  template <class V>
  void Fields(V& v) {
    v("weightLimit", weightLimit);
    v("slotLimit", slotLimit);
  }
};

// Which item kinds an operation accepts.
struct ItemTypeFilter {
  // With all flags false by default, an untouched filter selects no kind; each wanted kind has to
  // be switched on.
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
