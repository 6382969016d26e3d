/*
 * Adds up the repair prices of the worn items and of both hands, and asks for all the repairs in
 * one request. Update works the sum out anew each time, so the text follows changes of durability
 * or equipment without listening for events. The request carries no price and no item list.
 */
#include "screens/items/UIRepairEquipItems.h"

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemRefine.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/OwningItemEvents.h"
#include "screens/items/OwningItemTexts.h"
#include "screens/items/WindowButtons.h"

namespace Varkendel {

namespace {

// An empty slot or a record without an item costs 0, so the sum needs no checks of its own.
int32_t PriceOf(const CharacterItemPtr& record) {
  if (CharacterRelatesDataExtension::IsEmptySlot(record)) return 0;
  const BaseItem* item = record->GetItem();
  return item ? item->GetRepairPrice(record->durability).requireGold : 0;
}

}  // namespace

int32_t UIRepairEquipItems::RepairPrice() {
  ICharacterData* owning = OwningItemsData();
  if (!owning) return 0;
  int32_t total = 0;
  // Without a weapon set only the worn items count. Hands at 30 and 0 with worn items at 20 and 5
  // give 55.
  if (EquipWeaponsPtr weapons = owning->EquipWeapons())
    total += PriceOf(weapons->rightHand) + PriceOf(weapons->leftHand);
  for (const CharacterItemPtr& record : owning->EquipItems()) total += PriceOf(record);
  return total;
}

void UIRepairEquipItems::Awake() {
  UiPanelBase::Awake();
  NamedChildren::Bind(uiTextRequireGold, GetGameObject(), "RequireGold");
  BindButton(GetGameObject(), "Repair", this, &UIRepairEquipItems::OnClickRepairEquipItems);
  // The cast is needed because BindButton deduces one window type from both the pointer and the
  // method, and Hide belongs to the base.
  BindButton(GetGameObject(), "Close", static_cast<UiPanelBase*>(this), &UiPanelBase::Hide);
}

void UIRepairEquipItems::Update() { ShowRequireGold(uiTextRequireGold.Get(), true, RepairPrice()); }

void UIRepairEquipItems::OnClickRepairEquipItems() { IItemRequests::Owning().RepairEquipItems(); }

}  // namespace Varkendel
