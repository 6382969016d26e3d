/*
 * Loads a home's interior when the player reaches an entry and releases it when avatar and car are
 * both far away. A poll on real time drives everything: a latched entry starts SpawnEntity, later
 * polls move the avatar in if the home is accessible, and distance starts the despawn. The flags
 * processing, activated and waitingForDoorClose mark the stages and keep each from starting twice.
 * With a door, the release waits until the door reports that it has closed.
 */
#include "progress/property/VisitableEntityController.h"

#include "base/loaders/AddressableHolder.h"
#include "definitions/driving/PropertyData.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "kinds/entity/BaseGameEntity.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/DoorController.h"
#include "progress/property/IPropertyScreens.h"
#include "progress/property/IVisitingPlayer.h"
#include "progress/property/PropertyController.h"
#include "progress/property/VisitableEntity.h"
#include "progress/property/VisitableEntityTrigger.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Property {

namespace {

// Makes a child object with its own holder. Interior and furniture get one each, so the furniture
// can be replaced without releasing the interior.
Engine::Ref<Loaders::AddressableHolder> MakeHolder(Engine::GameObject& owner, const char* name) {
  Engine::GameObject* child = Engine::GameObject::Create(owner.GetWorld(), name);
  child->GetTransform().SetParent(&owner.GetTransform(), false);
  return child->AddComponent<Loaders::AddressableHolder>();
}

bool PurchaseScreenVisible() {
  const IPropertyPurchaseOffer* offer = IPropertyPurchaseOffer::Instance();
  return offer && offer->PurchaseScreenVisible();
}

}  // namespace

void VisitableEntityController::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(propertyController, self, "");
  Engine::ChildBinding::Bind(spawnPoint, self, "SpawnPoint");
  Engine::ChildBinding::Bind(doorController, self, "Door");
  // Children are searched only when the list is empty; entries that were set are kept as they are.
  if (enterTriggers.empty())
    for (VisitableEntityTrigger* entry : self.GetComponentsInChildren<VisitableEntityTrigger>(true))
      enterTriggers.emplace_back(entry);
  if (objectsToDisableOnSpawn.empty())
    if (Engine::GameObject* outside = Engine::ChildBinding::Find(self, "HideOnSpawn"))
      objectsToDisableOnSpawn.emplace_back(outside);
}

void VisitableEntityController::Start() {
  furnitureHandle = MakeHolder(GetGameObject(), "furnitureHandle");
  propertyHandle = MakeHolder(GetGameObject(), "propertyHandle");
  // Started after the holders exist, because SpawnEntity gives up without propertyHandle.
  StartCoroutine(Poll());
}

void VisitableEntityController::OnDestroy() {
  // Done first, since the subscription on the door holds a pointer to this controller and must not
  // outlive it.
  StopWaitingForDoor();
  if (Loaders::AddressableHolder* furniture = furnitureHandle.Get()) furniture->ReleaseInstance();
  if (Loaders::AddressableHolder* interior = propertyHandle.Get()) interior->ReleaseInstance();
}

Engine::Routine VisitableEntityController::Poll() {
  for (;;) {
    TrackCharacterAndVehicle();
    co_await Engine::WaitForSecondsRealtime(_loadingSystemRefereshSec);
  }
}

void VisitableEntityController::TrackCharacterAndVehicle() {
  distance = 0;
  IVisitingPlayer* player = IVisitingPlayer::Instance();
  Varkendel::BaseGameEntity* character = player ? player->VisitingCharacter() : nullptr;
  const std::optional<Engine::Vector3> car = player ? player->VisitingVehiclePosition() : std::nullopt;
  // With no avatar, no spawned car or an open purchase screen nothing is decided, so a loaded
  // interior stays.
  if (!character || !car || PurchaseScreenVisible()) return;
  if (!activated) {
    // The entry stays latched through the load, so a poll after activation still finds it and can
    // move the avatar in.
    if (IsTriggerDetected()) TryToSpawnEntity();
    return;
  }
  // Once the player has left and the door is closing, an entry latched before is not a new
  // arrival: it neither lets anyone in nor offers the home again.
  if (!waitingForDoorClose && IsTriggerDetected()) {
    for (const Engine::Ref<VisitableEntityTrigger>& entry : enterTriggers) {
      VisitableEntityTrigger* trigger = entry.Get();
      // IsPropertyAccessible stands last because it can open the purchase screen; the tests before
      // it keep that from happening for an entry nobody has reached.
      if (!trigger || !trigger->canTeleportCharacter || !trigger->detected || !IsPropertyAccessible()) continue;
      TeleportCharacter(*trigger);
      // An interior nobody is moved into must still go once the player has left.
      if (visitableEntity && visitableEntity->characterSpawnPoint) return;
      break;
    }
  }
  // Asked a second time because the loop above may just have opened the screen.
  if (PurchaseScreenVisible()) return;
  const VisitableEntity* entity = visitableEntity.Get();
  if (!entity) return;
  const Engine::Transform* point = entity->deSpawnPoint.Get();
  const Engine::Vector3 from = point ? point->Position() : entity->GetTransform().Position();
  distance = (character->GetTransform().Position() - from).magnitude();
  // The car is measured only when the avatar is too far, so both must be away. With a limit of
  // 100, an avatar at 130 and a car at 40 give 40 and the interior stays; a car at 120 lets it go.
  if (distance > entity->deSpawnDistance) distance = (*car - from).magnitude();
  if (distance <= entity->deSpawnDistance) return;
  TryToDeSpawnEntity();
  // Lets the next visit offer the home again.
  if (PropertyController* property = propertyController.Get()) property->purchasePending = false;
}

