/*
 * Turns the entry's collider into a trigger volume on waking, then latches `detected` when a
 * matching object enters; nothing here clears the latch.
 */
#include "progress/property/VisitableEntityTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "progress/property/RaceRunning.h"

namespace GameAssets::Scripts::Property {

void VisitableEntityTrigger::Awake() {
  if (auto* volume = GetGameObject().GetComponent<Engine::Collider>()) volume->SetIsTrigger(true);
}

void VisitableEntityTrigger::OnTriggerEnter(Engine::Collider& other) {
  if (RaceRunning()) return;
  const Engine::GameObject& who = other.GetGameObject();
  // Each tag needs its own flag, so an entry with both flags off never latches.
  if ((detectPlayerVehicle && who.CompareTag(VehicleTag)) || (detectPlayerCharacter && who.CompareTag(CharacterTag)))
    detected = true;
}

}  // namespace GameAssets::Scripts::Property
