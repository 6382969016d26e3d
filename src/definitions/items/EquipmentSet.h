#pragma once

#include <vector>

#include "base/records/BaseGameData.h"
#include "definitions/items/EquipmentBonus.h"

// Bonuses for wearing several items of one set: entry k is granted, on top of the ones before
// it, while k + 2 or more pieces are worn.
class EquipmentSet : public BaseGameData {
 public:
  std::vector<EquipmentBonus> effects;

  // Moves legacy flat armor of each entry into its armor list; true when any entry changed.
  bool Validate() override;
  // The damage elements and skills of every entry.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("effects", effects);
  }
};
