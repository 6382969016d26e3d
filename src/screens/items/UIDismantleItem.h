#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "screens/items/UIBaseOwningCharacterItem.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

class UIItemAmounts;

// Dismantling some or all of a carried stack: the amount (the whole stack unless the player
// picks fewer), what comes back and the dismantle request.
class UIDismantleItem : public UIBaseOwningCharacterItem {
 public:
  Engine::Ref<UIItemAmounts> uiReturnItems;
  Engine::Ref<TextWrapper> uiTextReturnGold, uiTextDismantleAmount;

  template <class V>
  void Fields(V& v) {
    UIBaseOwningCharacterItem::Fields(v);
    v("uiReturnItems", uiReturnItems);
    v("uiTextReturnGold", uiTextReturnGold);
    v("uiTextDismantleAmount", uiTextDismantleAmount);
  }

  int16_t DismantleAmount() const { return dismantleAmount_; }
  void SetDismantleAmount(int16_t amount);

  void UpdateData() override;
  void OnUpdateCharacterItems() override;
  // A stack of fewer than two is taken whole; a larger one asks for the amount (1 to the stack).
  void OnClickSetDismantleAmount();
  void OnClickDismantle();

 protected:
  // Unset parts come from the children "ReturnItems", "ReturnGold" and "Amount".
  void Awake() override;

 private:
  int16_t dismantleAmount_ = 0;
};

}  // namespace Varkendel
