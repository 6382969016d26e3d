/*
 * Turns a spawned car into a configured one: it picks the parts, applies looks and tuning, and
 * then tracks damage. Initialize finds the controller and handler, then either loads the player's
 * parts from the profile or draws random ones for an AI car. SetVehicleConfiguration comes last,
 * because it adds the chosen engine's and turbo's bonuses to the car's base figures. From then on
 * the damage part reports collisions, which lower localVehicleHealth and update the damage
 * texture.
 */
#include "systems/vehicles/VehicleCustomization.h"

#include <algorithm>
#include <cmath>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleDamage.h"
#include "systems/vehicles/CarPhysicsPreset.h"
#include "systems/vehicles/ICarPlayerManager.h"
#include "systems/vehicles/ICarServices.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Vehicles {

using Managers::ICarPlayerManager;

namespace {

constexpr const char* kPlayerVehicleTag = "PlayerVehicle";
constexpr const char* kAiVehicleTag = "AiVehicle";
constexpr int32_t kCarLayer = 11;
constexpr int32_t kUiLayer = 5;
constexpr float kDamageMultiplier = 0.25f;
constexpr float kDownForce = 50.0f;

// Draws from the first `count` entries, which lets a caller leave out the end of the list; count
// must not exceed the list's size. Zero gives null.
template <class T>
T* RandomEntry(const std::vector<T*>& list, size_t count) {
  if (count == 0) return nullptr;
  return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(count)))];
}

}  // namespace

// A car without a handler counts as an AI car.
bool VehicleCustomization::IsPlayerCar() const {
  const VehicleHandler* h = handler_.Get();
  return h && h->isPlayerVehicle;
}

void VehicleCustomization::Initialize() {
  Engine::GameObject& go = GetGameObject();
  controller_ = go.GetComponent<Engine::VehicleController>();
  handler_ = go.GetComponent<VehicleHandler>();

  // One body material per car, copied from the first body renderer's.
  if (!bodyMeshes.empty() && bodyMeshes.front() && !bodyMeshes.front()->materials.empty())
    bodyMaterial_ = bodyMeshes.front()->materials.front();
  // If there is no body mesh, or the first one has no material, bodyMaterial_ keeps its initial
  // value and is still named and applied.
  bodyMaterial_.name = go.Name() + " body";
  ApplyBodyMaterial();

  // Tuning is optional: without it no preset is applied and the controller keeps its current
  // physics values.
  const Managers::ICarTuning* tuning = Managers::ICarTuning::Instance();
  if (IsPlayerCar()) {
    LoadActiveVehicleCustomization(true);
    go.SetTag(kPlayerVehicleTag);
    if (tuning) ApplyPreset(tuning->PlayerVehiclePhysics());
  } else {
    RandomiseVehicleCustomization();
    const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
    if (refs && refs->aiMapPrefab) {
      Engine::GameObject* marker = Engine::Instantiate(*refs->aiMapPrefab, GetTransform().Position(),
                                                       GetTransform().Rotation(), &GetTransform());
      if (marker) marker->SetLayerRecursively(kUiLayer);
    }
    go.SetTag(kAiVehicleTag);
    if (tuning) ApplyPreset(tuning->AiVehiclePhysics());
  }
  go.SetLayer(kCarLayer);
  HookDamagePart();
  // Must follow the preset and the choice of parts: what it writes to the controller has to win
  // over the preset, and its sums read vehicleEngine and vehicleTurbo.
  SetVehicleConfiguration();
}

void VehicleCustomization::ApplyPreset(const Data::VehiclePhysicsRuntime& preset) {
  if (Engine::VehicleController* car = controller_.Get()) CarPhysicsPreset::Apply(preset, *car);
}

// The filter is refreshed on each call, but the handler is added only once; a second one would
// count every impact twice.
void VehicleCustomization::HookDamagePart() {
  Engine::VehicleController* car = controller_.Get();
  Engine::VehicleDamage* damage = car ? car->Damage() : nullptr;
  if (!damage) return;
  if (const ICarPlayerManager* players = ICarPlayerManager::Instance())
    damage->damageFilter = players->VehicleDamageFilter();
  if (hooked_) return;
  hooked_ = true;
  damage->onCollision.Add([self = Engine::Ref<VehicleCustomization>(this)](const Engine::VehicleCollisionInfo& info) {
    if (VehicleCustomization* c = self.Get()) c->OnDamagePartCollision(info);
  });
}

