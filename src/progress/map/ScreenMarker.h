#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Map {

class IMapServices;
class LocationHolder;

// The two indicators over the driving and walking view: the user marker's target and the
// navigation assistant's target (the player's car while walking). Each sits on its target's
// screen position when in view, otherwise on the screen edge toward it, a margin away from the
// border, with the distance in whole metres. One per process, kept across scene loads; a later
// instance destroys its own object. Children bound by name when unset: `Target` and
// `Assistant`, each with `Distance` (text) and `Icon` (image).
class ScreenMarker : public Engine::Behaviour {
 public:
  static constexpr float Margin = 100;

  static ScreenMarker* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ScreenMarker>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> targetUi;
  Engine::Ref<Engine::Text> distanceText;
  Engine::Ref<Engine::Image> targetIcon;
  Engine::Ref<Engine::GameObject> targetAssistantUi;
  Engine::Ref<Engine::Text> distanceAssistantText;
  Engine::Ref<Engine::Image> targetAssistantIcon;
  Engine::AssetReference vehicleIcon;
  Engine::AssetReference markerIcon;
  bool isActive = false;
  bool isAssistantActive = false;

  template <class V>
  void Fields(V& v) {
    v("vehicleIcon", vehicleIcon);
    v("markerIcon", markerIcon);
  }

  void SetScreenMarker(bool active, const LocationHolder* holder);
  void SetAssistantMarker(bool active, const LocationHolder* holder);

  // A projected point's place on a screen of `screen` pixels: on it when in view, on the border
  // toward it otherwise (mirrored when behind the camera), kept `Margin` from every border; none
  // when the point lies on the camera's depth plane.
  static std::optional<Engine::Vector2> Place(const Engine::Vector3& projected, const Engine::Vector2& screen);

  // The per-frame work; runs from LateUpdate.
  void PlaceFrame(IMapServices* services);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Aim(IMapServices& services, const Engine::Vector3& from, const Engine::Vector3& target, Engine::GameObject& ui,
           Engine::Text* text, bool* placed);

  float _distance = 0;
  Engine::Vector3 _actualTargetPos;
  Engine::Vector3 _actualAssistantTargetPos;
  Engine::Vector3 _targetPos;
  Engine::Vector3 _targetAssistantPos;
  std::string _targetSprite;
  std::string _targetAssistantSprite;
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Map
