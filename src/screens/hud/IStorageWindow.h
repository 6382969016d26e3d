#pragma once

#include <cstdint>

#include "base/records/StorageId.h"
#include "kinds/hud_api/BuildingKindMarkers.h"  // the building kinds the windows tell apart

namespace Varkendel {

class BaseGameEntity;

// A storage or campfire window as the gameplay root opens it: the storage's kind, its building
// (none for player and guild storage) and its limits, then a refresh of its items.
class IStorageWindow {
 public:
  virtual ~IStorageWindow() = default;
  virtual void ShowStorage(StorageType storageType, BaseGameEntity* building, int16_t weightLimit,
                           int16_t slotLimit) = 0;
  virtual void UpdateData() = 0;
};

// A workbench's crafting window as the gameplay root opens it.
class IWorkbenchCraftWindow {
 public:
  virtual ~IWorkbenchCraftWindow() = default;
  virtual void ShowForWorkbench(BaseGameEntity* workbench) = 0;
};

}  // namespace Varkendel
