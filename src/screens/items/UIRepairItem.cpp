/*
 * Shows the durability and repair price of the tracked equipment item and sends the request to
 * repair it. Each item update asks the item's CanRepair once; that call gives the kept flag as
 * well as the maximum and the price the texts are made from. The click takes the record anew and
 * names the item by inventory type and index.
 */
#include "screens/items/UIRepairItem.h"

#include <cmath>

#include "base/text/TranslationManager.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemRefine.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemTexts.h"
#include "screens/items/OwningItemTexts.h"
#include "screens/items/WindowButtons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIRepairItem::Awake() {
  UIBaseOwningCharacterItem::Awake();
  NamedChildren::Bind(uiTextRequireGold, GetGameObject(), "RequireGold");
  NamedChildren::Bind(uiTextDurability, GetGameObject(), "Durability");
  BindButton(GetGameObject(), "Repair", this, &UIRepairItem::OnClickRepair);
}

void UIRepairItem::OnUpdateCharacterItems() {
  if (!KeepsPlace()) return;
  canRepair_ = false;
  // Stays 0 when there is no equipment item or no player, which the texts below take as having
  // nothing to show.
  float maxDurability = 0;
  ItemRepairPrice price;
  CharacterItemPtr record = CharacterItem();
  const BaseItem* item = HasItem() && record->GetEquipmentItem() ? record->GetItem() : nullptr;
  const IPlayerCharacterData* player = OwningPlayerData();
  if (item && player) canRepair_ = item->CanRepair(*player, record->durability, maxDurability, price);
  ShowRequireGold(uiTextRequireGold.Get(), maxDurability > 0, price.requireGold);
  const bool hasMax = maxDurability > 0;
  // Both numbers are rounded to whole ones: 41.6 of 100 shows as 42 and 100. Without a maximum
  // both are 0, and the record, which may then be null, is not read.
  if (TextWrapper* text = uiTextDurability.Get())
    text->SetText(UiTexts::Format(WithPlaceholders(TranslationManager::uiFormatItemDurability, 2),
                                  {UiTexts::N0(hasMax ? std::round(record->durability) : 0.f),
                                   UiTexts::N0(hasMax ? std::round(maxDurability) : 0.f)}));
}

void UIRepairItem::OnClickRepair() {
  // Must come first, as the next line dereferences the record.
  if (!HasItem()) return;
  MarkSent(*CharacterItem());
  IItemRequests::Owning().RepairItem(InventoryType(), static_cast<int16_t>(IndexOfData()));
}

}  // namespace Varkendel
