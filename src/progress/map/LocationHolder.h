#pragma once

#include "data/game/LocationData.h"
#include "engine/core/Behaviour.h"
#include "progress/runtime/RuntimeEventData.h"

namespace GameAssets::Scripts::Map {

// The world map's holder of one location. The progress subsystem fills `runtimeData` and
// refreshes the icons; the locations registry only sets the record and reads the state.
class LocationHolder : public Engine::Behaviour {
 public:
  Data::LocationData* locationData = nullptr;
  Progress::RuntimeEventData* runtimeData = nullptr;

  virtual void RefreshData() {}

  int32_t BestPosition() const { return runtimeData ? runtimeData->eventBestPosition : 0; }
  bool IsUnlocked() const { return runtimeData && runtimeData->eventUnlocked; }

  template <class V>
  void Fields(V&) {}
};

}  // namespace GameAssets::Scripts::Map
