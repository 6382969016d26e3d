#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "systems/openworld/IOpenWorldServices.h"

// Stands in for the camera, map and sound the open world's set-up and props call: the gameplay
// camera is whatever the test sets (none at first); minimap openings and collision effects are
// recorded.
class FakeOpenWorldServices : public Engine::Behaviour, public GameAssets::Scripts::Managers::IOpenWorldServices {
 public:
  Engine::Transform* camera = nullptr;
  int miniMapOpened = 0;
  std::vector<Engine::Vector3> collisionEffects;

  Engine::Transform* GameplayCameraTransform() override { return camera; }
  void OpenMiniMap() override { ++miniMapOpened; }
  void PlayCollisionEffect(const Engine::Vector3& position) override { collisionEffects.push_back(position); }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IOpenWorldServices>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IOpenWorldServices>(this); }
};
