#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

class UICharacterItem;
class UIItemAmounts;
class UINonEquipItems;

// A window that turns the inventory into a multiple selection while shown and acts on every
// selected stack at once, whole.
class UIBulkItems : public UiPanelBase {
 public:
  Engine::Ref<UINonEquipItems> uiNonEquipItems;
  Engine::Ref<TextWrapper> uiTextReturnGold;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiNonEquipItems", uiNonEquipItems);
    v("uiTextReturnGold", uiTextReturnGold);
  }

  // The inventory acted on: the one set, else the gameplay root's, else the first in the scene.
  UINonEquipItems* Inventory();
  // The selected cards of carried, non-empty stacks of a known item, in list order.
  std::vector<UICharacterItem*> SelectedCards();
  std::vector<int16_t> SelectedIndexes();

 protected:
  // An unset gold text comes from the child "ReturnGold".
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Selling every selected stack: the gold they fetch and one sell request.
class UIBulkSellItems : public UIBulkItems {
 public:
  void OnClickSellItems();

 protected:
  // The child "Sell" is the action's button.
  void Awake() override;
  void LateUpdate() override;
};

// Dismantling every selected stack: what comes back (socketed enhancers included), the gold and
// one dismantle request.
class UIBulkDismantleItems : public UIBulkItems {
 public:
  Engine::Ref<UIItemAmounts> uiReturnItems;

  template <class V>
  void Fields(V& v) {
    UIBulkItems::Fields(v);
    v("uiReturnItems", uiReturnItems);
  }

  void OnClickDismantleItems();

 protected:
  // An unset return list comes from the child "ReturnItems"; the child "Dismantle" is the
  // action's button.
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Varkendel
