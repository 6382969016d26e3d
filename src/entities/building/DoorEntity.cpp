/*
 * Syncs a door's open flag from the server and turns each change into an event, with separate
 * events for the initial value.
 */
#include "entities/building/DoorEntity.h"

namespace Varkendel {

void DoorEntity::SetupNetElements() {
  GameBuildingEntity::SetupNetElements();
  isOpen.delivery = Engine::Delivery::ReliableOrdered;
  isOpen.mode = Engine::SyncMode::ServerToClients;
}

void DoorEntity::OnSetup() {
  GameBuildingEntity::OnSetup();
  isOpenHandle_ = isOpen.onChange.Add([this](bool isInitial, const bool& open) {
    if (isInitial) (open ? onInitialOpen : onInitialClose).Invoke();
    else (open ? onOpen : onClose).Invoke();
  });
}

void DoorEntity::EntityOnDestroy() {
  GameBuildingEntity::EntityOnDestroy();
  // The listener captures this object, so it must not outlive it.
  if (isOpenHandle_) isOpen.onChange.Remove(isOpenHandle_);
  isOpenHandle_ = 0;
}

}  // namespace Varkendel
