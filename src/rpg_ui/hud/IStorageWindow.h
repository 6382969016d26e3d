#pragma once

#include <cstdint>

#include "data/base/StorageId.h"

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

// Marks the building kind that is a campfire (also a storage): its storage opens the campfire
// window.
class ICampFireBuilding {
 public:
  virtual ~ICampFireBuilding() = default;
};

// Marks the building kind that is a storage.
class IStorageBuilding {
 public:
  virtual ~IStorageBuilding() = default;
};

// Marks the door and workbench building kinds, whose selection opens their own panels.
class IDoorBuilding {
 public:
  virtual ~IDoorBuilding() = default;
};
class IWorkbenchBuilding {
 public:
  virtual ~IWorkbenchBuilding() = default;
};

// A workbench's crafting window as the gameplay root opens it.
class IWorkbenchCraftWindow {
 public:
  virtual ~IWorkbenchCraftWindow() = default;
  virtual void ShowForWorkbench(BaseGameEntity* workbench) = 0;
};

}  // namespace Varkendel
