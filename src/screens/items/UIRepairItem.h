#pragma once

#include "engine/core/Ref.h"
#include "screens/items/UIBaseOwningCharacterItem.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

// The repair price and durability of the tracked item, and the repair request.
class UIRepairItem : public UIBaseOwningCharacterItem {
 public:
  Engine::Ref<TextWrapper> uiTextRequireGold, uiTextDurability;

  template <class V>
  void Fields(V& v) {
    UIBaseOwningCharacterItem::Fields(v);
    v("uiTextRequireGold", uiTextRequireGold);
    v("uiTextDurability", uiTextDurability);
  }

  bool CanRepair() const { return canRepair_; }

  void OnUpdateCharacterItems() override;
  void OnClickRepair();

 protected:
  // Unset parts come from the children "RequireGold" and "Durability".
  void Awake() override;

 private:
  bool canRepair_ = false;
};

}  // namespace Varkendel
