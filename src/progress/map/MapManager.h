#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/WorldPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "progress/map/EventDetailedInfo.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/MapController.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Map {

class IMapServices;
class MapIcon;

// The owner of both map views (the minimap and the big map), of the big map's zoom, pan,
// selection and info panel, of the user marker and the navigation-assistant marker, and of fast
// travel. One per process, kept across scene loads (the big map also opens from the main menu);
// a later instance destroys its own object. After every frame it runs the navigation assistant
// and, while the big map is open, its zoom, pan and selection. Children bound by name when unset:
// `MiniMap` (the minimap's root and view), `Locations` (the holders' parent), `BigMap/Window`
// (the big map's window, shown while it is open) and below that window `View` (the big map's
// view), `Info` (the panel), `ZoomSlider`, `TotalScore` and `ClubScore` each with `Bar` (image)
// and `Text`, and `ClubIcon`.
class MapManager : public Engine::Behaviour {
 public:
  static constexpr float MinZoomPossible = 0.1f;
  static constexpr float MaxZoomPossible = 0.8f;
  static constexpr float ZoomStepFactor = 0.01f;
  static constexpr float FocusTimer = 1.25f;
  static constexpr float AssistantPeriod = 3.0f;

  static MapManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<MapManager>() : nullptr;
  }

  Engine::Ref<MapController> mainMapController;
  // The big map's root, shown while the big map is open.
  Engine::Ref<Engine::GameObject> bigMapObj;
  Engine::Ref<MapController> miniMapController;
  Engine::Ref<EventDetailedInfo> eventDetailedInfo;
  Engine::Ref<Engine::GameObject> miniMapObj;
  Engine::Ref<Engine::Slider> zoomSlider;
  Engine::Ref<Engine::Transform> locationsHolder;
  Engine::Ref<Engine::Image> totalRacingScoreBar;
  Engine::Ref<Engine::Text> totalRacingScoreText;
  Engine::Ref<Engine::Image> clubIcon;
  Engine::Ref<Engine::Image> clubRacingScoreBar;
  Engine::Ref<Engine::Text> clubRacingScoreText;
  float fastTravelDistance = 0;
  float fastTravelFuelCost = 0;
  float bigMapZoomFactor = 1;
  bool bigMapIsActive = false;
  bool miniMapIsActive = false;
  Data::WorldPosition savedPosition;
  MapIcon* closestIcon = nullptr;
  MapIcon* selectedIcon = nullptr;
  Engine::Ref<LocationHolder> assistantMarkerHolder;
  Engine::Ref<LocationHolder> markerHolder;
  Engine::Ref<LocationHolder> selectedHolder;

  template <class V>
  void Fields(V&) {}

  void ToggleBigMap();
  void OpenBigMap();
  void CloseBigMap();
  void OpenMiniMap();
  void CloseMiniMap();
  void SetActiveRacingEvent(bool active, int32_t entityIndex);
  void FocusOnPlayer();
  void FocusOnVehicle();
  void FocusOnHouse();
  void FocusOnMarker();
  void PlaceMarker();
  void RemoveMarker();
  void OnZoomSliderValueChanged(float value);
  void ResetAll();
  void ResetAllExceptSelected();
  MapIcon* CreateMiniMapIcon(LocationHolder& holder);
  MapIcon* CreateMainMapIcon(LocationHolder& holder);

  // The navigation assistant and fast travel.
  void ProcessNavigationAssistant(float unscaledDeltaTime);
  void SetClosestFuelStation();
  void SetClosestServiceStation();
  void SetClosestHospital();
  void SetClosestHouse();
  void SetClosestRace();
  void RemoveAssistantMarker();
  void SetFastTravel();
  void FastTravel();
  // The fuel text of a fast-travel price: by fuel type and unit system ("3.0 L", "0.8 Gal",
  // "3.0 kWh"); empty for an unknown combination.
  static std::string FastTravelCostText(float cost, int32_t fuelType, int32_t measurement);

  // The after-frame work: the assistant, then the big map's zoom, pan and selection.
  void AfterFrame(float unscaledDeltaTime);
  // An icon going away is no longer the closest or the selected one.
  void ForgetIcon(const MapIcon* icon);

  float AssistantTimer() const { return _timer; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateZoomAndPan(IMapServices* services, float unscaledDeltaTime);
  void UpdateSelection(IMapServices* services);
  void ShowRacingScore(IMapServices* services);
  void SetAssistantTarget(LocationHolder* location);
  Engine::Vector3 AssistantOrigin();
  Engine::Routine FocusOnPlayerRoutine();
  Engine::Routine FocusOnVehicleRoutine();
  Engine::Routine FocusOnHouseRoutine();
  Engine::Routine FocusOnMarkerRoutine();

  float _bigMapCameraPositionX = 0;
  float _bigMapCameraPositionY = 0;
  float _bigMapCameraPositionSmoothedX = 0;
  float _bigMapCameraPositionSmoothedY = 0;
  bool _moveCamera = false;
  float _previousZoom = 0;
  Engine::Vector3 _desiredPosition;
  Engine::Vector3 _location;
  Engine::Ref<LocationHolder> _closest;
  float _timer = 0;
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Map
