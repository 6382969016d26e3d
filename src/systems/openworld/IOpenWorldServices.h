#pragma once

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Managers {

// What the open world's set-up and props ask of the camera, the map and the sound: the gameplay
// camera the traffic follows (none until it exists), the minimap, and the collision effect of a
// knocked-over prop. Those subsystems implement it; it is found as the world's single instance
// of this interface.
class IOpenWorldServices {
 public:
  virtual ~IOpenWorldServices() = default;

  static IOpenWorldServices* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IOpenWorldServices>() : nullptr;
  }

  virtual Engine::Transform* GameplayCameraTransform() = 0;
  virtual void OpenMiniMap() = 0;
  virtual void PlayCollisionEffect(const Engine::Vector3& position) = 0;
};

}  // namespace GameAssets::Scripts::Managers
