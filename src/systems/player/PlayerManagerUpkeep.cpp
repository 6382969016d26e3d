// The per-frame upkeep of the player: the character state, fuel burnt by distance, energy
// regained at home and elsewhere, the engine failure, and the car's condition after collisions.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/character/CharacterEntity.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "kinds/hud_api/IVehicleDashboard.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/PropertyController.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "systems/economy/EconomyManager.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/ICarServices.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/player/IVehicleHelpPanels.h"

namespace GameAssets::Scripts::Managers {

namespace {

// A fuel count point nearer to the origin than this means "not set yet"; InitFuelConsumption sets
// it to zero for that purpose.
constexpr float kUnsetPoint = 0.00001f;
// Upper bound of currentDamage, which despite its name holds the condition left: 100 is intact and
// collisions lower it towards 0.
constexpr float kMaxCondition = 100;

// The gameplay UI's car dashboard; none outside the gameplay scene or without a dashboard.
Varkendel::IVehicleDashboard* Dashboard(Engine::World& world) {
  const auto* ui = world.Single<Varkendel::IGamePlayUi>();
  return ui ? ui->VehicleDashboard() : nullptr;
}

}  // namespace

void PlayerManager::Update() {
  // Further instances do nothing, so fuel and energy are not counted twice in a frame.
  if (!IsFirstInstance()) return;
  if (!listsBuilt_) BuildClubClassLists();
  SetCharacterState();
  Varkendel::CharacterEntity* character = PlayerCharacter();
  if (!character) return;
  // Fuel is counted only while the character is in a vehicle, so a car moved while the player is
  // on foot costs nothing.
  if (character->PassengingVehicleEntity()) FuelConsumption();
  const LocationsManager* locations = LocationsManager::Instance();
  // One of the two recoveries runs per frame, never both. Inside a property the player does not
  // own, HomeEnergyRecovery returns early and no energy is regained.
  if (locations && locations->currentPropertyController) HomeEnergyRecovery();
  else EnergyRecovery();
  Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  if (!car) return;
  // Checked each frame after fuel consumption, so EngineFailure is called repeatedly for as long
  // as fuel or condition stays at or below the limit.
  if (currentFuel <= kEngineFailureAtOrBelow || static_cast<float>(currentDamage) <= kEngineFailureAtOrBelow)
    car->EngineFailure();
}

void PlayerManager::SetCharacterState() {
  const Varkendel::CharacterEntity* character = PlayerCharacter();
  if (!character) {
    characterState = CharacterState::Unknown;
    return;
  }
  // Tested first, so being in a vehicle wins over the health, indoor and water checks below.
  if (character->PassengingVehicleEntity()) {
    characterState = CharacterState::Driving;
    return;
  }
  if (character->CurrentHp() <= 0) {
    characterState = CharacterState::Dead;
    return;
  }
  // Indoors is tested before under water. A character without the movement component counts as
  // Outdoor.
  const auto* movement = character->GetGameObject().GetComponent<Varkendel::RigidBodyEntityMovement>();
  if (movement && movement->isIndoors) characterState = CharacterState::Indoor;
  else if (movement && movement->isUnderWater) characterState = CharacterState::Swimming;
  else characterState = CharacterState::Outdoor;
}

void PlayerManager::FuelConsumption() {
  const Vehicles::VehicleHandler* car = currentVehicleHandler.Get();
  if (!car) return;
  const Engine::Vector3 position = car->GetTransform().Position();
  // The first frame after a reset takes the car's position as the start, so the distance is 0 and
  // nothing is burnt.
  if (_fuelCountPoint.magnitude() < kUnsetPoint) _fuelCountPoint = position;
  // Straight-line distance from the last counted point, which moves only when a metre is counted,
  // so slow driving still adds up. With a metre as 1 and 0.4 travelled per frame, the distances
  // are 0.4, 0.8 and 1.2; the third frame counts one metre and restarts from there.
  _fuelCountDistance = (position - _fuelCountPoint).magnitude();
  // At most one metre a frame, however far the car went.
  if (_fuelCountDistance > kFuelMetre) {
    const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
    const float perMetre = economy ? economy->FuelPerMeter() : 0.0f;
    const float capacity = currentVehicleData ? currentVehicleData->defaultFuelTankCapacity : 0.0f;
    currentDistance += kKilometresPerMetre;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    currentFuel = std::clamp(currentFuel - perMetre, 0.0f, std::max(capacity, 0.0f));
    _fuelCount += perMetre;
    _fuelCountPoint = position;
    if (Varkendel::IVehicleDashboard* dashboard = Dashboard(GetWorld())) dashboard->SetVehicleFuel(currentFuel);
    // Shown once: the flag blocks repeats here, and GameData is told as well.
    if (!_showFuelHelp && currentFuel < kFuelHelpBelow) {
      _showFuelHelp = true;
      Progress::GameData::SetFuelHelp(true);
      if (auto* help = Interface::IVehicleHelpPanels::Instance(GetWorld())) help->ShowFuelPanel();
    }
  }
  // Saving is batched by fuel burnt, so the save data is not written for every metre. The
  // dashboard above is still updated each metre.
  if (_fuelCount >= kFuelSaveAfter) {
    _fuelCount = 0;
    if (Progress::DataHolder* holder = Progress::DataHolder::Instance())
      holder->SetVehicleFuel(CurrentVehicleIndex(), currentFuel);
  }
}

void PlayerManager::HomeEnergyRecovery() {
  const LocationsManager* locations = LocationsManager::Instance();
  const Property::PropertyController* home = locations ? locations->currentPropertyController.Get() : nullptr;
  if (!home || !home->owned) return;
  _homeRecoveryTimer += GetWorld().GetTime().deltaTime;
  if (_homeRecoveryTimer <= kHomeRecoveryPeriod) return;
  // Restarted before the economy check, so a missing economy manager costs this turn instead of
  // retrying every frame.
  _homeRecoveryTimer = 0;
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!economy) return;
  const Data::PropertyClassType propertyClass =
      home->propertyData ? home->propertyData->propertyClass : Data::PropertyClassType::None;
  // The class gives the base and customization adds to it: a base level of 3 with 2 customization
  // points makes level 5, which then sets the energy gained.
  currentLevel = economy->Prices().PropertyBaseLevel(propertyClass) +
                 (home->currentCustomization ? home->currentCustomization->levelPoints : 0);
  energyRestore = economy->Prices().PropertyEnergyRecoveryPerSecond(currentLevel);
  economy->AddEnergy(energyRestore, true);
}

