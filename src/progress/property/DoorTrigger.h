#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "progress/property/DoorController.h"

namespace GameAssets::Scripts::Property {

// The volume in front of a door: the player's car (tag "PlayerVehicle") or avatar (tag "Player")
// entering it opens the door, except during a race; while the door stands open it is polled on
// real time and closes once the avatar, not the car, is farther than `closeDoorDistance` from
// the tracker point. An unset door is the sibling "Door"; an unset tracker point is the
// trigger's own position.
class DoorTrigger : public Engine::Behaviour {
 public:
  static constexpr float LoadingSystemRefereshSec = 0.1f;
  static constexpr const char* CharacterTag = "Player";
  static constexpr const char* VehicleTag = "PlayerVehicle";

  Engine::Ref<DoorController> doorController;
  Engine::Ref<Engine::Transform> closeDoorTrackerPoint;
  float closeDoorDistance = 5;
  float distance = 0;

  // Measures the avatar's distance and starts the closing when it is too far.
  void TrackCharacter();

  template <class V>
  void Fields(V& v) {
    v("doorController", doorController);
    v("closeDoorTrackerPoint", closeDoorTrackerPoint);
    v("closeDoorDistance", closeDoorDistance);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  Engine::Routine Poll();
};

}  // namespace GameAssets::Scripts::Property
