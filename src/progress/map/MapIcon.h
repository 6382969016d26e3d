#pragma once

#include "definitions/driving/PropertyData.h"
#include "definitions/driving/VehicleEventData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progress/runtime/RuntimeEventData.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace GameAssets::Scripts::Map {

class LocationHolder;
class MapController;

// One location's icon on one map view. Its children of fixed names are bound when it is
// created: `Icon` (picture), `Selected` (highlight, optional) and, by kind, `Lock`, `Level`,
// `Star1`..`Star3`, `Outline`, `Preview` holding `PreviewImage`.
class MapIcon : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::GameObject> selected;
  bool isActiveEvent = false;
  MapController* mapController = nullptr;
  Engine::Ref<LocationHolder> locationHolder;
  Engine::Transform* iconTransform = nullptr;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;

  template <class V>
  void Fields(V&) {}

  void ShowSelected(bool show);
  // Binds the named children; also done by the view that creates the icon, since an icon under a
  // hidden view wakes only when the view is first shown. Repeat calls change nothing.
  virtual void BindChildren();

 protected:
  void Awake() override { BindChildren(); }
};

// A station, hospital or dealer: shown locked or unlocked.
class LockableMapIcon : public MapIcon {
 public:
  Engine::Ref<Engine::Image> lockIcon;
  void SetMapItemData(bool isUnlocked);
  void BindChildren() override;
};

class FuelStationMapIcon : public LockableMapIcon {};
class ServiceStationMapIcon : public LockableMapIcon {};
class HospitalMapIcon : public LockableMapIcon {};
class VehicleSalesMapIcon : public LockableMapIcon {};

// A home: its level and whether it is owned.
class PropertyMapIcon : public MapIcon {
 public:
  Engine::Ref<Engine::Image> lockIcon;
  Engine::Ref<Engine::Text> levelText;
  void SetMapItemData(const Data::PropertyData* data, const Progress::RuntimeEventData* runtimeData);
  void BindChildren() override;
};

// A race or parking event: level, best finish, lock and, for a race, the track preview.
class VehicleEventMapIcon : public MapIcon {
 public:
  Engine::Ref<Engine::GameObject> star1;
  Engine::Ref<Engine::GameObject> star2;
  Engine::Ref<Engine::GameObject> star3;
  Engine::Ref<Engine::Image> lockIcon;
  Engine::Ref<Engine::Image> colorCodeOutline;
  Engine::Ref<Engine::Image> racePreviewImage;
  Engine::Ref<Engine::GameObject> preview;
  Engine::Ref<Engine::Text> levelText;

  void SetMapItemData(const Data::VehicleEventData* data, const Progress::RuntimeEventData* runtimeData);
  void ShowPreview(bool show);
  void BindChildren() override;

 protected:
  void OnDestroy() override;
};

// The user marker and the assistant marker, and an AI car: never selected on the big map.
class MarkerMapIcon : public MapIcon {};
class AiDriverMapIcon : public MapIcon {};

}  // namespace GameAssets::Scripts::Map
