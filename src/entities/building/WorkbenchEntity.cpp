/*
 * Looks up a requested item among the workbench's recipes and either crafts it on the player's
 * character record or sends back the reason it was refused. The lookup table is built on first use
 * from the recipe list.
 */
#include "entities/building/WorkbenchEntity.h"

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "kinds/net_api/IGameNetworkManager.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

std::map<int32_t, ItemCraft*>& WorkbenchEntity::CacheItemCrafts() {
  if (cacheMade_) return cacheItemCrafts_;
  // Set before the loop, so an empty list is not scanned again. The map keeps pointers into
  // itemCrafts, so that vector must not be resized afterwards. If two entries craft the item with
  // id 7, the later one wins.
  cacheMade_ = true;
  for (ItemCraft& craft : itemCrafts)
    if (craft.craftingItem) cacheItemCrafts_[craft.craftingItem->DataId()] = &craft;
  return cacheItemCrafts_;
}

void WorkbenchEntity::PrepareRelatesData() {
  GameBuildingEntity::PrepareRelatesData();
  std::vector<BaseItem*> items;
  for (const ItemCraft& craft : itemCrafts) {
    if (craft.craftingItem) items.push_back(craft.craftingItem);
    for (const ItemAmount& required : craft.craftRequirements)
      if (required.item) items.push_back(required.item);
  }
  GameInstance::AddItems(items);
}

void WorkbenchEntity::CraftItem(INetPlayerCharacter& player, int32_t dataId) {
  auto& crafts = CacheItemCrafts();
  auto found = crafts.find(dataId);
  if (found == crafts.end()) return;
  IPlayerCharacterData* record = BaseGameNetworkManager::CharacterRecordOf(player);
  if (!record) return;
  // CanCraft fills this in when it refuses.
  GameMessage::Type code = GameMessage::Type::None;
  if (found->second->CanCraft(*record, code)) {
    found->second->CraftItem(*record);
    return;
  }
  if (IGameNetworkManager* manager = CurrentGameManager())
    manager->SendServerGameMessage(player.NetworkEntity().OwnerConnectionId(), code);
}

}  // namespace Varkendel
