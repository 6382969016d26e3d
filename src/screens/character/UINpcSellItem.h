#pragma once

#include <cstdint>

#include "definitions/world/NpcSellItem.h"
#include "engine/core/Ref.h"
#include "ui/kit/UISelectionEntry.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class TextWrapper;

// A shop entry of the NPC dialog window (a row of the list and the detail view beside it).
class UINpcSellItem : public UISelectionEntry<NpcSellItem> {
 public:
  // The object of the goods' item card (an item card of the item windows), shown at level 1 and
  // amount 1.
  Engine::Ref<Engine::GameObject> uiCharacterItem;
  Engine::Ref<TextWrapper> uiTextSellPrice;
  int32_t indexOfData = -1;  // position of the goods in the shop's list, set with them

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiCharacterItem", uiCharacterItem);
    v("uiTextSellPrice", uiTextSellPrice);
  }

  // Stores the index, then the goods.
  void Setup(const NpcSellItem& data, int32_t index);
  void UpdateData() override;
  // Single-stack goods are bought one at once; others ask for an amount up to one stack.
  void OnClickBuy();
  void OnBuyAmountConfirmed(int32_t amount);

 protected:
  // As a list row its direct child "Selected" and the button on it select it; the parts left
  // unset are the children "Card", "Price" and the button "Buy".
  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