void PlayerManager::EnergyRecovery() {
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!economy) return;
  _recoveryTimer += GetWorld().GetTime().deltaTime;
  // This timer is separate from the home timer, so time gathered outside is kept while the player
  // is at home and continues afterwards.
  if (_recoveryTimer <= economy->RestoreEnergySec()) return;
  _recoveryTimer = 0;
  economy->AddEnergy(economy->EnergyRecovery(), false);
}

void PlayerManager::ReceivePlayerVehicleDamage(float fraction) {
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  const float multiplier = economy ? economy->VehicleCollisionMultiplier() : 0.0f;
  const float damage = fraction * multiplier;
  // Only whole points are taken. With condition 80, fraction 0.25 and multiplier 30, the damage is
  // 7.5, truncated to 7, leaving 73; a hit below 1 leaves the condition as it is. NaN or infinity
  // becomes 0, because converting NaN to an integer is undefined.
  const float truncated = std::isfinite(damage) ? std::trunc(damage) : 0.0f;
  currentDamage = static_cast<int32_t>(std::clamp(static_cast<float>(currentDamage) - truncated, 0.0f, kMaxCondition));
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance())
    holder->SetVehicleHealth(CurrentVehicleIndex(), currentDamage);
  if (Varkendel::IVehicleDashboard* dashboard = Dashboard(GetWorld()))
    dashboard->SetVehicleHealth(static_cast<float>(currentDamage));
  // Compares the damage before truncation, so 7.5 exceeds a limit of 7 although the car loses just
  // 7 points.
  if (economy && damage > economy->MaxCollisionToDamageCharacter())
    Economy::EconomyManager::Instance()->DeductHealth(economy->HealthDamageOnCollision());
  if (!_showDamageHelp && currentDamage <= kDamageHelpAtOrBelow) {
    _showDamageHelp = true;
    Progress::GameData::SetDamageHelp(true);
    if (auto* help = Interface::IVehicleHelpPanels::Instance(GetWorld())) help->ShowDamagePanel();
  }
  // Unlike the help panel, the warning is repeated on every hit while the condition is this low.
  if (currentDamage <= kHighDamageAtOrBelow)
    if (ICarNotices* notices = GetWorld().Single<ICarNotices>())
      notices->ShowWarning(NotificationLabelType::HighDamage);
}

void PlayerManager::InitFuelConsumption() {
  _fuelCount = 0;
  // Zero marks the point as unset; the next FuelConsumption call replaces it with the car's
  // position at that time.
  _fuelCountPoint = Engine::Vector3::zero;
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  currentFuel = holder ? holder->GetVehicleFuel(CurrentVehicleIndex()) : 0.0f;
  currentDistance = 0;
  currentFuelTankCapacity = currentVehicleData ? currentVehicleData->defaultFuelTankCapacity : 0.0f;
  if (Varkendel::IVehicleDashboard* dashboard = Dashboard(GetWorld())) {
    if (currentVehicleData) dashboard->SetPlayerCarFuelType(static_cast<int32_t>(currentVehicleData->vehicleFuelType));
    dashboard->SetVehicleFuel(currentFuel);
  }
}

void PlayerManager::InitPlayerVehicleDamage() {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  currentDamage = holder ? holder->GetVehicleHealth(CurrentVehicleIndex()) : 0;
  if (Varkendel::IVehicleDashboard* dashboard = Dashboard(GetWorld()))
    dashboard->SetVehicleHealth(static_cast<float>(currentDamage));
}

void PlayerManager::RepairPlayerVehicle() {
  // The condition is read back from the save data, so the repaired value must be stored there
  // before this is called. The car's looks are then repaired to match that value.
  InitPlayerVehicleDamage();
  if (Vehicles::VehicleHandler* car = currentVehicleHandler.Get())
    if (Vehicles::VehicleCustomization* looks = car->vehicleCustomization.Get()) looks->RepairVehicle(currentDamage);
}

}  // namespace GameAssets::Scripts::Managers
