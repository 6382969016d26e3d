#pragma once

#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Interface {

// What the main menu and the profile screen ask of the player manager: the current car and
// avatar from the profile, and the showroom previews of both. The player manager implements it;
// it is found as the world's single instance of this interface.
class IMenuPlayerManager {
 public:
  virtual ~IMenuPlayerManager() = default;

  static IMenuPlayerManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IMenuPlayerManager>() : nullptr;
  }

  // The current car and avatar records from the profile's active indexes.
  virtual void SetCurrentVehicleAndAvatar() = 0;
  // Starts spawning the current car at the pose (replacing the previous preview);
  // `ProcessingVehicle` is true until it stands there.
  virtual void SpawnPlayerVehicle(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
  virtual bool ProcessingVehicle() const = 0;
  // The same for the current avatar.
  virtual void SpawnPlayerAvatar(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
  virtual bool ProcessingCharacter() const = 0;
  virtual void ReleasePreviewVehicle() = 0;
  virtual void ReleasePreviewAvatar() = 0;
};

}  // namespace GameAssets::Scripts::Interface
