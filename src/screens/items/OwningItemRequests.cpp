/*
 * Passes the item windows' requests on to the owning player's entity and answers whether one was
 * made. Callers get the request object from Owning, which prefers one registered in the current
 * world. Nearly all methods take the same path: Entity finds the live character, then the matching
 * entity method is called with the arguments unchanged. Without a character the answer is false
 * and nothing is sent; otherwise it is the entity's own answer.
 */
#include "screens/items/OwningItemRequests.h"

#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

// Callers should ask again for each request instead of keeping the reference, because the answer
// depends on the current world and on what is registered there.
IItemRequests& IItemRequests::Owning() {
  // Created on first use and kept for the rest of the program, so the returned reference does not
  // depend on a world existing.
  static OwningItemRequests live;
  Engine::World* world = Engine::World::CurrentOrNull();
  // The conditional covers the case of no current world, which falls through to the shared
  // instance just like a world with nothing registered.
  if (IItemRequests* registered = world ? world->Single<IItemRequests>() : nullptr) return *registered;
  return live;
}

// Goes from controller to character and drops an entity that is already marked destroyed, so the
// callers need only a null check.
BasePlayerCharacterEntity* OwningItemRequests::Entity() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* entity = controller ? controller->OwningCharacter() : nullptr;
  return entity && !entity->IsDestroyed() ? entity : nullptr;
}

// Names no target place; the overload below is the one to use when the inventory type and slot are
// already chosen.
bool OwningItemRequests::RequestEquipItem(int16_t nonEquipIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->RequestEquipItem(nonEquipIndex);
}

bool OwningItemRequests::RequestEquipItem(int16_t nonEquipIndex, InventoryType inventoryType, uint8_t equipSlotIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->RequestEquipItem(nonEquipIndex, inventoryType, equipSlotIndex);
}

bool OwningItemRequests::RequestUnEquipItem(InventoryType inventoryType, int16_t index, uint8_t equipSlotIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->RequestUnEquipItem(inventoryType, index, equipSlotIndex);
}

// Goes to the world's registered hotkey user and takes an item id instead of an index. The entity
// is only checked for existence here and is not the receiver.
bool OwningItemRequests::UseItem(const std::string& characterItemId) {
  Engine::World* world = Engine::World::CurrentOrNull();
  IItemHotkeyUser* user = world ? world->Single<IItemHotkeyUser>() : nullptr;
  if (!user || !Entity()) return false;
  user->UseItemHotkey(characterItemId);
  // True means the id was handed over; UseItemHotkey's own outcome is not reported.
  return true;
}

bool OwningItemRequests::DropItem(int16_t nonEquipIndex, int16_t amount) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerDropItem(nonEquipIndex, amount);
}

bool OwningItemRequests::SellItem(int16_t nonEquipIndex, int16_t amount) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerSellItem(nonEquipIndex, amount);
}

bool OwningItemRequests::SetDealingItem(int16_t nonEquipIndex, int16_t amount) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerSetDealingItem(nonEquipIndex, amount);
}

// Source index first, then amount, then target index, and the reverse move below keeps that order.
// All three are int16_t, so swapped arguments would compile without a warning.
bool OwningItemRequests::MoveItemToStorage(int16_t nonEquipIndex, int16_t amount, int16_t storageIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerMoveItemToStorage(nonEquipIndex, amount, storageIndex);
}

bool OwningItemRequests::MoveItemFromStorage(int16_t storageIndex, int16_t amount, int16_t nonEquipIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerMoveItemFromStorage(storageIndex, amount, nonEquipIndex);
}

// Both indexes count in the carried items, while the storage variant below takes two storage
// indexes.
bool OwningItemRequests::SwapOrMergeItem(int16_t fromIndex, int16_t toIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerSwapOrMergeItem(fromIndex, toIndex);
}

bool OwningItemRequests::SwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerSwapOrMergeStorageItem(fromIndex, toIndex);
}

bool OwningItemRequests::RefineItem(InventoryType inventoryType, int16_t index) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerRefineItem(inventoryType, index);
}

bool OwningItemRequests::DismantleItem(int16_t nonEquipIndex, int16_t amount) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerDismantleItem(nonEquipIndex, amount);
}

bool OwningItemRequests::RepairItem(InventoryType inventoryType, int16_t index) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerRepairItem(inventoryType, index);
}

bool OwningItemRequests::EnhanceSocketItem(InventoryType inventoryType, int16_t index, int32_t enhancerId) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerEnhanceSocketItem(inventoryType, index, enhancerId);
}

bool OwningItemRequests::RepairEquipItems() {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerRepairEquipItems();
}

// An empty list is refused here with false, so a click with nothing selected sends no request.
bool OwningItemRequests::SellItems(const std::vector<int16_t>& nonEquipIndexes) {
  BasePlayerCharacterEntity* e = Entity();
  return e && !nonEquipIndexes.empty() && e->CallServerSellItems(nonEquipIndexes);
}

// Follows the same rule for an empty list as SellItems.
bool OwningItemRequests::DismantleItems(const std::vector<int16_t>& nonEquipIndexes) {
  BasePlayerCharacterEntity* e = Entity();
  return e && !nonEquipIndexes.empty() && e->CallServerDismantleItems(nonEquipIndexes);
}

bool OwningItemRequests::SwitchEquipWeaponSet(uint8_t equipWeaponSet) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerSwitchEquipWeaponSet(equipWeaponSet);
}

bool OwningItemRequests::PickupItem(uint32_t objectId) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerPickupItem(objectId);
}

bool OwningItemRequests::PickupNearbyItems() {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->CallServerPickupNearbyItems();
}

// Goes through the entity like the other requests, although it takes a hotkey id and not an item
// place.
bool OwningItemRequests::UnAssignHotkey(const std::string& hotkeyId) {
  BasePlayerCharacterEntity* e = Entity();
  return e && e->UnAssignHotkey(hotkeyId);
}

}  // namespace Varkendel
