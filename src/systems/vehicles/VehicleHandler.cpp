/*
 * Links one car's components to the game's control of it. Initialize looks the components up, and
 * until it has finished FixedUpdate does nothing. Each physics step then chooses inputs for a car
 * that is not the player's, from aiInputs while a race can run and from a fixed hold otherwise,
 * and copies them to an externally controlled car. EnableVehicleControl sets that external flag,
 * so it decides whether the inputs arrive. The same step also times the test that remembers a
 * stable pose, while EngineFailure is run separately by its caller.
 */
#include "systems/vehicles/VehicleHandler.h"

#include "definitions/driving/GroundConfigData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleWheel.h"
#include "kinds/types/GameEntityTypes.h"
#include "kinds/types/IGroundEntity.h"
#include "progress/map/LocationsManager.h"
#include "systems/vehicles/IAiCarControl.h"
#include "systems/vehicles/ICarPlayerManager.h"
#include "systems/vehicles/ICarServices.h"
#include "systems/vehicles/IPlayerCharacterState.h"
#include "systems/vehicles/VehicleCustomization.h"

namespace GameAssets::Scripts::Vehicles {

using Managers::ICarPlayerManager;

namespace {

// Asphalt (0) and gravel or off-road (3) in the game's ground table.
bool StableGroundMaterial(const Engine::VehicleWheel* wheel) {
  if (!wheel || !wheel->IsGrounded()) return false;
  const int32_t material = wheel->GroundMaterialIndex();
  return material == 0 || material == 3;
}

}  // namespace

void VehicleHandler::Initialize() {
  _randomTurn = Engine::Random::Range(1, 3);
  Engine::GameObject& go = GetGameObject();
  cacheRigidbody = go.GetComponent<Engine::Rigidbody>();
  carController = go.GetComponent<Engine::VehicleController>();
  vehicleCustomization = go.GetComponent<VehicleCustomization>();
  vehicleEntity = go.GetComponent<Varkendel::VehicleEntity>();
  cacheTransform = &GetTransform();
  collider_ = go.GetComponentInChildren<Engine::Collider>(true);
  if (VehicleCustomization* custom = vehicleCustomization.Get()) custom->Initialize();
  // Set last, so FixedUpdate never runs on references that are not yet looked up.
  initialized = true;
}

// Control and engine go together: a car that may not be driven also has its engine stopped. The
// last two flags are written whichever way that goes, and keepSteering is set only for the
// player's car at the end of a race.
void VehicleHandler::EnableVehicleControl(bool enable, bool fastStart, bool onRaceComplete) {
  Engine::VehicleController* car = carController.Get();
  if (!car) return;
  bool effective = enable;
  // The player's car is never driven while its character stands beside it.
  if (isPlayerVehicle) {
    const Managers::IPlayerCharacterState* character = Managers::IPlayerCharacterState::Instance();
    // With a character present but not riding, enable = true still ends as false. With no
    // character, the request stands as given.
    if (character && character->HasPlayerCharacter()) effective = enable && character->RidesVehicle();
  }
  if (effective) {
    car->canControl = true;
    car->StartEngine(fastStart);
  } else {
    car->canControl = false;
    car->KillEngine();
  }
  car->externalController = !isPlayerVehicle;
  car->keepSteering = onRaceComplete && isPlayerVehicle;
}

// Disabling turns gravity off, makes the body kinematic and switches off the one collider
// Initialize found; enabling reverses all three.
void VehicleHandler::EnableVehiclePhysics(bool enable) {
  if (Engine::Rigidbody* body = cacheRigidbody.Get()) {
    body->SetUseGravity(enable);
    body->SetIsKinematic(!enable);
  }
  if (Engine::Collider* c = collider_.Get()) c->SetEnabled(enable);
}

void VehicleHandler::ResetVehicleMotion() {
  if (Engine::VehicleController* car = carController.Get()) {
    car->applied.handbrake = 1;
    car->applied.throttle = 0;
    car->applied.brake = 0;
    car->applied.steer = 0;
  }
  Engine::Rigidbody* body = cacheRigidbody.Get();
  // A kinematic body keeps its velocities untouched, so to clear the motion this has to run while
  // physics is enabled, that is before EnableVehiclePhysics(false) or after
  // EnableVehiclePhysics(true).
  if (body && !body->IsKinematic()) {
    body->SetVelocity(Engine::Vector3::zero);
    body->SetAngularVelocity(Engine::Vector3::zero);
  }
}

// Looked up on each call instead of being cached by Initialize. EnableAi and ResetCarDuringRace do
// nothing on a car without an AI driver.
Racing::IAiCarControl* VehicleHandler::AiControl() const {
  return GetGameObject().GetComponent<Racing::IAiCarControl>();
}

void VehicleHandler::EnableAi(bool enable) {
  if (Racing::IAiCarControl* ai = AiControl()) ai->SetAiEnabled(enable);
}

void VehicleHandler::ResetCarDuringRace() {
  if (Racing::IAiCarControl* ai = AiControl()) ai->RequestReset();
}

void VehicleHandler::FixedUpdate() {
  if (!initialized) return;
  physicsTimer_ += Engine::Time::FixedDeltaTime();
  // The limit must be exceeded and the timer restarts from zero, dropping the remainder: with
  // steps of 0.25 s the test runs on every fifth step, not every fourth.
  if (physicsTimer_ > 1.0f) {
    physicsTimer_ = 0;
    StablePositionTest();
  }
  if (debug) {
    if (const Engine::VehicleController* car = carController.Get()) debugMirror.Refresh(*car);
  }
  if (!isPlayerVehicle) AiInput();
  Engine::VehicleController* car = carController.Get();
  // Comes after AiInput so the car receives this step's values. A car with scriptedInputs set
  // keeps its own. AiInput is skipped for the player's car, so if that car is flagged external it
  // gets `inputs` as they stand.
  if (car && car->externalController && !car->scriptedInputs) car->inputs = inputs;
}

// Stores the car's pose only when both front wheels stand on accepted ground and the surface ahead
// is marked stable too. If any check fails, the previous stablePosition is kept.
void VehicleHandler::StablePositionTest() {
  VehicleCustomization* custom = vehicleCustomization.Get();
  if (!custom || !StableGroundMaterial(custom->fL_wheel.Get()) || !StableGroundMaterial(custom->fR_wheel.Get())) return;
  const ICarPlayerManager* players = ICarPlayerManager::Instance();
  if (!players) return;
  const Engine::Transform& t = GetTransform();
  // On level ground with the car at height 10, the ray starts 16 m ahead at 11 and reaches down to
  // 6, so a drop of more than 4 m ahead finds nothing.
  const Engine::Vector3 from = t.Position() + t.Forward() * kStableProbeAhead + Engine::Vector3::up * kStableProbeRise;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(from, Engine::Vector3::down, hit, kStableProbeLength, players->StableSurfaceMask(),
                                Engine::QueryTriggerInteraction::Ignore))
    return;
  Engine::GameObject* object = hit.GetGameObject();
  auto* ground = object ? object->GetComponent<Varkendel::IGroundEntity>() : nullptr;
  if (!ground) return;
  const Data::GroundConfigData* config = ground->GetGroundConfig(hit.point);
  // The pose saved is the car's own, not the probed point.
  if (config && config->isStablePosition) stablePosition = {t.Position(), t.Rotation()};
}

