// Moving the player's car and character: the teleport with its loading screen, the fast car
// teleport of the driving events, and the car reset.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/TrafficSystem.h"
#include "entities/character/CharacterEntity.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "kinds/types/VehicleEntity.h"
#include "progress/map/LocationsManager.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Managers {

namespace {

// A position closer to the origin than this counts as "no stable pose stored".
constexpr float kNoStablePose = 0.00001f;
constexpr int32_t kSeatedStatus = 5;

// The flag stays set after the move; PlayerManager::ReleaseCharacterMovement is what clears it.
void StopMovement(Varkendel::CharacterEntity& character) {
  if (auto* movement = character.GetGameObject().GetComponent<Varkendel::RigidBodyEntityMovement>())
    movement->stopMovement = true;
}

}  // namespace

void PlayerManager::Teleport(const std::optional<Data::WorldPosition>& characterPose,
                             const std::optional<Data::WorldPosition>& vehiclePose) {
  // With keepDriver false the character is always given a place of its own, either characterPose
  // or a spot beside the car.
  MoveCarAndCharacter(characterPose, vehiclePose, false);
}

void PlayerManager::ReturnToEventStart(const Data::WorldPosition& characterPose,
                                       const Data::WorldPosition& vehiclePose) {
  // With keepDriver true a driver sitting in the player's car stays there and characterPose goes
  // unused. It applies when the player is on foot or in another vehicle.
  MoveCarAndCharacter(characterPose, vehiclePose, true);
}

void PlayerManager::MoveCarAndCharacter(const std::optional<Data::WorldPosition>& characterPose,
                                        const std::optional<Data::WorldPosition>& vehiclePose, bool keepDriver) {
  SceneLoaderManager* scenes = SceneLoaderManager::Instance();
  // Outside the gameplay scene both poses are dropped and starting the world does the placing.
  // With no scene manager at all the move goes on as if in gameplay.
  if (scenes && scenes->currentActiveScene != ActiveScene::GamePlay) {
    // The open world places car and character at the car's location when it starts.
    scenes->StartGameWorld();
    return;
  }
  Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  Varkendel::CharacterEntity* character = PlayerCharacter();
  // Checked before anything changes, so a missing car, character or car pose leaves the current
  // event and both positions as they were.
  if (!car || !character || !vehiclePose) return;
  if (LocationsManager* locations = LocationsManager::Instance()) locations->ResetCurrentEvent();

  // Motion is cleared and physics switched off before the transform is set, so the car does not
  // carry its old speed to the new place. Physics is still off when this method returns.
  car->ResetVehicleMotion();
  car->EnableVehiclePhysics(false);
  car->GetTransform().SetPositionAndRotation(vehiclePose->position, vehiclePose->rotation);

  // A driver kept at the wheel rides along: the seat holds it wherever the car goes.
  const bool seatedInCar = character->PlayerMountingStatus() == kSeatedStatus && car->vehicleEntity &&
                           character->PassengingVehicleEntity() == car->vehicleEntity.Get();
  if (keepDriver && seatedInCar) {
    StopMovement(*character);
  } else if (characterPose) {
    // The character leaves its seat before being moved, because a seat holds its occupant and
    // would work against the new position.
    if (character->PassengingVehicleEntity()) character->CallServerFinalizeExitVehicle();
    StopMovement(*character);
    character->Teleport(characterPose->position);
    character->GetTransform().SetRotation(characterPose->rotation);
  } else {
    StopMovement(*character);
    // Beside the car: seat 0's exit point, else (a car without one) the character spawn pose.
    const Varkendel::VehicleEntity* entity = car->vehicleEntity.Get();
    // Read after the car has been moved, so an exit transform attached to the car gives a point
    // beside its new position. A car with no entity, no seats or no exit on its first seat yields
    // null.
    const Engine::Transform* exit =
        entity && !entity->seats.empty() ? entity->seats.front().exitTransform.Get() : nullptr;
    if (exit) {
      character->Teleport(exit->Position());
      character->GetTransform().SetRotation(exit->Rotation());
    } else if (const std::optional<Data::WorldPosition> spawn = CurrentCharacterSpawnPoint()) {
      character->Teleport(spawn->position);
      character->GetTransform().SetRotation(spawn->rotation);
    }
  }

  InitPlayerVehicleDamage();
  // Besides reloading the fuel, this clears the point from which driven distance is measured.
  // Without it the jump would count as driving and burn fuel.
  InitFuelConsumption();
  if (WorldStreamer* streamer = WorldStreamer::Instance()) streamer->WaitChunkLoading(vehiclePose->position);
  // Clears room around the arrival point, so the car does not land among traffic.
  GetWorld().Service<Engine::TrafficSystem>().ClearTrafficWithinRadius(vehiclePose->position, kTrafficClearRadius);
  if (Interface::OverlayScreen* overlay = Interface::OverlayScreen::Instance()) overlay->EnableLoadingScreen();
}

// A bare move for use inside an event: the character, the physics state, the current event and the
// loading screen are left alone. Teleport would reset the event.
void PlayerManager::FastVehicleTeloprt(const Data::WorldPosition& vehiclePose) {
  Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  if (!car) return;
  car->ResetVehicleMotion();
  car->GetTransform().SetPositionAndRotation(vehiclePose.position, vehiclePose.rotation);
}

void PlayerManager::ResetCarPosition() {
  const Interface::InterfaceManager* screens = Interface::InterfaceManager::Instance();
  const SceneLoaderManager* scenes = SceneLoaderManager::Instance();
  Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  // Ignored while a load is running, so a reset cannot start another teleport on top of one.
  if (screens && screens->loadingInProgress()) return;
  if (scenes && scenes->currentActiveScene != ActiveScene::GamePlay) return;
  if (!car || !PlayerCharacter()) return;

  LocationsManager* locations = LocationsManager::Instance();
  // The event cases come first and return, because Teleport calls ResetCurrentEvent and would end
  // the race or parking attempt that the player only wants to continue.
  if (locations && locations->currentRacingEvent) {
    car->ResetCarDuringRace();
    return;
  }
  if (locations && locations->currentParkingEvent) {
    // A parking event without a start point moves nothing, but still returns rather than falling
    // through to Teleport.
    if (const Engine::Transform* start = locations->currentParkingEvent->spawnPoint.Get())
      FastVehicleTeloprt(Data::WorldPosition{start->Position(), start->Rotation()});
    return;
  }
  // A stable position of (0, 0, 0) has magnitude 0 and leads to the parked car's spawn point; one
  // of (120, 0, 40) has a magnitude of about 126.5 and is used directly further down.
  if (car->stablePosition.position.magnitude() < kNoStablePose) {
    const std::optional<Data::WorldPosition> vehiclePose = CurrentVehicleSpawnPoint();
    std::optional<Data::WorldPosition> characterPose;
    // A driving player gets no pose of their own, which makes the teleport use the car's exit
    // point. On foot they go to the location's character spawn.
    if (characterState != CharacterState::Driving) characterPose = CurrentCharacterSpawnPoint();
    Teleport(characterPose, vehiclePose);
    return;
  }
  Teleport(std::nullopt, car->stablePosition);
}

}  // namespace GameAssets::Scripts::Managers
