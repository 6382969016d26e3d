#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/character/UIArmorAmounts.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UICharacterStats.h"
#include "screens/character/UIDamageElementAmounts.h"
#include "screens/character/UIResistanceAmounts.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

// One buff definition at a level: duration, recoveries, stat, attribute, resistance, armor and
// damage increases, damage over time and what it forbids.
class UIBuff : public UISelectionEntry<UIBuffData> {
 public:
  Engine::Ref<TextWrapper> uiTextDuration, uiTextRecoveryHp, uiTextRecoveryMp, uiTextRecoveryStamina,
      uiTextRecoveryFood, uiTextRecoveryWater;
  Engine::Ref<UICharacterStats> uiBuffStats, uiBuffStatsRate;
  Engine::Ref<UIAttributeAmounts> uiBuffAttributes, uiBuffAttributesRate;
  Engine::Ref<UIResistanceAmounts> uiBuffResistances;
  Engine::Ref<UIArmorAmounts> uiBuffArmors;
  Engine::Ref<UIDamageElementAmounts> uiBuffDamages, uiDamageOverTimes;
  Engine::Ref<Engine::GameObject> disallowMoveObject, disallowAttackObject, disallowUseSkillObject,
      disallowUseItemObject;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextDuration", uiTextDuration);
    v("uiTextRecoveryHp", uiTextRecoveryHp);
    v("uiTextRecoveryMp", uiTextRecoveryMp);
    v("uiTextRecoveryStamina", uiTextRecoveryStamina);
    v("uiTextRecoveryFood", uiTextRecoveryFood);
    v("uiTextRecoveryWater", uiTextRecoveryWater);
    v("uiBuffStats", uiBuffStats);
    v("uiBuffStatsRate", uiBuffStatsRate);
    v("uiBuffAttributes", uiBuffAttributes);
    v("uiBuffAttributesRate", uiBuffAttributesRate);
    v("uiBuffResistances", uiBuffResistances);
    v("uiBuffArmors", uiBuffArmors);
    v("uiBuffDamages", uiBuffDamages);
    v("uiDamageOverTimes", uiDamageOverTimes);
    v("disallowMoveObject", disallowMoveObject);
    v("disallowAttackObject", disallowAttackObject);
    v("disallowUseSkillObject", disallowUseSkillObject);
    v("disallowUseItemObject", disallowUseItemObject);
  }

  const Buff& GetBuff() const { return data_.buff; }
  int16_t Level() const { return data_.targetLevel; }

  void UpdateData() override;

 protected:
  // Unset views come from children of fixed names (see content/README.md).
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