void VehicleHandler::EngineFailure() {
  Engine::VehicleController* car = carController.Get();
  if (!car || !car->canControl || !isPlayerVehicle) return;
  const float speed = car->Speed();
  // Two thresholds keep the engine from flickering on and off. Passing 45 starts the failure,
  // which lasts until the speed is 35 or less, when the engine restarts. At 40 the engine is
  // therefore off while slowing from 46, but running while speeding up from 30.
  if (speed > 45.0f) _engineFailed = true;
  if (speed > 35.0f && _engineFailed) {
    if (car->drivetrain.engineRunning) car->KillEngine();
    if (car->Rpm() > 2000.0f) car->drivetrain.rawRpm = 0;
    PlayCantStartEngine();
  } else {
    car->StartEngine(true);
    _engineFailed = false;
    _showLowFuelWarning = false;
    _showHighDamageWarning = false;
  }
  // Only the first gear while fuel or condition is low; the warnings below show once per failed
  // stretch whatever the gear (a car whose first gear reaches 45 km/h never leaves it).
  if (car->CurrentGear() >= 1) car->ShiftTo(0);
  const ICarPlayerManager* players = ICarPlayerManager::Instance();
  Managers::ICarNotices* notices = Managers::ICarNotices::Instance();
  if (!players || !notices) return;
  if (!_showLowFuelWarning && players->CurrentFuel() <= 3.0f) {
    notices->ShowWarning(Managers::NotificationLabelType::NoFuel);
    _showLowFuelWarning = true;
  }
  if (!_showHighDamageWarning && players->CurrentDamage() <= 3) {
    notices->ShowWarning(Managers::NotificationLabelType::HighDamage);
    _showHighDamageWarning = true;
  }
}

void VehicleHandler::AiInput() {
  // With no locations manager or no current event there is no race, so the car is held just as it
  // is before a start.
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Racing::RaceEventBase* race = locations ? locations->currentRacingEvent.Get() : nullptr;
  if (race && race->CanRace()) {
    inputs.throttle = aiInputs.throttle;
    inputs.brake = aiInputs.brake;
    inputs.handbrake = aiInputs.handbrake;
    inputs.steer = aiInputs.steer;
    inputs.reverse = aiInputs.reverse;
    return;
  }
  // Held at the start, wheels turned half one way or the other.
  inputs.throttle = 0;
  inputs.brake = 0;
  inputs.handbrake = 1;
  // _randomTurn is drawn once in Initialize, so the car keeps its wheels to the same side for the
  // whole wait.
  inputs.steer = _randomTurn == 1 ? 0.5f : -0.5f;
  inputs.reverse = false;
}

Engine::Vector3 VehicleHandler::GetVehicleVelocity() const {
  const Engine::Rigidbody* body = cacheRigidbody.Get();
  return body ? body->Velocity() : Engine::Vector3::zero;
}

Engine::Vector3 VehicleHandler::GetVehicleDirection() const { return GetTransform().Forward(); }

void VehicleHandler::OnTriggerEnter(Engine::Collider& other) {
  // ResetCarPosition takes no car, so AI cars must be turned away here or their contact with water
  // would ask for the player's reset.
  if (!isPlayerVehicle || other.GetGameObject().Layer() != kWaterLayer) return;
  if (ICarPlayerManager* players = ICarPlayerManager::Instance()) players->ResetCarPosition();
}

// A clip is dropped while another plays. EngineFailure can ask for its clip on successive frames,
// and this keeps it from restarting each time; door sounds share the source, so they can be
// dropped as well.
void VehicleHandler::PlayClip(const Engine::AudioClipPtr& clip) {
  Engine::AudioSource* source = audioSource.Get();
  if (!source || source->IsPlaying()) return;
  source->clip = clip;
  source->volume = 1;
  source->Play();
}

}  // namespace GameAssets::Scripts::Vehicles
