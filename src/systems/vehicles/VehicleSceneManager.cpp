/*
 * Keeps the scene's list of cars, a recorder for each car added, and the car the player drives.
 * Spawn and destroy notices change the list, while RegisterPlayer and DeRegisterPlayer change the
 * active car. Update compares that car with the previous frame's to announce a change, then
 * refreshes the dashboard, main camera and record mode. Cars and recorders are held through
 * references that can become empty, so they are tested before use.
 */
#include "systems/vehicles/VehicleSceneManager.h"

#include <algorithm>

#include "base/utils/TimeScaleOwner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleController.h"
#include "systems/vehicles/ICarSceneServices.h"

namespace GameAssets::Scripts::Vehicles {

void VehicleSceneManager::Awake() {
  Engine::World& world = GetWorld();
  if (VehicleSceneManager* existing = Instance(world); existing && existing != this) {
    // A second manager destroys itself and returns before it registers or subscribes, so the first
    // stays the only one the world knows.
    world.Destroy(this);
    return;
  }
  world.RegisterSingle(this);
  orgTimeScale = world.GetTime().timeScale;
  // The callback holds a Ref and not a bare pointer, so a signal that arrives after this manager
  // is gone does nothing. The handle is kept for OnDisable to unsubscribe with.
  if (ISlowMotionSource* source = ISlowMotionSource::Instance(world))
    slowMotionHandle_ = source->OnSlowMotion().Add([self = Engine::Ref<VehicleSceneManager>(this)](bool state) {
      if (VehicleSceneManager* m = self.Get()) m->OnSlowMotionInput(state);
    });
}

void VehicleSceneManager::Start() { StartCoroutine(GetAllTerrains()); }

void VehicleSceneManager::OnDisable() {
  if (slowMotionHandle_ == 0) return;
  if (ISlowMotionSource* source = ISlowMotionSource::Instance(GetWorld()))
    source->OnSlowMotion().Remove(slowMotionHandle_);
  // Zero means not subscribed, so disabling again removes nothing.
  slowMotionHandle_ = 0;
}

void VehicleSceneManager::OnDestroy() {
  // Withdraws a request still in force, so that destroying the manager during slow motion does not
  // leave its request behind.
  Varkendel::TimeScaleOwner::Of(GetWorld()).Release(this);
  GetWorld().UnregisterSingle(this);
}

void VehicleSceneManager::OnSlowMotionInput(bool state) {
  // Through the one owner of the time scale: leaving slow motion gives back what was in force
  // when it began and never lifts a screen that stopped time.
  Varkendel::TimeScaleOwner& owner = Varkendel::TimeScaleOwner::Of(GetWorld());
  if (state) owner.Request(this, kSlowMotionScale);
  else owner.Release(this);
}

void VehicleSceneManager::RegisterPlayer(Engine::VehicleController* playerVehicle) {
  // The car-physics engine keeps no stored customisation and no customisation panel here, so
  // loading and refreshing them is nothing.
  activePlayerVehicle = playerVehicle;
}

void VehicleSceneManager::RegisterPlayer(Engine::VehicleController* playerVehicle, bool isControllable) {
  RegisterPlayer(playerVehicle);
  if (playerVehicle) playerVehicle->canControl = isControllable;
}

// A null car still clears the active one before returning, as in the other overloads. This
// overload alone also starts or stops the engine.
void VehicleSceneManager::RegisterPlayer(Engine::VehicleController* playerVehicle, bool isControllable,
                                         bool engineState) {
  activePlayerVehicle = playerVehicle;
  if (!playerVehicle) return;
  playerVehicle->canControl = isControllable;
  if (engineState) playerVehicle->StartEngine(true);
  else playerVehicle->KillEngine();
}

void VehicleSceneManager::DeRegisterPlayer() {
  // Only control is taken away; the engine is left as it was.
  if (Engine::VehicleController* car = activePlayerVehicle.Get()) car->canControl = false;
  activePlayerVehicle = nullptr;
}

// Adding the same car twice leaves one list entry and one recorder, but the recorder check is
// started on each call.
void VehicleSceneManager::AddVehicle(Engine::VehicleController& car) {
  const bool known = std::any_of(allVehicles.begin(), allVehicles.end(),
                                 [&car](const Engine::Ref<Engine::VehicleController>& v) { return v.Get() == &car; });
  if (!known) {
    allVehicles.emplace_back(&car);
    // Must come before the search below: it collects recorders already on this object or its
    // children, so a car that has one is not given a second.
    RebuildRecorders();
    const bool recorded = std::any_of(
        allRecorders.begin(), allRecorders.end(),
        [&car](const Engine::Ref<Engine::VehicleRecorder>& r) { return r && r->carController.Get() == &car; });
    if (!recorded) {
      auto* recorder = GetGameObject().AddComponent<Engine::VehicleRecorder>();
      recorder->carController = &car;
      allRecorders.emplace_back(recorder);
    }
  }
  StartCoroutine(CheckRecorders());
}

void VehicleSceneManager::OnCarSpawned(Engine::VehicleController& car) {
  AddVehicle(car);
  // While the flag is set, each car that arrives here becomes the active one, so the latest wins.
  // AI cars come in through OnAiCarSpawned and are not registered as the player's.
  if (registerFirstVehicleAsPlayer) RegisterPlayer(&car);
}

void VehicleSceneManager::OnAiCarSpawned(Engine::VehicleController& aiCar) { AddVehicle(aiCar); }

void VehicleSceneManager::OnPlayerCarDestroyed(Engine::VehicleController& car) {
  // Entries whose car has already gone are dropped along with the named one.
  std::erase_if(allVehicles, [&car](const Engine::Ref<Engine::VehicleController>& v) { return !v || v.Get() == &car; });
  StartCoroutine(CheckRecorders());
}

void VehicleSceneManager::OnCameraSpawned(Engine::GameObject& camera) {
  activePlayerGamePlayCameraController = camera.GetComponent<ICameraRig>();
}

void VehicleSceneManager::ChangeCamera() {
  if (activePlayerGamePlayCameraController) activePlayerGamePlayCameraController->ChangeCamera();
}

void VehicleSceneManager::RebuildRecorders() {
  allRecorders.clear();
  for (Engine::VehicleRecorder* r : GetGameObject().GetComponentsInChildren<Engine::VehicleRecorder>(true))
    allRecorders.emplace_back(r);
}

void VehicleSceneManager::Record() {
  for (const Engine::Ref<Engine::VehicleRecorder>& r : allRecorders)
    if (r) r->Record();
}

void VehicleSceneManager::Play() {
  for (const Engine::Ref<Engine::VehicleRecorder>& r : allRecorders)
    if (r) r->Play();
}

void VehicleSceneManager::Stop() {
  for (const Engine::Ref<Engine::VehicleRecorder>& r : allRecorders) {
    if (!r) continue;
    r->Stop();
    // With the flag cleared, VehicleHandler stops copying its inputs into the car until
    // EnableVehicleControl sets it again.
    if (Engine::VehicleController* car = r->carController.Get()) car->externalController = false;
  }
}

// A drivable car shows the full dashboard unless the customisation display is open. Without one
// the dashboard goes off, even from customisation.
void VehicleSceneManager::CheckCanvas() {
  if (!activePlayerCanvas) return;
  const Engine::VehicleController* car = activePlayerVehicle.Get();
  const bool drivable = car && car->canControl && car->GetGameObject().ActiveInHierarchy() && car->Enabled();
  if (drivable) {
    if (activePlayerCanvas->DisplayType() != DashboardDisplayType::Customization)
      activePlayerCanvas->SetDisplayType(DashboardDisplayType::Full);
  } else {
    activePlayerCanvas->SetDisplayType(DashboardDisplayType::Off);
  }
}

void VehicleSceneManager::Update() {
  Engine::VehicleController* car = activePlayerVehicle.Get();
  // Losing the car raises no event, but it is remembered: car A, a frame with none, then A again
  // raises it twice. Going from A to B and back within one frame raises nothing.
  if (car && car != lastActivePlayerVehicle.Get()) OnVehicleChanged.Invoke();
  // Written after the event, so during it this still holds the previous car.
  lastActivePlayerVehicle = car;
  if (disableUIWhenNoPlayerVehicle && activePlayerCanvas) CheckCanvas();
  activeMainCamera = Engine::Camera::Main(GetWorld());
  // The first recorder speaks for all; with none, recordMode keeps its last value.
  if (!allRecorders.empty() && allRecorders.front()) recordMode = allRecorders.front()->Mode();
}

}  // namespace GameAssets::Scripts::Vehicles
