#pragma once

#include "definitions/core/GameInstanceTypes.h"
#include "entities/building/GameBuildingEntity.h"
#include "kinds/hud_api/BuildingKindMarkers.h"

namespace Varkendel {

// A building piece whose items live in a building storage of the network manager: its limits,
// whether it can be locked and whether anyone may use it; its synced in-use flag tells every
// peer whether some character has it open.
class StorageEntity : public GameBuildingEntity, public IStorageEntity, public IStorageBuilding {
 public:
  Storage storage;
  bool lockable = false;
  bool canUseByEveryone = false;

  template <class V>
  void Fields(V& v) {
    GameBuildingEntity::Fields(v);
    v("storage", storage);
    v("lockable", lockable);
    v("canUseByEveryone", canUseByEveryone);
  }

  EntityEvent<> onInitialOpen, onInitialClose, onOpen, onClose;

  // ---- IStorageEntity ----
  Storage StorageLimits() const override { return storage; }
  bool CanUseByEveryone() const override { return canUseByEveryone; }

  bool Activatable() const override { return true; }
  bool Lockable() const override { return lockable; }
  bool IsOpen() const { return isOpen.Value(); }

 protected:
  void SetupNetElements() override;
  void OnSetup() override;
  void EntityOnDestroy() override;
  void EntityUpdate() override;

  Engine::SyncField<bool> isOpen{this};

 private:
  bool dirtyIsOpen_ = false;
  uint64_t isOpenHandle_ = 0;
};

}  // namespace Varkendel
