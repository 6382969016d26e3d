/*
 * Lets the player pick a socket enhancer and requests it for the tracked item. Each update narrows
 * the picker to enhancers, and the click reads the picker's current selection, so no chosen id is
 * stored here.
 */
#include "screens/items/UIEnhanceSocketItem.h"

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/items/ItemRuleCalls.h"
#include "definitions/items/ItemType.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UINonEquipItems.h"
#include "screens/items/WindowButtons.h"

namespace Varkendel {

void UIEnhanceSocketItem::Awake() {
  UIBaseOwningCharacterItem::Awake();
  NamedChildren::Bind(uiSocketEnhancerItems, GetGameObject(), "Enhancers");
  BindButton(GetGameObject(), "Enhance", this, &UIEnhanceSocketItem::OnClickEnhanceSocket);
}

int32_t UIEnhanceSocketItem::MaxSocket() const {
  const IPlayerCharacterData* player = OwningPlayerData();
  CharacterItemPtr record = CharacterItem();
  if (!player || !HasItem()) return 0;
  return ItemRuleCalls::GetItemMaxSocket(*player, *record);
}

// With a maximum of 3, an item with 2 sockets used passes and one with 3 does not. MaxSocket gives
// 0 when there is no item, so testing it first also keeps the record from being dereferenced.
bool UIEnhanceSocketItem::CanEnhance() const {
  const int32_t max = MaxSocket();
  return max > 0 && static_cast<int32_t>(CharacterItem()->Sockets().size()) < max;
}

int32_t UIEnhanceSocketItem::SelectedEnhancerId() const {
  UINonEquipItems* picker = uiSocketEnhancerItems.Get();
  UICharacterItem* selected = picker ? picker->CacheItemSelectionManager()->SelectedUI() : nullptr;
  // A selected card that holds no socket enhancer counts as no selection.
  if (!selected || !selected->SocketEnhancerItem()) return 0;
  return selected->GetCharacterItem()->dataId;
}

void UIEnhanceSocketItem::OnUpdateCharacterItems() {
  if (!KeepsPlace()) return;
  UINonEquipItems* picker = uiSocketEnhancerItems.Get();
  if (!picker) return;
  // The filters must be set before the update, which fills the picker using them.
  picker->filterItemTypes = {ItemType::SocketEnhancer};
  picker->filterCategory = FilterCategory::None;
  picker->UpdateOwningCharacterData();
}

void UIEnhanceSocketItem::OnClickEnhanceSocket() {
  const int32_t enhancerId = SelectedEnhancerId();
  // An id of 0 means nothing usable is selected, so no request goes out.
  if (!HasItem() || enhancerId == 0) return;
  MarkSent(*CharacterItem());
  IItemRequests::Owning().EnhanceSocketItem(InventoryType(), static_cast<int16_t>(IndexOfData()), enhancerId);
}

}  // namespace Varkendel
