#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "progress/property/DoorController.h"
#include "progress/property/PropertyController.h"
#include "progress/property/VisitableEntity.h"
#include "progress/property/VisitableEntityTrigger.h"

namespace GameAssets::Scripts::Loaders {
class AddressableHolder;
}

namespace GameAssets::Scripts::Property {

// A building the player can enter. Polled every 0.1 s of real time: an entry that saw the car or
// the avatar spawns the interior beside the building, opens the door and hides the outside
// objects chosen; the avatar on an entry that leads inside is moved to the interior's entry
// point (for a home only when the profile owns it; a non-owner is offered the purchase screen
// once per visit); once avatar and car are both farther than the interior's despawn distance,
// the door closes and the interior goes after the door reports closed (at once without a door).
// While the purchase screen is visible nothing moves in or goes. Unset references are taken from
// the object and its children: the property controller on the same object, "SpawnPoint" (else
// the building's own place), "Door", every entry below it, and the child "HideOnSpawn".
class VisitableEntityController : public Engine::Behaviour {
 public:
  static constexpr float _loadingSystemRefereshSec = 0.1f;

  std::string prefabName;
  Engine::AssetReference prefabReference;
  Engine::Ref<Engine::Transform> spawnPoint;
  std::vector<Engine::Ref<VisitableEntityTrigger>> enterTriggers;
  Engine::Ref<DoorController> doorController;
  std::vector<Engine::Ref<Engine::GameObject>> objectsToDisableOnSpawn;
  Engine::Ref<PropertyController> propertyController;
  bool waitingForDoorClose = false;
  bool processing = false;
  bool activated = false;
  float distance = 0;
  Engine::Ref<VisitableEntity> visitableEntity;
  Engine::Ref<Loaders::AddressableHolder> furnitureHandle;
  Engine::Ref<Loaders::AddressableHolder> propertyHandle;

  void TryToSpawnEntity();
  void TryToDeSpawnEntity();
  void DeSpawnEntity();
  bool IsTriggerDetected() const;
  bool IsPropertyAccessible();
  void TeleportCharacter(VisitableEntityTrigger& trigger);
  // One poll: what the avatar and the car have done since the last one.
  void TrackCharacterAndVehicle();

  template <class V>
  void Fields(V& v) {
    v("prefabName", prefabName);
    v("prefabReference", prefabReference);
    v("spawnPoint", spawnPoint);
    v("enterTriggers", enterTriggers);
    v("doorController", doorController);
    v("objectsToDisableOnSpawn", objectsToDisableOnSpawn);
    v("propertyController", propertyController);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Poll();
  Engine::Routine SpawnEntity();
  void ShowOutsideObjects(bool show);
  void StopWaitingForDoor();
  Engine::Event<>::Handle doorClosedHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Property
