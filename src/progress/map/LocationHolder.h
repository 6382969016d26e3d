#pragma once

#include <cstdint>

#include "definitions/driving/LocationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "progress/runtime/RuntimeEventData.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Map {

class MapIcon;

// A location of the open world on both map views (also the user marker, the assistant marker
// and an AI car's marker, without a location record): it owns one icon per view, made from
// `mapIconPrefab` when the holder is created, shows and hides them with itself and removes them
// when destroyed; it binds the location's progress record for the current profile and car and
// colours its icons by that record.
class LocationHolder : public Engine::Behaviour {
 public:
  bool dynamicPosition = false;
  bool noMiniMapIcon = false;
  bool noMainMapIcon = false;
  Engine::GameObject* mapIconPrefab = nullptr;
  Data::LocationData* locationData = nullptr;
  Progress::RuntimeEventData* runtimeData = nullptr;
  int32_t clubIndex = 0;
  Engine::Ref<MapIcon> miniMapIcon;
  Engine::Ref<MapIcon> mainMapIcon;
  Engine::Transform* cacheTransform = nullptr;

  template <class V>
  void Fields(V& v) {
    v("dynamicPosition", dynamicPosition);
    v("noMiniMapIcon", noMiniMapIcon);
    v("noMainMapIcon", noMainMapIcon);
    v("mapIconPrefab", mapIconPrefab);
  }

  void SetData(Data::LocationData* data) { locationData = data; }
  // Binds the progress record by the location's kind (events by the current car's club), then
  // recolours the icons. Without a current car: an error line and nothing else.
  virtual void RefreshData();
  void RefreshIconsState();
  void ShowMapIcons(bool show);
  void SetWorldCoordinates(const Engine::Vector3& position);
  Engine::Vector3 GetWorldCoordinates() const;

  int32_t BestPosition() const { return runtimeData ? runtimeData->eventBestPosition : 0; }
  bool IsUnlocked() const { return runtimeData && runtimeData->eventUnlocked; }

 protected:
  void Awake() override;
  void OnEnable() override { ShowMapIcons(true); }
  void OnDisable() override { ShowMapIcons(false); }
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Map
