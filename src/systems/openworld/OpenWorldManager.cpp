/*
 * Sets up the open-world scene in two stages. Awake claims the world's single slot, then brings up
 * the traffic service, opens the minimap, creates the cameras and applies the fog. Update waits
 * for the gameplay camera and hands it to the traffic once.
 */
#include "systems/openworld/OpenWorldManager.h"

#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/vehicle/TrafficSystem.h"
#include "systems/openworld/IOpenWorldServices.h"

namespace GameAssets::Scripts::Managers {

void OpenWorldManager::Awake() {
  // An instance that loses the slot destroys its object; registered_ stays false, so its Update
  // and OnDestroy do nothing.
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  // The scene's traffic is there from its load, though it follows nothing until the gameplay
  // camera exists: a density set meanwhile (a race started at once) is kept, not lost.
  GetWorld().Service<Engine::TrafficSystem>();
  InitCameraAndInterface();
  ActivateFog();
}

void OpenWorldManager::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle(this);
}

void OpenWorldManager::InitCameraAndInterface() {
  // The two halves are independent: without services the cameras are still made, and without
  // references the minimap still opens.
  if (IOpenWorldServices* services = IOpenWorldServices::Instance()) services->OpenMiniMap();
  const ReferenceManager* references = ReferenceManager::Instance();
  if (!references) return;
  for (const Engine::GameObject* camera :
       {references->cameraPrefab, references->fixedCameraPrefab, references->cinematicCameraPrefab})
    if (camera) Engine::Instantiate(*camera);
}

void OpenWorldManager::ActivateFog() {
  Engine::FogSettings fog;
  fog.enabled = true;
  fog.mode = Engine::FogMode::Linear;
  fog.color = fogColor;
  fog.startDistance = kFogStart;
  fog.endDistance = kFogEnd;
  GetWorld().Service<Engine::GraphicsSettings>().SetFog(fog);
}

void OpenWorldManager::Update() {
  if (!registered_ || _trafficIsInitialized) return;
  IOpenWorldServices* services = IOpenWorldServices::Instance();
  Engine::Transform* camera = services ? services->GameplayCameraTransform() : nullptr;
  if (!camera) return;
  // Latched before the hand-over, so it happens once; until a camera exists, each frame tries
  // again.
  _trafficIsInitialized = true;
  GetWorld().Service<Engine::TrafficSystem>().Initialize(*camera);
}

}  // namespace GameAssets::Scripts::Managers
