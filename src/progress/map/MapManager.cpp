/*
 * Runs the big map and the minimap as one lasting object: opening and closing them, zooming,
 * panning, placing the marker and selecting the icon nearest the centre. While the big map is
 * open, each late update settles zoom and focus first and then picks the nearest icon from them,
 * so selection follows the view and not a click. A new selection raises and highlights its icon,
 * fills the details panel and clears the others. The game side is reached through IMapServices,
 * which may be absent; the maps then still open and close, without input, sound or scores. Both
 * views create icons through this class, and it drops its own pointers to an icon when a view
 * removes it.
 */
#include "progress/map/MapManager.h"

#include <cmath>
#include <string>

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "engine/core/FirstInstance.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/map/IMapServices.h"
#include "progress/map/MapBinding.h"
#include "progress/map/MapIcon.h"
#include "progress/map/ScreenMarker.h"

namespace GameAssets::Scripts::Map {

namespace {

// Map units the pan target moves for one unit of view delta.
constexpr float kPanSpeed = 100;
// The pan target is held within this distance of the map's origin on both axes.
constexpr float kPanLimit = 5000;

// Null when the icon, its holder or the holder's record is missing, so callers need only one
// check.
const Data::LocationData* RecordOf(const MapIcon* icon) {
  const LocationHolder* holder = icon ? icon->locationHolder.Get() : nullptr;
  return holder ? holder->locationData : nullptr;
}

// Whether two icons show the same location: the same record index, or the same icon when a
// holder carries no record.
bool SameLocation(const MapIcon* a, const MapIcon* b) {
  const Data::LocationData* ra = RecordOf(a);
  const Data::LocationData* rb = RecordOf(b);
  if (ra && rb) return ra->entityIndex == rb->entityIndex;
  return a == b;
}

bool IsMarkerOrAi(const MapIcon* icon) {
  return dynamic_cast<const MarkerMapIcon*>(icon) || dynamic_cast<const AiDriverMapIcon*>(icon);
}

void HideHighlightAndPreview(MapIcon* icon) {
  // An event marked active keeps its preview on the map even when its highlight goes.
  icon->ShowSelected(false);
  if (auto* event = dynamic_cast<VehicleEventMapIcon*>(icon); event && !event->isActiveEvent)
    if (Engine::GameObject* preview = event->preview.Get()) preview->SetActive(false);
}

void ShowScore(const MapRacingScore& score, Engine::Text* text, Engine::Image* bar) {
  if (text) text->SetText(std::to_string(score.current) + " / " + std::to_string(score.maximum));
  // No counted race yet (a maximum of 0): an empty bar.
  if (bar) bar->SetFillAmount(score.maximum > 0 ? static_cast<float>(score.current) / score.maximum : 0.0f);
}

}  // namespace

void MapManager::Awake() {
  Engine::World& world = GetWorld();
  // A later duplicate stops here, before it registers or binds anything, and its registered_ flag
  // stays as it was.
  if (!Engine::KeepFirstInstance(*this)) return;
  registered_ = world.RegisterSingle(this);
  // Only a root object is kept across scene loads here; under a parent, its lifetime follows that
  // parent.
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());

  Engine::GameObject& root = GetGameObject();
  MapBinding::Bind(miniMapObj, root, "MiniMap");
  MapBinding::Bind(miniMapController, root, "MiniMap");
  MapBinding::Bind(bigMapObj, root, "BigMap/Window");
  MapBinding::Bind(mainMapController, root, "BigMap/Window/View");
  MapBinding::Bind(eventDetailedInfo, root, "BigMap/Window/Info");
  MapBinding::Bind(zoomSlider, root, "BigMap/Window/ZoomSlider");
  MapBinding::Bind(totalRacingScoreBar, root, "BigMap/Window/TotalScore/Bar");
  MapBinding::Bind(totalRacingScoreText, root, "BigMap/Window/TotalScore/Text");
  MapBinding::Bind(clubIcon, root, "BigMap/Window/ClubIcon");
  MapBinding::Bind(clubRacingScoreBar, root, "BigMap/Window/ClubScore/Bar");
  MapBinding::Bind(clubRacingScoreText, root, "BigMap/Window/ClubScore/Text");
  if (!locationsHolder)
    if (Engine::GameObject* locations = MapBinding::Find(root, "Locations"))
      locationsHolder = &locations->GetTransform();

