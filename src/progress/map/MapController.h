#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Map {

class LocationHolder;
class MapIcon;

// One map view (the minimap or the big map): its content is scaled by `currentScale` and moved
// so that the focus point sits at its centre; one map unit is one world unit, a world point
// (x, y, z) lying at local position (x, z, y). Every frame while its content is active it places
// the player and car markers, follows the focus requests, moves the icons of moving holders and
// scales and hides icons. Children bound by name when unset: `Content` (the moved and scaled
// content), `Content/Icons` (the icons' parent), `Content/Player`, `Content/Vehicle`.
class MapController : public Engine::Behaviour {
 public:
  static constexpr float RefreshTime = 1.0f;

  float defaultScale = 1;
  bool followPlayer = false;
  bool updateIconsScale = false;
  bool limitItemsViewDistance = false;
  float hideItemsDistanceFromPlayer = 500;
  Engine::Ref<Engine::GameObject> player;
  Engine::Ref<Engine::GameObject> vehicle;
  Engine::Ref<Engine::GameObject> mapBaseTransform;
  Engine::Ref<Engine::GameObject> iconsContainer;
  bool forceFollowMarker = false;
  bool forceFollowVehicle = false;
  bool forceFollowPlayer = false;
  bool forceFollowSelected = false;
  float iconScale = 1;
  float currentScale = 1;
  Engine::Vector3 mapFocusPosition;
  std::vector<MapIcon*> mapIcons;
  float _minDist = 0;
  MapIcon* _closestIcon = nullptr;
  float _timer = 0;
  float _distanceFromPlayer = 0;

  template <class V>
  void Fields(V& v) {
    v("defaultScale", defaultScale);
    v("followPlayer", followPlayer);
    v("updateIconsScale", updateIconsScale);
    v("limitItemsViewDistance", limitItemsViewDistance);
    v("hideItemsDistanceFromPlayer", hideItemsDistanceFromPlayer);
  }

  void SetMapScale(float zoomFactor);
  void UpdateIconsScale();
  // The holder's icon on this view, from its template under the icons' parent; none when the
  // holder has no template or the template no icon.
  MapIcon* CreateMapItem(LocationHolder& locationHolder);
  // Forgets an icon that is going away.
  void RemoveMapItem(MapIcon* icon);
  void SetActiveEvent(bool active, int32_t dataIndex);

  Engine::Vector3 GetMapPosition(const Engine::Vector3& world) const;
  Engine::Vector3 GetWorldPosition(const Engine::Vector3& map) const;
  // The focus vector of a world point: the view is centred on it by FocusMap.
  static Engine::Vector3 FocusOf(const Engine::Vector3& world) { return {-world.x, -world.z, -world.y}; }
  // A world point's local position in the content (x, z, y).
  static Engine::Vector3 LocalOf(const Engine::Vector3& world) { return {world.x, world.z, world.y}; }

  void FocusMap(const Engine::Vector3& position);
  void FocusMapOnPlayer();
  void FocusMapOnVehicle();
  void FocusMapOnMarker();
  void FocusMapOnSelected();
  MapIcon* GetClosestMapIcon();

  // The per-frame work; runs from Update while the content is active.
  void PlaceFrame(float gameDeltaTime);

 protected:
  void Awake() override { Bind(); }
  void Start() override;
  void Update() override;

 private:
  // Binds the named children; also on first use, since a view under a hidden root is used
  // before it wakes.
  void Bind();
  bool bound_ = false;
};

}  // namespace GameAssets::Scripts::Map
