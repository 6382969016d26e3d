#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

// Repairing everything the owning player wears: the price of the worn items and of both hands of
// the current weapon set (other sets are not repaired), and the repair-all request.
class UIRepairEquipItems : public UiPanelBase {
 public:
  Engine::Ref<TextWrapper> uiTextRequireGold;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiTextRequireGold", uiTextRequireGold);
  }

  // The price of repairing what the owning player wears now (0 without a player).
  static int32_t RepairPrice();
  void OnClickRepairEquipItems();

 protected:
  // An unset text comes from the child "RequireGold"; the child "Repair" is the action's button
  // and "Close" hides the window.
  void Awake() override;
  void Update() override;
};

}  // namespace Varkendel
