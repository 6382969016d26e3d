/*
 * Mirrors on the server whether the network manager has this storage open into a synced flag,
 * whose changes raise the open and close events.
 */
#include "entities/building/StorageEntity.h"

#include "engine/core/World.h"
#include "entities/building/IBuildingNetwork.h"

namespace Varkendel {

void StorageEntity::SetupNetElements() {
  GameBuildingEntity::SetupNetElements();
  isOpen.delivery = Engine::Delivery::ReliableOrdered;
  isOpen.mode = Engine::SyncMode::ServerToClients;
}

void StorageEntity::OnSetup() {
  GameBuildingEntity::OnSetup();
  isOpenHandle_ = isOpen.onChange.Add([this](bool isInitial, const bool& open) {
    // The initial value raises its own pair of events, so listeners can tell a starting state from
    // a real opening or closing.
    if (isInitial) (open ? onInitialOpen : onInitialClose).Invoke();
    else (open ? onOpen : onClose).Invoke();
  });
}

void StorageEntity::EntityOnDestroy() {
  GameBuildingEntity::EntityOnDestroy();
  if (isOpenHandle_) isOpen.onChange.Remove(isOpenHandle_);
  isOpenHandle_ = 0;
}

void StorageEntity::EntityUpdate() {
  GameBuildingEntity::EntityUpdate();
  if (IsBuildMode() || !IsServer()) return;
  IBuildingNetwork* network = BuildingNetwork::Of(GetWorld());
  const bool open = network && network->IsStorageEntityOpen(this);
  // Polled on each update, so the field is written only when the answer flips.
  if (open == dirtyIsOpen_) return;
  dirtyIsOpen_ = open;
  isOpen.Set(open);
}

}  // namespace Varkendel
