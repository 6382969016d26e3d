#pragma once

#include <optional>
#include <vector>

#include "definitions/items/BaseItem.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/ItemAmount.h"
#include "definitions/stats/SkillLevels.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/math/Vector3.h"

// A class a player character is created with: its skills, starting equipment and items, and
// where it starts.
class PlayerCharacter : public BaseCharacter {
 public:
  std::vector<SkillLevel> skillLevels;
  BaseItem* rightHandEquipItem = nullptr;
  BaseItem* leftHandEquipItem = nullptr;
  std::vector<BaseItem*> armorItems;
  std::vector<ItemAmount> startItems;
  BaseMapInfo* startMap = nullptr;
  bool useOverrideStartPosition = false;
  Engine::Vector3 overrideStartPosition;

  const std::vector<SkillLevel>& SkillLevels() const { return skillLevels; }
  const SkillDictionary& CacheSkillLevels() const override;
  // `startMap`, else the first registered map, else null.
  BaseMapInfo* StartMap() const;
  // The override when it is used, else the start map's; throws when there is no map to ask.
  Engine::Vector3 StartPosition() const;

  // The armor migration, then the starting equipment: hands that cannot hold what they were
  // given and armor pieces that are no armor or share a position with an earlier piece are
  // cleared. True when anything changed.
  bool Validate() override;
  // The character step, then the starting equipment as items (not the start items).
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseCharacter::Fields(v);
    v("skillLevels", skillLevels);
    v("rightHandEquipItem", rightHandEquipItem);
    v("leftHandEquipItem", leftHandEquipItem);
    v("armorItems", armorItems);
    v("startItems", startItems);
    v("startMap", startMap);
    v("useOverrideStartPosition", useOverrideStartPosition);
    v("overrideStartPosition", overrideStartPosition);
  }

 private:
  bool ValidateHands();
  bool ValidateArmorItems();

  mutable std::optional<SkillDictionary> cacheSkillLevels_;
};
