// The menu spawns of the car and the avatar, taking a spawned car as the player's car, and the
// spawn points of the location where the current car is parked.
#include "base/loaders/ResourcesHolder.h"
#include "engine/anim/AimIk.h"
#include "engine/anim/InteractionSystem.h"
#include "engine/anim/LimbIk.h"
#include "engine/anim/LookAtIk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkTransform.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/CharacterModelManager.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "net/BaseGameNetworkManager.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "progress/world/SceneLoaderManager.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/camera/VisibilityController.h"
#include "systems/player/PlayerManager.h"
#include "systems/racing/RaceManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/audio/IAudioListenerPose.h"
#include "ui/input/PlayerCarInput.h"

namespace GameAssets::Scripts::Managers {

// ---- menu spawns --------------------------------------------------------------------------------

Engine::Routine PlayerManager::SpawnPlayerVehicle(Data::WorldPosition pose, const Data::VehicleData* record) {
  // Without a holder or a record the routine ends before processingVehicle is touched, so the flag
  // never sticks at true for a spawn that did not begin.
  Loaders::ResourcesHolder* holder = vehicleHandler.Get();
  if (!holder || !record) co_return;
  processingVehicle = true;
  holder->Create(record->entityPrefabName, pose.position, pose.rotation);
  // Create finishes later, so the routine resumes once the holder stops processing and then waits
  // a further kMenuSpawnWait.
  co_await Engine::WaitWhile([holder] { return holder->processing; });
  co_await Engine::WaitForSecondsRealtime(kMenuSpawnWait);
  // The instance is looked up after the waits, not before, because ReleasePreviewVehicle may have
  // released it in between. With no instance the setup is skipped and the flag below still drops.
  if (Engine::GameObject* car = holder->instance.Get()) {
    InitVehicle(*car);
    SetVehicleBehaviour();
    // Create already received this pose. It is applied again now that InitVehicle has switched
    // physics off, so any movement during the waits is undone.
    car->GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    InitFuelConsumption();
    InitPlayerVehicleDamage();
  }
  processingVehicle = false;
}

namespace {

// The full-body solvers (limbs, feet, aim and the interaction effectors) stop; the look-at keeps
// running toward the menu's camera.
void PoseMenuAvatar(Engine::GameObject& avatar) {
  for (Engine::LimbIk* limbs : avatar.GetComponentsInChildren<Engine::LimbIk>(true)) limbs->SetEnabled(false);
  for (Engine::AimIk* aim : avatar.GetComponentsInChildren<Engine::AimIk>(true)) aim->SetEnabled(false);
  for (Engine::InteractionSystem* system : avatar.GetComponentsInChildren<Engine::InteractionSystem>(true))
    system->SetEnabled(false);
  Engine::World& world = avatar.GetWorld();
  auto* camera = world.Single<Audio::IPreviewCameraPose>();
  // Without a preview camera the target becomes null for each look-at solver, which also clears a
  // target left from elsewhere.
  Engine::Transform* cameraTransform = camera ? camera->PreviewCameraTransform() : nullptr;
  for (Engine::LookAtIk* look : avatar.GetComponentsInChildren<Engine::LookAtIk>(true)) look->target = cameraTransform;
}

// The visibility controller of the avatar's model manager, else the first one on the avatar.
Cameras::VisibilityController* MenuAvatarVisibility(Engine::GameObject& avatar) {
  // The manager's controller counts only if it really is a VisibilityController; a failed cast
  // falls through to the search below. That search can find nothing, so callers must check for
  // null.
  if (const auto* models = avatar.GetComponentInChildren<Varkendel::CharacterModelManager>(true))
    if (auto* set = dynamic_cast<Cameras::VisibilityController*>(models->visibilityController)) return set;
  return avatar.GetComponentInChildren<Cameras::VisibilityController>(true);
}

}  // namespace

// Same sequence as the vehicle spawn, with one difference: the avatar is created at the origin,
// hidden, and moved to its pose only after the wait. The pose parameter is taken by value because
// the coroutine outlives the call that starts it.
Engine::Routine PlayerManager::SpawnPlayerAvatar(Data::WorldPosition pose, const Data::AvatarData* record) {
  Loaders::ResourcesHolder* holder = characterHandler.Get();
  if (!holder || !record) co_return;
  processingCharacter = true;
  holder->Create(record->entityPrefabName, Engine::Vector3::zero, Engine::Quaternion::identity);
  co_await Engine::WaitWhile([holder] { return holder->processing; });
  // Declared outside the block and held as a Ref, since it is used again after the wait, when the
  // avatar may have been released. A raw pointer could dangle by then.
  Engine::Ref<Cameras::VisibilityController> hidden;
  if (Engine::GameObject* avatar = holder->instance.Get()) {
    // A showroom avatar stands still, sends nothing and looks at the menu camera.
    if (auto* sync = avatar->GetComponent<Engine::NetworkTransform>()) sync->SetEnabled(false);
    PoseMenuAvatar(*avatar);
    if (auto* movement = avatar->GetComponent<Varkendel::RigidBodyEntityMovement>()) movement->stopMovement = true;
    // Out of sight until it stands at the pose.
    hidden = MenuAvatarVisibility(*avatar);
    if (Cameras::VisibilityController* visibility = hidden.Get()) visibility->HideRenderers(true);
  }
  co_await Engine::WaitForSecondsRealtime(kMenuSpawnWait);
  // Looked up afresh for the same reason: the instance seen before the wait may no longer exist.
  if (Engine::GameObject* avatar = holder->instance.Get())
    avatar->GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
  // Shown only after the move above; the other order would let the avatar appear at the origin.
  if (Cameras::VisibilityController* visibility = hidden.Get()) visibility->HideRenderers(false);
  processingCharacter = false;
}

// Starts the coroutine overload with the record that is current at this moment. A later change of
// currentVehicleData does not affect a spawn already running, and a null record makes it end at
// once.
void PlayerManager::SpawnPlayerVehicle(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
  StartCoroutine(SpawnPlayerVehicle(Data::WorldPosition{position, rotation}, currentVehicleData));
}

void PlayerManager::SpawnPlayerAvatar(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
  StartCoroutine(SpawnPlayerAvatar(Data::WorldPosition{position, rotation}, currentAvatarData));
}

void PlayerManager::ReleasePreviewVehicle() {
  if (Loaders::ResourcesHolder* holder = vehicleHandler.Get()) holder->ReleaseInstance();
}

void PlayerManager::ReleasePreviewAvatar() {
  if (Loaders::ResourcesHolder* holder = characterHandler.Get()) holder->ReleaseInstance();
}

void PlayerManager::InitVehicle(Engine::GameObject& car) {
  auto* handler = car.GetComponent<Vehicles::VehicleHandler>();
  // Assigned before the check, so a car without a handler clears the current car instead of
  // leaving the previous one in place.
  currentVehicleHandler = handler;
  if (!handler) return;
  car.SetTag(PlayerVehicleTag);
  handler->isPlayerVehicle = true;
  // The player's car drives by the player's keys, pad and touch controls once it has control.
  if (!car.GetComponent<Input::PlayerCarInput>()) car.AddComponent<Input::PlayerCarInput>();
  // The input component is added above only when absent, so running this twice on one car does not
  // stack a second one.
  handler->Initialize();
  // The car is left parked: no physics, no AI and no control. EnableVehiclePhysics below turns the
  // physics back on when the car is to be used.
  handler->EnableVehiclePhysics(false);
  handler->EnableAi(false);
  handler->EnableVehicleControl(false, false, false);
}

// ---- spawn points -------------------------------------------------------------------------------

std::optional<Data::WorldPosition> PlayerManager::CurrentVehicleSpawnPoint() const {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const LocationsManager* locations = LocationsManager::Instance();
  if (!holder || !locations || !currentVehicleData) return std::nullopt;
  // Two lookups: the car's entityIndex gives the active location kept for it in the save data, and
  // that location's id gives the pose. Without save data, locations or a current car there is no
  // answer.
  return locations->GetVehicleSpawnPositionById(holder->GetActiveLocation(currentVehicleData->entityIndex));
}

std::optional<Data::WorldPosition> PlayerManager::CurrentCharacterSpawnPoint() const {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const LocationsManager* locations = LocationsManager::Instance();
  if (!holder || !locations || !currentVehicleData) return std::nullopt;
  // Keyed by the car as well, not by the avatar: the character's spawn point belongs to the
  // location where the current car is parked.
  return locations->GetCharacterSpawnPositionById(holder->GetActiveLocation(currentVehicleData->entityIndex));
}

Engine::Vector3 PlayerManager::CurrentCharacterPosition() const {
  const SceneLoaderManager* scenes = SceneLoaderManager::Instance();
  const Varkendel::CharacterEntity* character = PlayerCharacter();
  // The live position counts only in the gameplay scene. In other scenes a character, such as a
  // menu avatar, is ignored and the spawn pose below is used.
  if (scenes && scenes->currentActiveScene == ActiveScene::GamePlay && character)
    return character->GetTransform().Position();
  // Where the player would stand: the parked car's character spawn pose (the origin without one).
  const std::optional<Data::WorldPosition> spawn = CurrentCharacterSpawnPoint();
  return spawn ? spawn->position : Engine::Vector3::zero;
}

// ---- world streaming --------------------------------------------------------------------------

std::optional<Engine::Vector3> PlayerManager::PlayerCharacterPosition() const {
  // Unlike CurrentCharacterPosition, this has no scene check and no fallback: without a character
  // the result is empty, so a caller can tell "no player" from a player at the origin.
  const Varkendel::CharacterEntity* character = PlayerCharacter();
  if (!character) return std::nullopt;
  return character->GetTransform().Position();
}

Varkendel::BaseGameEntity* PlayerManager::VisitingCharacter() { return PlayerCharacter(); }

std::optional<Engine::Vector3> PlayerManager::VisitingVehiclePosition() const {
  const Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  if (!car) return std::nullopt;
  return car->GetTransform().Position();
}

std::vector<Engine::Vector3> PlayerManager::StartedRaceCarPositions() const {
  std::vector<Engine::Vector3> out;
  const LocationsManager* locations = LocationsManager::Instance();
  const Racing::RaceEventBase* race = locations ? locations->currentRacingEvent.Get() : nullptr;
  const Racing::RaceManager* manager = race ? race->pelkManager.Get() : nullptr;
  // A manager can only have come from a non-null race, so this check covers the race pointer used
  // after it. Before CanRace() holds, the result is an empty list.
  if (!manager || !race->CanRace()) return out;
  // Opponents whose reference is empty are skipped, so the result can be shorter than opponentsVar
  // and its indexes need not match.
  for (const auto& car : manager->opponentsVar)
    if (const AutoPilot::AiCarController* controller = car.Get()) out.push_back(controller->GetTransform().Position());
  return out;
}

// The result tells whether the wait for the car is over, not whether physics was enabled: it is
// also true for a pure client whose character exists but who has no car. A host without a car gets
// false.
bool PlayerManager::EnableVehiclePhysics() {
  Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  if (!car) {
    // A client of a LAN host gets no car of its own: the host spawns the car once, for its own
    // player. With its character spawned there is nothing to wait for.
    const auto* network = Varkendel::BaseGameNetworkManager::Instance();
    return network && network->IsClient() && !network->IsServer() && PlayerCharacter();
  }
  car->EnableVehiclePhysics(true);
  return true;
}

// Clears the stopMovement flag that a teleport sets. False means there is no character yet; a
// character without the movement component still gives true, as there is nothing to release.
bool PlayerManager::ReleaseCharacterMovement() {
  Varkendel::CharacterEntity* character = PlayerCharacter();
  if (!character) return false;
  if (auto* movement = character->GetGameObject().GetComponent<Varkendel::RigidBodyEntityMovement>())
    movement->stopMovement = false;
  return true;
}

}  // namespace GameAssets::Scripts::Managers
