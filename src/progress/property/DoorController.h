#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector3.h"
#include "progress/property/DoorData.h"

namespace GameAssets::Scripts::Property {

// A garage or building door: its leaves slide between their closed and open positions, a fixed
// share of the remaining way each frame, and the door reports when a movement has finished.
// Other components start a movement by writing `doorState` (or through OpenDoor and CloseDoor);
// a state written mid-movement takes over from wherever the leaves are. A leaf without a body
// takes the body on the child "Leaf0", "Leaf1", ... of its place in the list.
class DoorController : public Engine::Behaviour {
 public:
  DoorOpeningType doorOpeningType = DoorOpeningType::SlidingDoor;
  std::vector<DoorData> doors;
  float doorAnimSpeed = 0.1f;
  DoorState doorState = DoorState::Closed;
  Engine::Event<> OnDoorClosed;
  Engine::Event<> OnDoorOpened;

  // Puts every leaf at once at its closed (true) or open (false) position.
  void ResetDoors(bool resetToClose);
  void OpenDoor() { doorState = DoorState::OpenInProcess; }
  void CloseDoor() { doorState = DoorState::CloseInProgress; }
  // One step of every leaf towards the open (true) or closed (false) position.
  void AnimateDoor(bool open);

  template <class V>
  void Fields(V& v) {
    v("doorOpeningType", doorOpeningType);
    v("doors", doors);
    v("doorAnimSpeed", doorAnimSpeed);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Vector3 _dir;
  Engine::Vector3 _target;
  float _distance = 0;
};

}  // namespace GameAssets::Scripts::Property
