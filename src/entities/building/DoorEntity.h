#pragma once

#include "entities/building/GameBuildingEntity.h"
#include "kinds/hud_api/BuildingKindMarkers.h"

namespace Varkendel {

// A building piece that opens and closes; the server sets the synced flag on the player's
// requests and every peer raises the open or close events when it arrives.
class DoorEntity : public GameBuildingEntity, public IDoorBuilding {
 public:
  bool lockable = false;

  template <class V>
  void Fields(V& v) {
    GameBuildingEntity::Fields(v);
    v("lockable", lockable);
  }

  EntityEvent<> onInitialOpen, onInitialClose, onOpen, onClose;

  bool Activatable() const override { return true; }
  bool Lockable() const override { return lockable; }
  bool IsOpen() const { return isOpen.Value(); }
  void SetIsOpen(bool value) { isOpen.Set(value); }

 protected:
  void SetupNetElements() override;
  void OnSetup() override;
  void EntityOnDestroy() override;

  Engine::SyncField<bool> isOpen{this};

 private:
  uint64_t isOpenHandle_ = 0;
};

}  // namespace Varkendel
