/*
 * Declares the IItemRequests implementation that acts for the owning player. The class adds no
 * data of its own, so a single instance can serve all windows; what varies between calls is the
 * entity that the private lookup returns.
 */
#pragma once

#include "screens/items/IItemRequests.h"

namespace Varkendel {

// A forward declaration is enough, since the header only names a pointer to the entity.
class BasePlayerCharacterEntity;

// The running game's item requests: each goes to the owning player entity of the current world
// (looked up on every call, so a character destroyed meanwhile gets nothing sent).
class OwningItemRequests : public IItemRequests {
 public:
  // As with the other overrides, false covers both a missing character and a refusal by the
  // entity, so a caller cannot tell the two apart.
  bool RequestEquipItem(int16_t nonEquipIndex) override;
  bool RequestEquipItem(int16_t nonEquipIndex, InventoryType inventoryType, uint8_t equipSlotIndex) override;
  bool RequestUnEquipItem(InventoryType inventoryType, int16_t index, uint8_t equipSlotIndex) override;
  // The exception among the overrides: it needs a living character but hands the id to the world's
  // hotkey user.
  bool UseItem(const std::string& characterItemId) override;
  bool DropItem(int16_t nonEquipIndex, int16_t amount) override;
  bool SellItem(int16_t nonEquipIndex, int16_t amount) override;
  bool SetDealingItem(int16_t nonEquipIndex, int16_t amount) override;
  bool MoveItemToStorage(int16_t nonEquipIndex, int16_t amount, int16_t storageIndex) override;
  bool MoveItemFromStorage(int16_t storageIndex, int16_t amount, int16_t nonEquipIndex) override;
  bool SwapOrMergeItem(int16_t fromIndex, int16_t toIndex) override;
  bool SwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex) override;
  bool RefineItem(InventoryType inventoryType, int16_t index) override;
  bool DismantleItem(int16_t nonEquipIndex, int16_t amount) override;
  bool RepairItem(InventoryType inventoryType, int16_t index) override;
  bool EnhanceSocketItem(InventoryType inventoryType, int16_t index, int32_t enhancerId) override;
  bool RepairEquipItems() override;
  bool SellItems(const std::vector<int16_t>& nonEquipIndexes) override;
  bool DismantleItems(const std::vector<int16_t>& nonEquipIndexes) override;
  bool SwitchEquipWeaponSet(uint8_t equipWeaponSet) override;
  bool PickupItem(uint32_t objectId) override;
  bool PickupNearbyItems() override;
  bool UnAssignHotkey(const std::string& hotkeyId) override;

 private:
  // Null when there is no controller, no character or a destroyed one. Use the pointer within the
  // call and do not store it.
  static BasePlayerCharacterEntity* Entity();
};

}  // namespace Varkendel
