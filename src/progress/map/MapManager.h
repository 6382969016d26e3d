#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "progress/map/LocationHolder.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Map {

// The world map, as far as the locations registry uses it: the parent of the holders and the
// two marker holders. The map subsystem builds it out.
class MapManager : public Engine::Behaviour {
 public:
  static MapManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<MapManager>() : nullptr;
  }

  Engine::Ref<Engine::Transform> locationsHolder;
  Engine::Ref<LocationHolder> markerHolder;
  Engine::Ref<LocationHolder> assistantMarkerHolder;

  // Hide the user marker / the navigation-assistant marker.
  virtual void RemoveMarker() {
    if (LocationHolder* h = markerHolder.Get()) h->GetGameObject().SetActive(false);
  }
  // Marks or unmarks the running event's icon on the minimap and the big map.
  virtual void SetActiveRacingEvent(bool /*active*/, int32_t /*entityIndex*/) {}
  virtual void RemoveAssistantMarker() {
    if (LocationHolder* h = assistantMarkerHolder.Get()) h->GetGameObject().SetActive(false);
  }

 protected:
  // Kept for the life of the process, as the other persistent managers.
  void Awake() override {
    GetWorld().RegisterSingle(this);
    if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Map