bool VisitableEntityController::IsTriggerDetected() const {
  for (const Engine::Ref<VisitableEntityTrigger>& entry : enterTriggers)
    if (entry && entry->detected) return true;
  return false;
}

// Without a property controller the interior is open to anyone. Otherwise this is more than a
// query: for a home that is not owned it opens the offer and marks it pending, and later calls
// return false until the mark is cleared.
bool VisitableEntityController::IsPropertyAccessible() {
  PropertyController* property = propertyController.Get();
  if (!property) return true;
  if (property->purchasePending) return false;
  return property->IsPurchased();
}

void VisitableEntityController::TeleportCharacter(VisitableEntityTrigger& trigger) {
  const VisitableEntity* entity = visitableEntity.Get();
  const Engine::Transform* target = entity ? entity->characterSpawnPoint.Get() : nullptr;
  if (!target) return;
  IVisitingPlayer* player = IVisitingPlayer::Instance();
  Varkendel::BaseGameEntity* character = player ? player->VisitingCharacter() : nullptr;
  if (!character) return;
  // Unlatched only once the move is certain, so the next poll does not move the avatar again.
  trigger.detected = false;
  character->Teleport(target->Position());
  character->GetTransform().SetRotation(target->Rotation());
  if (IInteriorOverlay* overlay = IInteriorOverlay::Instance()) overlay->PlayFade();
}

void VisitableEntityController::TryToSpawnEntity() {
  // Polls keep coming during the load; processing stops a second one then, and activated does so
  // afterwards.
  if (processing || activated) return;
  StartCoroutine(SpawnEntity());
}

Engine::Routine VisitableEntityController::SpawnEntity() {
  processing = true;
  PropertyController* property = propertyController.Get();
  const Engine::AssetReference& interior = property ? property->prefabReference : prefabReference;
  const Engine::Transform* at = spawnPoint ? spawnPoint.Get() : &GetTransform();
  Engine::Ref<Loaders::AddressableHolder> holder = propertyHandle;
  if (!holder) {
    processing = false;
    co_return;
  }
  holder->Create(interior, at->Position(), at->Rotation());
  while (holder && holder->processing) co_await Engine::WaitForNextFrame();
  Engine::GameObject* made = holder ? holder->instance.Get() : nullptr;
  visitableEntity = made ? made->GetComponent<VisitableEntity>() : nullptr;
  // Both flags change with no wait between them, so no poll can see the interior as neither
  // loading nor loaded.
  processing = false;
  activated = true;
  if (DoorController* door = doorController.Get()) door->doorState = DoorState::OpenInProcess;
  // The outside objects are hidden only after the load, so they stay in view while it runs.
  ShowOutsideObjects(false);
  // Fetched again because the component may have gone during the wait.
  property = propertyController.Get();
  if (!property) co_return;
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance())
    locations->currentPropertyController = property;
  VisitableEntity* entity = visitableEntity.Get();
  if (!entity || !entity->customizationSpawnPoint) co_return;
  property->SpawnCurrentCustomization(*entity->customizationSpawnPoint);
  Progress::DataHolder* profile = Progress::DataHolder::Instance();
  IVisitingPlayer* player = IVisitingPlayer::Instance();
  if (profile && player && property->propertyData)
    profile->SetActiveLocation(player->VisitingVehicleIndex(), property->propertyData->entityIndex);
}

void VisitableEntityController::TryToDeSpawnEntity() {
  // Also returns while the door is closing, so repeated polls do not subscribe a second time.
  if (processing || !activated || waitingForDoorClose) return;
  DoorController* door = doorController.Get();
  if (!door) {
    DeSpawnEntity();
    return;
  }
  door->doorState = DoorState::CloseInProgress;
  // Subscribing after the state is written misses nothing, because the door raises the event from
  // a later Update. A door already closed also goes through one closing step and reports.
  doorClosedHandle_ = door->OnDoorClosed.Add([this] { DeSpawnEntity(); });
  waitingForDoorClose = true;
}

void VisitableEntityController::DeSpawnEntity() {
  activated = false;
  // The latches are cleared along with activated; one left set would make the next poll load the
  // interior again.
  for (const Engine::Ref<VisitableEntityTrigger>& entry : enterTriggers)
    if (VisitableEntityTrigger* trigger = entry.Get()) trigger->detected = false;
  StopWaitingForDoor();
  ShowOutsideObjects(true);
  if (propertyController)
    if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance())
      if (locations->currentPropertyController == propertyController) locations->currentPropertyController.Reset();
  if (Loaders::AddressableHolder* furniture = furnitureHandle.Get()) furniture->ReleaseInstance();
  if (Loaders::AddressableHolder* interior = propertyHandle.Get()) interior->ReleaseInstance();
  visitableEntity.Reset();
}

void VisitableEntityController::StopWaitingForDoor() {
  waitingForDoorClose = false;
  // A handle of 0 means no subscription, so this can be called at any time, also twice in a row.
  if (doorClosedHandle_ == 0) return;
  if (DoorController* door = doorController.Get()) door->OnDoorClosed.Remove(doorClosedHandle_);
  doorClosedHandle_ = 0;
}

void VisitableEntityController::ShowOutsideObjects(bool show) {
  for (const Engine::Ref<Engine::GameObject>& outside : objectsToDisableOnSpawn)
    if (Engine::GameObject* object = outside.Get()) object->SetActive(show);
}

}  // namespace GameAssets::Scripts::Property
