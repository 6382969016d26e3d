/*
 * Slides the leaves of a door between their closed and open positions, driven by doorState alone.
 * Whoever wants a movement writes that state; Update reads it each frame and lets AnimateDoor take
 * one step. The step that finds the leaves arrived sets the resting state and raises the matching
 * event.
 */
#include "progress/property/DoorController.h"

#include <string>

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Property {

namespace {
// Closer than this a leaf is put on its target.
constexpr float kArrivedDistance = 0.01f;
}  // namespace

void DoorController::Awake() {
  for (size_t i = 0; i < doors.size(); ++i)
    Engine::ChildBinding::Bind(doors[i].doorRig, GetGameObject(), "Leaf" + std::to_string(i));
  // The leaves are moved by their transforms, never pushed about.
  for (DoorData& leaf : doors)
    if (Engine::Rigidbody* body = leaf.doorRig.Get()) {
      body->SetIsKinematic(true);
      body->SetUseGravity(false);
    }
  // Comes after the binding, because ResetDoors moves only leaves that have a body.
  ResetDoors(true);
}

void DoorController::ResetDoors(bool resetToClose) {
  // Writes a resting state directly, so a movement under way ends here and neither event is
  // raised.
  doorState = resetToClose ? DoorState::Closed : DoorState::Opened;
  for (DoorData& leaf : doors) {
    leaf.animationComplete = false;
    if (Engine::Rigidbody* body = leaf.doorRig.Get())
      body->GetTransform().SetLocalPosition(resetToClose ? leaf.closeLocalPosition : leaf.openLocalPosition);
  }
}

void DoorController::Update() {
  switch (doorState) {
    case DoorState::Opened:
    case DoorState::Closed: return;
    case DoorState::OpenInProcess: AnimateDoor(true); return;
    case DoorState::CloseInProgress: AnimateDoor(false); return;
  }
  Engine::Log::Error("DoorController: door state " + std::to_string(static_cast<int32_t>(doorState)) +
                     " is out of range on '" + GetGameObject().Name() + "'");
}

void DoorController::AnimateDoor(bool open) {
  if (doorOpeningType != DoorOpeningType::SlidingDoor) {
    Engine::Log::Error("DoorController: opening type " + std::to_string(static_cast<int32_t>(doorOpeningType)) +
                       " is out of range on '" + GetGameObject().Name() + "'");
    return;
  }
  // Starts true, so a door with no leaves or no bodies finishes on its first step and still raises
  // the event others wait for.
  bool complete = true;
  for (DoorData& leaf : doors) {
    Engine::Rigidbody* body = leaf.doorRig.Get();
    if (!body) continue;  // a leaf whose body is gone does not hold the door
    Engine::Transform& transform = body->GetTransform();
    _target = open ? leaf.openLocalPosition : leaf.closeLocalPosition;
    const Engine::Vector3 current = transform.LocalPosition();
    _distance = (_target - current).magnitude();
    if (_distance > kArrivedDistance) {
      // With a speed of 0.1 and 2 units left, the leaf moves 0.2, then 0.18, and so on. The steps
      // keep shrinking, which is why the last 0.01 is snapped.
      _dir = current + (_target - current).normalized() * (doorAnimSpeed * _distance);
      transform.SetLocalPosition(_dir);
      leaf.animationComplete = false;
      complete = false;
    } else {
      transform.SetLocalPosition(_target);
      leaf.animationComplete = true;
    }
  }
  if (!complete) return;
  // The state is set before the event, so a listener sees the door at rest and may start a new
  // movement that is not overwritten.
  doorState = open ? DoorState::Opened : DoorState::Closed;
  if (open) OnDoorOpened.Invoke();
  else OnDoorClosed.Invoke();
}

}  // namespace GameAssets::Scripts::Property
