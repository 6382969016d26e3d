#pragma once

#include <cstdint>

#include "definitions/stats/CharacterStats.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

#define CHARACTER_STATS_DISPLAY_TYPE_VALUES(X) X(Simple, 0) X(Rate, 1)
namespace Varkendel {
enum class CharacterStatsDisplayType : int32_t { CHARACTER_STATS_DISPLAY_TYPE_VALUES(ENGINE_ENUM_VALUE) };
}
ENGINE_ENUM_NAMES(Varkendel::CharacterStatsDisplayType, CHARACTER_STATS_DISPLAY_TYPE_VALUES);
#undef CHARACTER_STATS_DISPLAY_TYPE_VALUES

namespace Varkendel {

// A stat record as texts: one line per stat into its own text (also for 0) and the lines of the
// non-zero stats joined. The armor text keeps what the scene put there. The owner sets
// `displayType` and `isBonus` before the data.
class UICharacterStats : public UISelectionEntry<CharacterStats> {
 public:
  using DisplayType = CharacterStatsDisplayType;

  Engine::Ref<TextWrapper> uiTextStats;
  Engine::Ref<TextWrapper> uiTextHp, uiTextMp, uiTextArmor, uiTextAccuracy, uiTextEvasion, uiTextCriRate,
      uiTextCriDmgRate, uiTextBlockRate, uiTextBlockDmgRate, uiTextMoveSpeed, uiTextAtkSpeed, uiTextWeightLimit,
      uiTextSlotLimit, uiTextStamina, uiTextFood, uiTextWater;
  DisplayType displayType = DisplayType::Simple;
  bool isBonus = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextStats", uiTextStats);
    v("uiTextHp", uiTextHp);
    v("uiTextMp", uiTextMp);
    v("uiTextArmor", uiTextArmor);
    v("uiTextAccuracy", uiTextAccuracy);
    v("uiTextEvasion", uiTextEvasion);
    v("uiTextCriRate", uiTextCriRate);
    v("uiTextCriDmgRate", uiTextCriDmgRate);
    v("uiTextBlockRate", uiTextBlockRate);
    v("uiTextBlockDmgRate", uiTextBlockDmgRate);
    v("uiTextMoveSpeed", uiTextMoveSpeed);
    v("uiTextAtkSpeed", uiTextAtkSpeed);
    v("uiTextWeightLimit", uiTextWeightLimit);
    v("uiTextSlotLimit", uiTextSlotLimit);
    v("uiTextStamina", uiTextStamina);
    v("uiTextFood", uiTextFood);
    v("uiTextWater", uiTextWater);
    v("displayType", displayType);
    v("isBonus", isBonus);
  }

  void UpdateData() override;

 protected:
  // An unset joined text comes from the child "All".
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