// Gives a share in 0..1. With a full-damage impulse of 12000, an impulse of 3000 gives 0.25 and
// 20000 is capped at 1. Writing the last test as !(x > 0) also catches a NaN divisor.
float VehicleCustomization::CollisionFraction(float impulse, float fullDamageImpulse) {
  if (!std::isfinite(impulse) || impulse <= 0 || !(fullDamageImpulse > 0)) return 0;
  return std::min(1.0f, impulse / fullDamageImpulse);
}

void VehicleCustomization::OnDamagePartCollision(const Engine::VehicleCollisionInfo& info) {
  const Engine::VehicleController* car = controller_.Get();
  const Engine::VehicleDamage* damage = car ? car->Damage() : nullptr;
  if (!damage || !damage->useDamage) return;
  GetDamageFromCollision(CollisionFraction(info.impulse, damage->fullDamageImpulse));
}

// The car's data supplies the part index for each category, and the player manager returns the
// part for that car. A category the data leaves empty is skipped and its field stays unchanged.
// Paint goes before vinyl, as both are applied through SetBodyColor. Without a progress service
// the car starts at full health.
void VehicleCustomization::LoadActiveVehicleCustomization(bool /*isPlayer*/) {
  ICarPlayerManager* players = ICarPlayerManager::Instance();
  const Data::VehicleData* car = vehicleData;
  if (!players || !car) return;
  const int32_t index = car->entityIndex;
  if (car->engine) vehicleEngine = players->GetEngineData(index, car->engine->entityIndex);
  if (car->turbo) vehicleTurbo = players->GetTurboData(index, car->turbo->entityIndex);
  if (car->wheels) {
    vehicleWheels = players->GetWheelsData(index, car->wheels->entityIndex);
    SetWheels(vehicleWheels);
  }
  if (car->paint) {
    vehiclePaint = players->GetPaintData(index, car->paint->entityIndex);
    SetBodyColor(vehiclePaint, true);
  }
  if (car->vinyl) {
    vehicleVinyl = players->GetVinylData(index, car->vinyl->entityIndex);
    SetBodyColor(vehicleVinyl, true);
  }
  Managers::ICarProgress* progress = Managers::ICarProgress::Instance();
  SetUpVehicleHealthState(progress ? progress->GetVehicleHealth(index) : 100);
}

void VehicleCustomization::RandomiseVehicleCustomization() {
  const ICarPlayerManager* players = ICarPlayerManager::Instance();
  if (!players) return;
  // Used only further down: of all values drawn, just 1 puts a vinyl on top of the paint.
  const int32_t r = Engine::Random::Range(0, 24);
  const auto& engines = players->EngineData();
  const auto& turbos = players->TurboData();
  const auto& paints = players->PaintData();
  // The draw leaves out the last two engines and turbos: with fewer than three there is nothing
  // to draw from, so the car keeps its own parts.
  if (engines.size() < 3 || turbos.size() < 3 || paints.empty()) {
    Engine::Log::Warning("[VehicleCustomization] Not enough parts to randomise '" + GetGameObject().Name() +
                         "'; it keeps its default parts");
    if (vehicleData) {
      vehicleEngine = vehicleData->engine;
      vehicleTurbo = vehicleData->turbo;
      vehiclePaint = vehicleData->paint;
      SetWheels(vehicleData->wheels);
      SetBodyColor(vehiclePaint, false);
    }
    SetUpVehicleHealthState(100);
    return;
  }
  // With five engines the draw covers the first three. The size check above also keeps the
  // unsigned subtraction from wrapping round.
  vehicleEngine = RandomEntry(engines, engines.size() - 2);
  vehicleTurbo = RandomEntry(turbos, turbos.size() - 2);
  if (vehicleData) SetWheels(vehicleData->wheels);
  vehiclePaint = RandomEntry(paints, paints.size());
  SetBodyColor(vehiclePaint, false);
  if (r == 1 && !players->VinylData().empty()) {
    vehicleVinyl = RandomEntry(players->VinylData(), players->VinylData().size());
    SetBodyColor(vehicleVinyl, false);
  }
  SetUpVehicleHealthState(100);
}