  if (Engine::GameObject* big = bigMapObj.Get()) big->SetActive(false);
  if (IMapServices* services = IMapServices::Instance()) services->ShowBigMapScreen(false);
  CloseMiniMap();
  bigMapZoomFactor = mainMapController ? mainMapController->defaultScale : 1.0f;
  // Matching the two zoom values keeps the first open frame from looking like a zoom change, which
  // would hold back panning.
  _previousZoom = bigMapZoomFactor;
  if (Engine::Slider* slider = zoomSlider.Get()) {
    slider->SetMinValue(MinZoomPossible);
    slider->SetMaxValue(MaxZoomPossible);
    slider->SetValueWithoutNotify(bigMapZoomFactor);
    // The handler is added last, so setting the range and first value above does not reach it.
    slider->onValueChanged.Add([this](float value) { OnZoomSliderValueChanged(value); });
  }
}

void MapManager::OnDestroy() {
  // Only the instance that registered may unregister, so a destroyed duplicate does not remove the
  // one in use.
  if (registered_) GetWorld().UnregisterSingle(this);
}

// Unscaled time lets the map keep easing while game time is stopped.
void MapManager::LateUpdate() { AfterFrame(Engine::Time::UnscaledDeltaTime()); }

void MapManager::ToggleBigMap() {
  const IMapServices* services = IMapServices::Instance();
  // A pause blocks opening only; a map that is already open can still be closed.
  if (services && services->TimePaused() && !bigMapIsActive) return;
  if (bigMapIsActive) CloseBigMap();
  else OpenBigMap();
}

void MapManager::OpenBigMap() {
  IMapServices* services = IMapServices::Instance();
  ResetAll();
  // The position is saved before focusing, because the views fall back to it when there is no
  // character or car pose.
  if (services) savedPosition = services->CurrentCharacterSpawnPoint();
  if (services) services->FadeOut();
  bigMapIsActive = true;
  if (services) services->PlaySound(MapSound::Click);
  // The minimap gives way only during game play, and CloseBigMap brings it back under the same
  // condition.
  if (services && services->InGamePlay()) CloseMiniMap();
  if (Engine::GameObject* big = bigMapObj.Get()) big->SetActive(true);
  if (services) services->ShowBigMapScreen(true);
  FocusOnPlayer();
  if (!services) return;
  services->ClearNotifications();
  services->CalculateProgress();
  ShowRacingScore(services);
}

void MapManager::ShowRacingScore(IMapServices* services) {
  ShowScore(services->TotalRacingScore(), totalRacingScoreText.Get(), totalRacingScoreBar.Get());
  const Data::VehicleData* car = services->CurrentVehicleData();
  // Without a current car the club's icon, bar and text keep what they last showed, while the
  // total is already updated.
  if (!car) return;
  if (const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance(); refs && clubIcon)
    clubIcon->sprite = refs->RacingClubIcon(car->racingClubType).key;
  ShowScore(services->ClubRacingScore(car->racingClubType), clubRacingScoreText.Get(), clubRacingScoreBar.Get());
}

void MapManager::CloseBigMap() {
  IMapServices* services = IMapServices::Instance();
  ResetAll();
  if (services) services->FadeOut();
  bigMapIsActive = false;
  if (services) services->PlaySound(MapSound::Click);
  if (services && services->InGamePlay()) OpenMiniMap();
  if (Engine::GameObject* big = bigMapObj.Get()) big->SetActive(false);
  if (services) services->ShowBigMapScreen(false);
}

void MapManager::OpenMiniMap() {
  if (miniMapIsActive) return;
  miniMapIsActive = true;
  if (Engine::GameObject* go = miniMapObj.Get()) go->SetActive(true);
}

void MapManager::CloseMiniMap() {
  if (!miniMapIsActive) return;
  miniMapIsActive = false;
  if (Engine::GameObject* go = miniMapObj.Get()) go->SetActive(false);
}

void MapManager::SetActiveRacingEvent(bool active, int32_t entityIndex) {
  // Each view has its own icon for the event, so both must be told.
  if (MapController* view = mainMapController.Get()) view->SetActiveEvent(active, entityIndex);
  if (MapController* view = miniMapController.Get()) view->SetActiveEvent(active, entityIndex);
}

void MapManager::PlaceMarker() {
  IMapServices* services = IMapServices::Instance();
  if (services) services->PlaySound(MapSound::Success);
  LocationHolder* target = selectedIcon ? selectedIcon->locationHolder.Get() : nullptr;
  LocationHolder* marker = markerHolder.Get();
  // Without a selection the marker stays where it was, though the sound still plays and the focus
  // call below still runs.
  if (target && marker) {
    // The marker's holder is moved to the target's position; the target itself is not changed.
    marker->GetGameObject().SetActive(true);
    marker->SetWorldCoordinates(target->GetWorldCoordinates());
    if (MapIcon* icon = marker->mainMapIcon.Get()) icon->GetTransform().SetAsLastSibling();
    if (ScreenMarker* screen = ScreenMarker::Instance()) screen->SetScreenMarker(true, target);
  }
  FocusOnMarker();
}

