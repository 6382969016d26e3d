#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/records/InventoryType.h"

namespace Varkendel {

// The item requests of the character this client controls, as the item windows send them. The
// running game answers through the owning player entity (`OwningItemRequests`); a world may
// register another answer as its single instance (tests write the requests down). Every call
// returns false when nothing was sent.
class IItemRequests {
 public:
  virtual ~IItemRequests() = default;

  virtual bool RequestEquipItem(int16_t nonEquipIndex) = 0;
  virtual bool RequestEquipItem(int16_t nonEquipIndex, InventoryType inventoryType, uint8_t equipSlotIndex) = 0;
  virtual bool RequestUnEquipItem(InventoryType inventoryType, int16_t index, uint8_t equipSlotIndex) = 0;
  // Uses the item by its id through the controller, as a hotkey of it would.
  virtual bool UseItem(const std::string& characterItemId) = 0;
  virtual bool DropItem(int16_t nonEquipIndex, int16_t amount) = 0;
  virtual bool SellItem(int16_t nonEquipIndex, int16_t amount) = 0;
  virtual bool SetDealingItem(int16_t nonEquipIndex, int16_t amount) = 0;
  virtual bool MoveItemToStorage(int16_t nonEquipIndex, int16_t amount, int16_t storageIndex) = 0;
  virtual bool MoveItemFromStorage(int16_t storageIndex, int16_t amount, int16_t nonEquipIndex) = 0;
  virtual bool SwapOrMergeItem(int16_t fromIndex, int16_t toIndex) = 0;
  virtual bool SwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex) = 0;
  virtual bool RefineItem(InventoryType inventoryType, int16_t index) = 0;
  virtual bool DismantleItem(int16_t nonEquipIndex, int16_t amount) = 0;
  virtual bool RepairItem(InventoryType inventoryType, int16_t index) = 0;
  virtual bool EnhanceSocketItem(InventoryType inventoryType, int16_t index, int32_t enhancerId) = 0;
  // Every worn item and both hands of the current weapon set.
  virtual bool RepairEquipItems() = 0;
  // One request for every listed stack of the carried items, each whole.
  virtual bool SellItems(const std::vector<int16_t>& nonEquipIndexes) = 0;
  virtual bool DismantleItems(const std::vector<int16_t>& nonEquipIndexes) = 0;
  virtual bool SwitchEquipWeaponSet(uint8_t equipWeaponSet) = 0;
  virtual bool PickupItem(uint32_t objectId) = 0;
  virtual bool PickupNearbyItems() = 0;
  virtual bool UnAssignHotkey(const std::string& hotkeyId) = 0;

  // The world's registered answer, else the owning player entity's.
  static IItemRequests& Owning();
};

// Uses an item of the owning character as its hotkey would (the player controller answers).
class IItemHotkeyUser {
 public:
  virtual ~IItemHotkeyUser() = default;
  virtual void UseItemHotkey(const std::string& characterItemId) = 0;
};

}  // namespace Varkendel