void VehicleCustomization::SetVehicleConfiguration() {
  Engine::VehicleController* car = controller_.Get();
  const Data::VehicleData* data = vehicleData;
  if (!car || !data) return;
  car->useNOS = true;
  car->useTurbo = true;
  car->useExhaustFlame = true;
  if (Engine::VehicleDamage* damage = car->Damage()) {
    damage->wheelDetachment = false;
    damage->wheelDamage = false;
    damage->damageMultiplier = kDamageMultiplier;
  }
  // The preset is a copy, so the new down force takes effect only once it is set back.
  Engine::VehicleBehaviour preset = car->BehaviourPreset();
  preset.downForce = kDownForce;
  car->SetBehaviourPreset(preset);
  if (Engine::Rigidbody* body = car->GetComponent<Engine::Rigidbody>()) body->SetMass(data->mass);

  const auto layout = static_cast<int32_t>(data->driveType);
  // Other layout values leave the controller's current drive type in place.
  if (layout >= 0 && layout <= 2) car->driveType = static_cast<Engine::DriveType>(layout);
  Engine::Drivetrain& d = car->drivetrain;
  d.totalGears = data->defaultGears;
  car->RebuildGears();

  // A missing engine or turbo adds nothing. For example, a default torque of 300 with an engine
  // adding 50 and the fallback extra of 70 gives 420.
  maxSpeed = data->defaultMaxSpeed + (vehicleEngine ? vehicleEngine->addSpeed : 0) +
             (vehicleTurbo ? vehicleTurbo->addSpeed : 0);
  const float extra = Managers::ICarTuning::Instance() ? Managers::ICarTuning::Instance()->ExtraTorque() : 70.0f;
  torque = extra + static_cast<float>(data->defaultTorque + (vehicleEngine ? vehicleEngine->addTorque : 0));
  rpm = data->defaultRpm + (vehicleTurbo ? vehicleTurbo->addRpm : 0);

  // All engine speeds derive from one figure. An rpm of 6000 gives a maximum of 7500, an idle
  // floor of 1000, an upshift at 6000 and a downshift at 4000; the gap between the two shift
  // points keeps the gearbox from hunting.
  const auto r = static_cast<float>(rpm);
  d.maxSpeed = static_cast<float>(maxSpeed);
  d.maxEngineTorque = torque;
  d.maxEngineRpm = r * 0.25f + r;
  d.maxTorqueRpm = r;
  d.minEngineRpm = r / 6.0f;
  d.shiftUpRpm = r;
  d.shiftDownRpm = r / 1.5f;
  // Both rebuilds come after the assignments above, so that they work from the new torque, rpm and
  // top speed. The earlier gear rebuild only had the new gear count.
  car->RebuildTorqueCurve();
  car->RebuildGears();
}

void VehicleCustomization::SetUpVehicleHealthState(int32_t value) {
  localVehicleHealth = std::clamp(value, 0, 100);
  SetDamageTexture(static_cast<float>(value));
}

void VehicleCustomization::RepairVehicle(int32_t value) {
  value = std::clamp(value, 0, 100);
  // The damage part is optional; the texture is updated even when there is none to repair.
  if (Engine::VehicleController* car = controller_.Get())
    if (Engine::VehicleDamage* damage = car->Damage()) damage->Repair();
  SetDamageTexture(static_cast<float>(value));
}

// For the player's car the manager holds the health, so the damage is reported first and the
// result read back; without a manager the health stays, but the event still fires. An AI car keeps
// its own count: 0.25 takes 25 points, so 100 becomes 75, never below 0. The points are cut to
// whole numbers, so a fraction under 0.01 costs nothing. NaN and infinity are dropped before the
// conversion to int.
void VehicleCustomization::GetDamageFromCollision(float fraction) {
  if (!std::isfinite(fraction)) return;
  fraction = std::clamp(fraction, 0.0f, 100.0f);
  if (IsPlayerCar()) {
    if (ICarPlayerManager* players = ICarPlayerManager::Instance()) {
      players->ReceivePlayerVehicleDamage(fraction);
      localVehicleHealth = players->CurrentDamage();
    }
    onPlayerVehicleCollision.Invoke(fraction);
  } else {
    localVehicleHealth = std::max(0, localVehicleHealth - static_cast<int32_t>(fraction * 100.0f));
  }
  SetDamageTexture(static_cast<float>(localVehicleHealth));
}

void VehicleCustomization::OnDestroy() { ResetWheels(); }

}  // namespace GameAssets::Scripts::Vehicles