void MapManager::RemoveMarker() {
  if (LocationHolder* marker = markerHolder.Get()) marker->GetGameObject().SetActive(false);
  if (ScreenMarker* screen = ScreenMarker::Instance()) screen->SetScreenMarker(false, nullptr);
}

void MapManager::OnZoomSliderValueChanged(float value) {
  // Only the value is stored; UpdateZoomAndPan applies it to the view on the next frame the big
  // map is open.
  bigMapZoomFactor = Engine::Mathf::Clamp(value, MinZoomPossible, MaxZoomPossible);
}

void MapManager::ResetAll() {
  if (MapController* view = mainMapController.Get())
    for (MapIcon* icon : view->mapIcons) HideHighlightAndPreview(icon);
  if (EventDetailedInfo* info = eventDetailedInfo.Get()) info->ResetAllDataBlocks();
  if (IMapServices* services = IMapServices::Instance()) services->SelectBigMapFirstButton();
  // With no selection left, the next UpdateSelection treats any nearest icon as new and fills the
  // panel again.
  selectedIcon = nullptr;
}

void MapManager::ResetAllExceptSelected() {
  if (!selectedIcon) return;
  MapController* view = mainMapController.Get();
  if (!view) return;
  for (MapIcon* icon : view->mapIcons) {
    // The marker and AI icons are passed over, as the nearest-icon search never selects them and
    // so they gain no highlight from it.
    if (IsMarkerOrAi(icon) || SameLocation(icon, selectedIcon)) continue;
    HideHighlightAndPreview(icon);
  }
}

MapIcon* MapManager::CreateMiniMapIcon(LocationHolder& holder) {
  MapController* view = miniMapController.Get();
  return view ? view->CreateMapItem(holder) : nullptr;
}

MapIcon* MapManager::CreateMainMapIcon(LocationHolder& holder) {
  MapController* view = mainMapController.Get();
  return view ? view->CreateMapItem(holder) : nullptr;
}

void MapManager::ForgetIcon(const MapIcon* icon) {
  // These are plain pointers that would dangle once the icon is destroyed, and the next frame
  // reads them.
  if (closestIcon == icon) closestIcon = nullptr;
  if (selectedIcon == icon) selectedIcon = nullptr;
}

void MapManager::AfterFrame(float unscaledDeltaTime) {
  // The assistant runs even with the big map closed; zoom, pan and selection need it open.
  ProcessNavigationAssistant(unscaledDeltaTime);
  if (!bigMapIsActive) return;
  IMapServices* services = IMapServices::Instance();
  // Zoom and pan must come before selection, since the nearest-icon search uses the scale and
  // focus they set.
  UpdateZoomAndPan(services, unscaledDeltaTime);
  UpdateSelection(services);
}

