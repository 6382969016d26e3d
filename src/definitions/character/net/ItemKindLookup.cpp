/*
 * Finds an item's kind in the registry when ItemKindLookup::Of has no kept answer, then keeps the
 * result. An id without a definition is kept too, with no flags set.
 */
#include "definitions/character/net/ItemKindLookup.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemExtension.h"

NetItemKind ItemKindLookup::Resolve(int32_t dataId) {
  if (!items_) items_ = &Varkendel::GameInstance::Items();
  NetItemKind kind;
  BaseItem* item = nullptr;
  if (items_->TryGetValue(dataId, item) && item) {
    const ItemType type = item->GetItemType();  // one virtual call answers every kind test
    kind = {ItemExtension::IsEquipment(type), type == ItemType::Weapon, type == ItemType::Pet};
  }
  // Ids 5 and 21 share slot 5, so the later one replaces the earlier. The unsigned cast keeps the
  // index in range for negative ids.
  kept_[static_cast<uint32_t>(dataId) % kKept] = {dataId, kind};
  return kind;
}
