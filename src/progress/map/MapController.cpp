/*
 * Draws one map view by moving and scaling a single content object, under which the icons and the
 * player and car markers sit at unscaled map positions. CreateMapItem adds a holder's icon to a
 * list that then drives icon scaling, the nearest-icon search and distance hiding, until
 * RemoveMapItem takes the entry out. A frame places the two markers first, then moves the focus,
 * then updates the icons. Poses come from IMapServices, with the position saved in MapManager as
 * the fallback.
 */
#include "progress/map/MapController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "progress/map/IMapServices.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/MapBinding.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"

namespace GameAssets::Scripts::Map {

namespace {

// The pose the map shows the player at: the character, or the saved pose without one.
MapPose PlayerPose() {
  if (const IMapServices* services = IMapServices::Instance())
    if (auto pose = services->CharacterPose()) return *pose;
  MapManager* map = MapManager::Instance();
  if (!map) return {};
  return {map->savedPosition.position, map->savedPosition.rotation.eulerAngles().y};
}

// Without a car pose the car is shown at the position saved in MapManager, and without a manager
// at a default vector.
Engine::Vector3 CarPosition() {
  if (const IMapServices* services = IMapServices::Instance())
    if (auto pose = services->CarPose()) return pose->position;
  MapManager* map = MapManager::Instance();
  return map ? map->savedPosition.position : Engine::Vector3();
}

void Raise(Engine::GameObject* object) {
  if (object) object->GetTransform().SetAsLastSibling();
}

// The big map's marker of a view field (the player or the car).
Engine::GameObject* BigMapMarker(Engine::Ref<Engine::GameObject> MapController::*field) {
  MapManager* map = MapManager::Instance();
  // The marker is taken from the big view even when the minimap is the one refocusing, so only the
  // big map's drawing order changes.
  MapController* big = map ? map->mainMapController.Get() : nullptr;
  return big ? (big->*field).Get() : nullptr;
}

void RaiseMainIcon(LocationHolder* holder) {
  if (holder)
    if (MapIcon* icon = holder->mainMapIcon.Get()) Raise(&icon->GetGameObject());
}

}  // namespace

void MapController::Bind() {
  if (bound_) return;
  bound_ = true;
  MapBinding::Bind(mapBaseTransform, GetGameObject(), "Content");
  MapBinding::Bind(iconsContainer, GetGameObject(), "Content/Icons");
  MapBinding::Bind(player, GetGameObject(), "Content/Player");
  MapBinding::Bind(vehicle, GetGameObject(), "Content/Vehicle");
}

void MapController::Start() {
  // The scale is set first because the icon scale is derived from currentScale.
  SetMapScale(defaultScale);
  UpdateIconsScale();
}

void MapController::SetMapScale(float zoomFactor) {
  Bind();
  currentScale = zoomFactor;
  if (Engine::GameObject* content = mapBaseTransform.Get())
    content->GetTransform().SetLocalScale(Engine::Vector3(zoomFactor, zoomFactor, zoomFactor));
}

void MapController::UpdateIconsScale() {
  // Icons shrink as the content grows, so they do not swell with the zoom: scale 0.5 gives 1.15,
  // and scale 1 or more gives 0.5.
  iconScale = 1.8f - 1.3f * Engine::Mathf::Clamp(currentScale, 0.0f, 1.0f);
  const Engine::Vector3 scale(iconScale, iconScale, iconScale);
  for (MapIcon* icon : mapIcons) icon->GetTransform().SetLocalScale(scale);
  if (Engine::GameObject* marker = player.Get()) marker->GetTransform().SetLocalScale(scale);
}

MapIcon* MapController::CreateMapItem(LocationHolder& locationHolder) {
  Bind();
  if (!locationHolder.mapIconPrefab) return nullptr;
  Engine::GameObject* parent = iconsContainer.Get() ? iconsContainer.Get() : mapBaseTransform.Get();
  Engine::GameObject* go =
      Engine::Instantiate(*locationHolder.mapIconPrefab, parent ? &parent->GetTransform() : &GetTransform());
  auto* icon = go->GetComponent<MapIcon>();
  if (!icon) {
    Engine::DestroyImmediate(go);
    return nullptr;
  }
  // The children must be bound before the preview is moved out below, since they are looked up by
  // their path under the icon.
  icon->BindChildren();
  icon->locationHolder = &locationHolder;
  // The list holds plain pointers, so an icon has to be passed to RemoveMapItem before it is
  // destroyed.
  mapIcons.push_back(icon);
  go->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
  const Engine::Vector3 world = locationHolder.GetTransform().Position();
  // Height is dropped here: world (10, 5, 20) becomes (10, 20, 0). The icon stays at this spot
  // unless its holder has dynamicPosition, in which case PlaceFrame moves it.
  go->GetTransform().SetLocalPosition(Engine::Vector3(world.x, world.z, 0));
  icon->mapController = this;
  icon->isActiveEvent = false;
  if (auto* event = dynamic_cast<VehicleEventMapIcon*>(icon)) {
    if (Engine::GameObject* preview = event->preview.Get()) {
      // The preview becomes a sibling of the icon, keeping its world pose, so that ShowPreview can
      // raise it above the other icons.
      preview->GetTransform().SetParent(go->GetTransform().Parent(), true);
      preview->SetActive(false);
    }
  }
  icon->ShowSelected(false);
  return icon;
}

void MapController::RemoveMapItem(MapIcon* icon) {
  // Erasing invalidates iterators, so this must not be called from inside a loop over mapIcons. An
  // icon that is not in the list changes nothing here.
  mapIcons.erase(std::remove(mapIcons.begin(), mapIcons.end(), icon), mapIcons.end());
  if (_closestIcon == icon) _closestIcon = nullptr;
  if (MapManager* map = MapManager::Instance()) map->ForgetIcon(icon);
}

void MapController::SetActiveEvent(bool active, int32_t dataIndex) {
  for (MapIcon* icon : mapIcons) {
    LocationHolder* holder = icon->locationHolder.Get();
    if (!holder || !holder->locationData || holder->locationData->entityIndex != dataIndex) continue;
    // The flag also keeps the preview showing when MapManager clears highlights, until this is
    // called again with false.
    icon->isActiveEvent = active;
    if (auto* event = dynamic_cast<VehicleEventMapIcon*>(icon))
      if (Engine::GameObject* preview = event->preview.Get()) preview->SetActive(active);
  }
}

Engine::Vector3 MapController::GetMapPosition(const Engine::Vector3& world) const {
  const float s = currentScale;
  // World (100, 5, 200) at scale 0.5 gives (200, 400, 10). GetWorldPosition reverses this as long
  // as the scale is unchanged and not zero.
  return {world.x / s, world.z / s, world.y / s};
}

Engine::Vector3 MapController::GetWorldPosition(const Engine::Vector3& map) const {
  const float s = currentScale;
  return {map.x * s, map.z * s, map.y * s};
}

void MapController::FocusMap(const Engine::Vector3& position) {
  Bind();
  // The focus is stored unscaled and multiplied only for the content's position. World (100, 0,
  // 40) has focus (-100, -40, 0); at scale 2 the content moves to (-200, -80, 0), which cancels
  // the point's scaled offset (200, 80, 0) and centres it. After a scale change the view must be
  // focused again to stay centred.
  mapFocusPosition = position;
  if (Engine::GameObject* content = mapBaseTransform.Get())
    content->GetTransform().SetLocalPosition(position * currentScale);
}

void MapController::FocusMapOnPlayer() {
  FocusMap(FocusOf(PlayerPose().position));
  Raise(BigMapMarker(&MapController::player));
}

void MapController::FocusMapOnVehicle() {
  FocusMap(FocusOf(CarPosition()));
  Raise(BigMapMarker(&MapController::vehicle));
}

void MapController::FocusMapOnMarker() {
  MapManager* map = MapManager::Instance();
  LocationHolder* marker = map ? map->markerHolder.Get() : nullptr;
  if (!marker) return;
  FocusMap(FocusOf(marker->GetWorldCoordinates()));
  RaiseMainIcon(marker);
}

void MapController::FocusMapOnSelected() {
  MapManager* map = MapManager::Instance();
  LocationHolder* selected = map ? map->selectedHolder.Get() : nullptr;
  if (!selected) return;
  FocusMap(FocusOf(selected->GetWorldCoordinates()));
  RaiseMainIcon(selected);
}

MapIcon* MapController::GetClosestMapIcon() {
  // The search radius narrows as the scale grows: 610 at scale 0.25, and 220 from scale 0.5
  // upward. An icon must be strictly nearer than this, so the result can be null.
  _minDist = 1000.0f - 780.0f * Engine::Mathf::Clamp(2.0f * currentScale, 0.0f, 1.0f);
  _closestIcon = nullptr;
  for (MapIcon* icon : mapIcons) {
    // The marker and AI icons are leaf classes: their exact type is the cheap test per icon.
    const std::type_info& kind = typeid(*icon);
    if (kind == typeid(MarkerMapIcon) || kind == typeid(AiDriverMapIcon)) continue;
    // The focus is the negated map position of the centre, so this sum is the icon's offset from
    // the centre in unscaled units.
    const float distance = (icon->GetTransform().LocalPosition() + mapFocusPosition).magnitude();
    if (distance < _minDist) {
      _closestIcon = icon;
      _minDist = distance;
    }
  }
  return _closestIcon;
}

void MapController::Update() {
  Engine::GameObject* content = mapBaseTransform.Get();
  if (content && content->ActiveInHierarchy()) PlaceFrame(Engine::Time::DeltaTime());
}

void MapController::PlaceFrame(float gameDeltaTime) {
  if (Engine::GameObject* marker = player.Get()) {
    const MapPose pose = PlayerPose();
    marker->SetActive(true);
    marker->GetTransform().SetLocalPosition(LocalOf(pose.position));
    // Yaw turns about the world's vertical axis, while the marker turns in the map plane about z
    // with the opposite sign: yaw 90 becomes -90.
    marker->GetTransform().SetLocalEulerAngles(Engine::Vector3(0, 0, -pose.yaw));
  }
  if (Engine::GameObject* marker = vehicle.Get()) {
    marker->SetActive(true);
    marker->GetTransform().SetLocalPosition(LocalOf(CarPosition()));
    marker->GetTransform().SetLocalEulerAngles(Engine::Vector3());
  }
  // Only one request is served per frame, in this order: player, vehicle, marker, selected.
  if (followPlayer || forceFollowPlayer) FocusMapOnPlayer();
  else if (forceFollowVehicle) FocusMapOnVehicle();
  else if (forceFollowMarker) FocusMapOnMarker();
  else if (forceFollowSelected) FocusMapOnSelected();

  for (MapIcon* icon : mapIcons) {
    LocationHolder* holder = icon->locationHolder.Get();
    if (!holder || !holder->dynamicPosition) continue;
    const Engine::Transform& at = holder->GetTransform();
    icon->GetTransform().SetLocalPosition(LocalOf(at.Position()));
    icon->GetTransform().SetLocalEulerAngles(Engine::Vector3(0, 0, -at.EulerAngles().y));
  }
  if (mapIcons.empty()) return;
  if (updateIconsScale) UpdateIconsScale();
  if (!limitItemsViewDistance) return;
  _timer += gameDeltaTime;
  if (_timer < RefreshTime) return;
  // Distance hiding runs about once per RefreshTime, as the timer restarts from zero.
  _timer = 0;
  const Engine::Vector3 from = player.Get() ? player->GetTransform().LocalPosition() : Engine::Vector3();
  for (MapIcon* icon : mapIcons) {
    _distanceFromPlayer = Engine::Vector3::Distance(icon->GetTransform().LocalPosition(), from);
    // Hidden icons stay in the list and are measured again at the next pass, so they reappear once
    // within range; the limit itself still counts as visible.
    icon->GetGameObject().SetActive(_distanceFromPlayer <= hideItemsDistanceFromPlayer);
  }
}

}  // namespace GameAssets::Scripts::Map
