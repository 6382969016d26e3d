/*
 * Prices and carries out restoring an equipment stack to its maximum durability. The public
 * entries choose a place, and the shared routine asks the item for a price, checks the currencies,
 * sets the durability, writes the stack back and charges that same price. Pricing and checking can
 * also be called alone, without changing the character.
 */
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/ItemRuleCalls.h"
#include "definitions/items/ItemStackPlace.h"

using Code = GameMessage::Type;

bool ItemRepairPrice::CanRepair(const IPlayerCharacterData& character, Code& code) const {
  if (!ItemRuleCalls::CurrenciesEnoughToRepairItem(character, *this)) {
    code = Code::NotEnoughGold;
    return false;
  }
  code = Code::None;
  return true;
}

bool ItemRepairPrice::CanRepair(const IPlayerCharacterData& character) const {
  Code code;
  return CanRepair(character, code);
}

ItemRepairPrice BaseItem::GetRepairPrice(float durability, float& maxDurability) const {
  const auto* equipment = dynamic_cast<const IEquipmentItem*>(this);
  maxDurability = equipment ? equipment->GetMaxDurability() : 0.0f;
  // Also keeps the division below from dividing by zero; an item without the equipment interface
  // ends here with a maximum of 0.
  if (maxDurability <= 0) return ItemRepairPrice{};
  const float rate = durability / maxDurability;
  // From 99 percent upward the price is the default one, with zero gold.
  if (rate >= 0.99f || !itemRefine) return ItemRepairPrice{};
  // The first listed price whose rate is above the remaining fraction wins, so list order matters.
  // With rates 0.25, 0.5 and 0.75, durability 30 of 100 gives 0.3 and picks the 0.5 price; 80 of
  // 100 is above all three and takes the last.
  for (const ItemRepairPrice& price : itemRefine->repairPrices) {
    if (price.durabilityRate > rate) return price;
  }
  return itemRefine->repairPrices.empty() ? ItemRepairPrice{} : itemRefine->repairPrices.back();
}

ItemRepairPrice BaseItem::GetRepairPrice(float durability) const {
  float maxDurability;
  return GetRepairPrice(durability, maxDurability);
}

bool BaseItem::CanRepair(const IPlayerCharacterData& character, float durability, float& maxDurability,
                         ItemRepairPrice& repairPrice, Code& code) const {
  // The outputs are reset first, so a refused item leaves a zero maximum and an empty price rather
  // than the caller's old values.
  maxDurability = 0;
  repairPrice = ItemRepairPrice{};
  code = Code::CannotRepair;
  if (!ItemExtension::IsEquipment(this) || !itemRefine) return false;
  repairPrice = GetRepairPrice(durability, maxDurability);
  return repairPrice.CanRepair(character, code);
}

bool BaseItem::CanRepair(const IPlayerCharacterData& character, float durability, float& maxDurability,
                         ItemRepairPrice& repairPrice) const {
  Code code;
  return CanRepair(character, durability, maxDurability, repairPrice, code);
}

namespace {

bool RepairItem(IPlayerCharacterData& character, const ItemStackPlace& place, Code& code) {
  code = Code::CannotRepair;
  const CharacterItemPtr& stack = place.stack;
  if (CharacterRelatesDataExtension::IsEmptySlot(stack) || !stack->GetEquipmentItem()) return false;
  const BaseItem* item = stack->GetItem();
  if (!item) return false;
  float maxDurability = 0;
  ItemRepairPrice price;
  if (!item->CanRepair(character, stack->durability, maxDurability, price, code)) return false;
  code = Code::RepairSuccess;
  // The maximum comes from the check above, which filled it in while pricing.
  stack->durability = maxDurability;
  place.writeBack();
  ItemRuleCalls::DecreaseCurrenciesWhenRepairItem(character, price);
  return true;
}

}  // namespace

bool BaseItem::RepairRightHandItem(IPlayerCharacterData& character, Code& code) {
  return RepairItem(character, ItemStackPlace::RightHand(character), code);
}

bool BaseItem::RepairLeftHandItem(IPlayerCharacterData& character, Code& code) {
  return RepairItem(character, ItemStackPlace::LeftHand(character), code);
}

bool BaseItem::RepairEquipItem(IPlayerCharacterData& character, int32_t index, Code& code) {
  return RepairItem(character, ItemStackPlace::EquipItem(character, index), code);
}

bool BaseItem::RepairNonEquipItem(IPlayerCharacterData& character, int32_t index, Code& code) {
  return RepairItem(character, ItemStackPlace::NonEquipItem(character, index), code);
}
