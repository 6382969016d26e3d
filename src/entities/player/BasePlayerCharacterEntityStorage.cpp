// The player's storage and bank requests: opening the player's, the guild's or a storage
// building's storage, moving items in, out and within it, and moving gold to and from the bank.
#include <string>

#include "engine/core/World.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/IBuildingNetwork.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/damageable/DamageableEntityExtension.h"

namespace Varkendel {

namespace {
// With a count of 3, indexes 0 to 2 pass while -1 and 3 are refused; an empty list refuses
// everything.
bool InRange(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }
}  // namespace

bool BasePlayerCharacterEntity::CallServerOpenStorage(uint32_t objectId, const std::string& password) {
  return Call("ServerOpenStorage", objectId, password);
}
bool BasePlayerCharacterEntity::CallServerCloseStorage() { return Call("ServerCloseStorage"); }
bool BasePlayerCharacterEntity::CallServerMoveItemToStorage(int16_t nonEquipIndex, int16_t amount,
                                                            int16_t storageItemIndex) {
  return Call("ServerMoveItemToStorage", nonEquipIndex, amount, storageItemIndex);
}
bool BasePlayerCharacterEntity::CallServerMoveItemFromStorage(int16_t storageItemIndex, int16_t amount,
                                                              int16_t nonEquipIndex) {
  return Call("ServerMoveItemFromStorage", storageItemIndex, amount, nonEquipIndex);
}
bool BasePlayerCharacterEntity::CallServerSwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex) {
  return Call("ServerSwapOrMergeStorageItem", fromIndex, toIndex);
}
bool BasePlayerCharacterEntity::CallServerDepositGold(int32_t amount) { return Call("ServerDepositGold", amount); }
bool BasePlayerCharacterEntity::CallServerWithdrawGold(int32_t amount) { return Call("ServerWithdrawGold", amount); }
// Sent as the last step of OpenStorage, so the owner is told only about a storage that the server
// has already made current.
bool BasePlayerCharacterEntity::CallOwnerShowStorage(StorageType type, uint32_t objectId, int16_t weightLimit,
                                                     int16_t slotLimit) {
  return Call("TargetShowStorage", type, objectId, weightLimit, slotLimit);
}

// Passes the server's answer on to whoever listens to the event; no storage state is changed here.
void BasePlayerCharacterEntity::TargetShowStorage(StorageType type, uint32_t objectId, int16_t weightLimit,
                                                  int16_t slotLimit) {
  onShowStorage.Invoke(type, objectId, weightLimit, slotLimit);
}

// Resolves the storage id for the type, checks access, then switches the player over from the old
// storage. The target decides the storage only for buildings; for the other types it merely
// supplies the object id sent to the owner.
void BasePlayerCharacterEntity::OpenStorage(StorageType type, BaseGameEntity* target) {
  if (!IsServer() || type == StorageType::None) return;
  StorageId storageId;
  switch (type) {
    case StorageType::Building: {
      // The cast also gives null for a null target, so a building storage without a building ends
      // here without a message.
      auto* building = dynamic_cast<GameBuildingEntity*>(target);
      if (!building) return;
      storageId = StorageId(type, building->Id());
      break;
    }
    case StorageType::Guild:
      // A guild id of 0 or below counts as having no guild, so there is no storage to name.
      if (GuildId() <= 0) return;
      storageId = StorageId(type, std::to_string(GuildId()));
      break;
    case StorageType::Player: storageId = StorageId(type, UserId()); break;
    case StorageType::None: return;
  }
  IBuildingNetwork* network = BuildingNetwork::Of(GetWorld());
  if (!network) return;
  // Checked before anything is closed: a refused player keeps the storage that was open.
  if (!network->CanAccessStorage(*this, storageId)) {
    SendServerGameMessage(GameMessage::Type::CannotAccessStorage);
    return;
  }
  const Storage limits = network->GetStorage(storageId);
  const StorageId open = CurrentStorageId();
  // Asking for the storage that is already current does nothing, so it is neither closed and
  // reopened nor shown again.
  if (open.storageType == storageId.storageType && open.storageOwnerId == storageId.storageOwnerId) return;
  // Neither network call is given an id, only the player, so the order matters: CloseStorage runs
  // while the player still carries the old id, and OpenStorage runs once the new one is set.
  network->CloseStorage(*this);
  SetCurrentStorageId(storageId);
  network->OpenStorage(*this);
  // Storages opened without a target entity are reported with object id 0.
  CallOwnerShowStorage(type, target ? target->ObjectId() : 0, limits.weightLimit, limits.slotLimit);
}

void BasePlayerCharacterEntity::ServerCloseStorage() {
  // The id is reset after the close call for the same reason as in OpenStorage: the player must
  // still carry it when the network closes the storage. The reset happens even where the world has
  // no building network.
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld())) network->CloseStorage(*this);
  SetCurrentStorageId(StorageId::Empty);
}

void BasePlayerCharacterEntity::ServerMoveItemToStorage(int16_t nonEquipIndex, int16_t amount,
                                                        int16_t storageItemIndex) {
  // The index comes from the client, so it is tested before the list is read. Dead players cannot
  // move items.
  if (DamageableEntityExtension::IsDead(*this) || !InRange(nonEquipIndex, NonEquipItems().Count())) return;
  const CharacterItemPtr& item = NonEquipItems()[nonEquipIndex];
  // Empty slots are refused, and the amount must lie within the stack: for a stack of 5, amounts 1
  // to 5 pass and 0 or 6 do not.
  if (!item || amount < 1 || amount > item->amount) return;
  // The storage is the one recorded on the player when it was opened; the request itself cannot
  // name another.
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld()))
    network->MoveItemToStorage(*this, CurrentStorageId(), nonEquipIndex, amount, storageItemIndex);
}

void BasePlayerCharacterEntity::ServerMoveItemFromStorage(int16_t storageItemIndex, int16_t amount,
                                                          int16_t nonEquipIndex) {
  // Mirrors the move into storage, with the index and amount held against the open storage's items
  // instead of the inventory.
  if (DamageableEntityExtension::IsDead(*this) || !InRange(storageItemIndex, StorageItems().size())) return;
  const CharacterItemPtr& item = StorageItems()[storageItemIndex];
  if (!item || amount < 1 || amount > item->amount) return;
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld()))
    network->MoveItemFromStorage(*this, CurrentStorageId(), storageItemIndex, amount, nonEquipIndex);
}

void BasePlayerCharacterEntity::ServerSwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex) {
  // Both slots lie in the same storage list, so both are tested against its size. Whether the two
  // are swapped or merged is left to the network.
  if (DamageableEntityExtension::IsDead(*this) || !InRange(fromIndex, StorageItems().size()) ||
      !InRange(toIndex, StorageItems().size()))
    return;
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld()))
    network->SwapOrMergeStorageItem(*this, CurrentStorageId(), fromIndex, toIndex);
}

// The network manager refuses an amount below 1 itself, with its log line.
void BasePlayerCharacterEntity::ServerDepositGold(int32_t amount) {
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld())) network->DepositGold(*this, amount);
}

// Like the deposit, it hands the amount on unchanged and does nothing where the world has no
// building network.
void BasePlayerCharacterEntity::ServerWithdrawGold(int32_t amount) {
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld())) network->WithdrawGold(*this, amount);
}

}  // namespace Varkendel
