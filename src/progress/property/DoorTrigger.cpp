/*
 * Opens a door when the player's car or avatar enters the volume and closes it once the avatar has
 * gone. Both directions only write the door's state, and the DoorController does the moving.
 * Entering is handled at once, while leaving is found by a poll that starts in Start.
 */
#include "progress/property/DoorTrigger.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "kinds/entity/BaseGameEntity.h"
#include "progress/property/IVisitingPlayer.h"
#include "progress/property/RaceRunning.h"

namespace GameAssets::Scripts::Property {

void DoorTrigger::Awake() {
  if (auto* volume = GetGameObject().GetComponent<Engine::Collider>()) volume->SetIsTrigger(true);
  if (Engine::Transform* parent = GetTransform().Parent())
    Engine::ChildBinding::Bind(doorController, parent->GetGameObject(), "Door");
}

void DoorTrigger::Start() { StartCoroutine(Poll()); }

void DoorTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (RaceRunning()) return;
  const Engine::GameObject& who = other.GetGameObject();
  if (!who.CompareTag(VehicleTag) && !who.CompareTag(CharacterTag)) return;
  // Takes over from a closing door as well, which then turns back from where its leaves are.
  if (DoorController* door = doorController.Get()) door->doorState = DoorState::OpenInProcess;
}

Engine::Routine DoorTrigger::Poll() {
  for (;;) {
    const DoorController* door = doorController.Get();
    // Only a fully open door is measured, so the poll never turns back one that is still opening.
    if (door && door->doorState == DoorState::Opened) TrackCharacter();
    co_await Engine::WaitForSecondsRealtime(LoadingSystemRefereshSec);
  }
}

void DoorTrigger::TrackCharacter() {
  distance = 0;
  IVisitingPlayer* player = IVisitingPlayer::Instance();
  const Varkendel::BaseGameEntity* character = player ? player->VisitingCharacter() : nullptr;
  if (!character) return;
  const Engine::Transform* tracker = closeDoorTrackerPoint.Get();
  const Engine::Vector3 from = tracker ? tracker->Position() : GetTransform().Position();
  distance = (character->GetTransform().Position() - from).magnitude();
  // At exactly closeDoorDistance the door stays open: with 5, a distance of 5.0 keeps it and 5.1
  // closes it.
  if (closeDoorDistance < distance)
    if (DoorController* door = doorController.Get()) door->doorState = DoorState::CloseInProgress;
}

}  // namespace GameAssets::Scripts::Property