void MapManager::UpdateZoomAndPan(IMapServices* services, float unscaledDeltaTime) {
  MapController* view = mainMapController.Get();
  if (services) {
    if (services->ZoomInHeld()) bigMapZoomFactor -= ZoomStepFactor;
    if (services->ZoomOutHeld()) bigMapZoomFactor += ZoomStepFactor;
    bigMapZoomFactor -= services->ScrollDelta().y;
  }
  bigMapZoomFactor = Engine::Mathf::Clamp(bigMapZoomFactor, MinZoomPossible, MaxZoomPossible);
  if (Engine::Slider* slider = zoomSlider.Get()) slider->SetValueWithoutNotify(bigMapZoomFactor);
  // The scale has to be set before FocusMap below, which multiplies the focus by it.
  if (view) view->SetMapScale(bigMapZoomFactor);

  const MapControllerKind kind = services ? services->ControllerKind() : MapControllerKind::Touch;
  // A mouse pans only while its left button is held; other controllers pan whenever they report a
  // delta.
  _moveCamera = kind != MapControllerKind::Mouse || (services && services->LeftMouseHeld());
  // Panning waits until the zoom has settled, so a frame that changes the zoom leaves the pan
  // target alone.
  if (_moveCamera && std::fabs(_previousZoom - bigMapZoomFactor) < 0.001f) {
    const Engine::Vector3 focus = view ? view->mapFocusPosition : Engine::Vector3();
    const Engine::Vector2 delta = services ? services->ViewDelta() : Engine::Vector2();
    const float ySpeed = kind == MapControllerKind::Gamepad ? -kPanSpeed : kPanSpeed;
    // The target starts from the current focus, not from the last target, so pan steps do not pile
    // up ahead of the view. With focus x 0 and delta x 0.5 the target is -50, and a zero delta on
    // a gamepad or touch stops the glide at once.
    _bigMapCameraPositionX = Engine::Mathf::Clamp(focus.x - kPanSpeed * delta.x, -kPanLimit, kPanLimit);
    _bigMapCameraPositionY = Engine::Mathf::Clamp(focus.y + ySpeed * delta.y, -kPanLimit, kPanLimit);
  }
  // The view covers this share of the remaining way per frame, less at a higher zoom: 0.01 s at
  // zoom 0.5 gives 0.04, so a target 50 away moves it by 2. The clamp prevents overshoot on a long
  // frame, and the division relies on MinZoomPossible being above zero.
  const float t = Engine::Mathf::Clamp(unscaledDeltaTime * 2 / bigMapZoomFactor, 0.0f, 1.0f);
  _bigMapCameraPositionSmoothedX += (_bigMapCameraPositionX - _bigMapCameraPositionSmoothedX) * t;
  _bigMapCameraPositionSmoothedY += (_bigMapCameraPositionY - _bigMapCameraPositionSmoothedY) * t;
  _desiredPosition = Engine::Vector3(_bigMapCameraPositionSmoothedX, _bigMapCameraPositionSmoothedY, 0);
  if (view) view->FocusMap(_desiredPosition);
  _previousZoom = bigMapZoomFactor;
}

void MapManager::UpdateSelection(IMapServices* services) {
  MapController* view = mainMapController.Get();
  closestIcon = view ? view->GetClosestMapIcon() : nullptr;
  if (!closestIcon) {
    // This runs every frame with no icon in range, so the panel and highlights stay cleared.
    ResetAll();
    return;
  }
  // Staying on the same location ends here; otherwise the panel would refill and the sound repeat
  // every frame.
  if (selectedIcon && SameLocation(selectedIcon, closestIcon)) return;
  selectedIcon = closestIcon;
  selectedIcon->GetTransform().SetAsLastSibling();
  selectedIcon->ShowSelected(true);
  LocationHolder* holder = selectedIcon->locationHolder.Get();
  const Data::LocationData* data = holder ? holder->locationData : nullptr;
  EventDetailedInfo* info = eventDetailedInfo.Get();
  // The panel plays the open-window sound when it fills; a selection it does not describe gets
  // the sound here, so every new selection sounds once.
  bool filled = false;
  if (holder && data && info) {
    filled = true;
    // The icon's class and the record's class must both match before the panel is filled; a
    // mismatched pair falls back to the plain sound below.
    if (auto* event = dynamic_cast<VehicleEventMapIcon*>(selectedIcon)) {
      // Only races have a track picture to show; a parking event fills the panel without one.
      if (dynamic_cast<const Data::RaceData*>(data)) event->ShowPreview(true);
      if (dynamic_cast<const Data::VehicleEventData*>(data)) info->SetVehicleEventData(*holder);
      else filled = false;
    } else if (dynamic_cast<VehicleSalesMapIcon*>(selectedIcon) && dynamic_cast<const Data::VehicleSalesData*>(data)) {
      info->SetVehicleSalesData(*holder);
    } else if (dynamic_cast<FuelStationMapIcon*>(selectedIcon) && dynamic_cast<const Data::FuelStationData*>(data)) {
      info->SetFuelStationData(*holder);
    } else if (dynamic_cast<ServiceStationMapIcon*>(selectedIcon) &&
               dynamic_cast<const Data::ServiceStationData*>(data)) {
      info->SetServiceStationData(*holder);
    } else if (dynamic_cast<HospitalMapIcon*>(selectedIcon) && dynamic_cast<const Data::HospitalData*>(data)) {
      info->SetHospitalData(*holder);
    } else if (dynamic_cast<PropertyMapIcon*>(selectedIcon) && dynamic_cast<const Data::PropertyData*>(data)) {
      info->SetPropertyData(*holder);
    } else {
      filled = false;
    }
  }
  if (!filled && services) services->PlaySound(MapSound::OpenWindow);
  SetFastTravel();
  // This clears the previous selection's highlight and preview, so it must run after selectedIcon
  // has been changed.
  ResetAllExceptSelected();
}

}  // namespace GameAssets::Scripts::Map
