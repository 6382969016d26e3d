/*
 * Picks what the assistant marker points at and carries out fast travel.
 * ProcessNavigationAssistant adds up real time and, once a period has passed, calls one of the
 * SetClosest methods; these take their origin from AssistantOrigin and hand the result to
 * SetAssistantTarget, which moves both the map marker and the on-screen one. Fast travel takes two
 * steps: SetFastTravel prices the selected icon into fastTravelFuelCost, and FastTravel later
 * charges that stored amount and teleports, so the pricing has to come first.
 */
#include <string>

#include "definitions/driving/LocationData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/util/NumberText.h"
#include "progress/map/IMapServices.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"
#include "progress/map/ScreenMarker.h"
#include "progress/options/OptionsValues.h"

// The navigation assistant (one decision per period of real time while the player drives or
// walks outside events) and fast travel to the big map's selection.
namespace GameAssets::Scripts::Map {

namespace {

// Fuel counts as low strictly below its limit, the other two at their limits as well: a fuel of 11
// passes, a condition of 10 does not.
constexpr float kLowFuel = 11;
constexpr float kLowCondition = 10;
constexpr float kLowHp = 10;

// Without a locations manager no event counts as running, so the assistant is not held back by its
// absence.
bool EventRunning() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations && (locations->currentRacingEvent || locations->currentParkingEvent);
}

}  // namespace

void MapManager::ProcessNavigationAssistant(float unscaledDeltaTime) {
  const Interface::OptionsValues* options = Interface::OptionsValues::Instance();
  if (options && !options->navigationAssistant) return;
  const IMapServices* services = IMapServices::Instance();
  // These returns come before the timer advances, so time spent in an event or without a character
  // or car does not count, and the sum already reached is kept.
  if (!services || !services->CharacterPose() || !services->CarPose() || EventRunning()) return;
  _timer += unscaledDeltaTime;
  // The comparison is strict: a sum of exactly 3.0 waits for the next frame. The reset to zero
  // drops any overshoot, so periods run slightly longer than three seconds.
  if (!(_timer > AssistantPeriod)) return;
  _timer = 0;
  // The order is the priority. With fuel at 5 and condition at 4 the fuel station wins, and the
  // service station gets its turn once fuel is back at 11 or more. A race is suggested when
  // nothing is low.
  if (services->CurrentFuel() < kLowFuel) SetClosestFuelStation();
  else if (services->CurrentCondition() <= kLowCondition) SetClosestServiceStation();
  else if (services->CharacterHp() <= kLowHp) SetClosestHospital();
  else if (services->CharacterMp() < static_cast<float>(services->RaceEnergyPrice(Data::EnergyPriceTier::EnergyT2)))
    SetClosestHouse();
  else SetClosestRace();
}

// Besides returning the origin, this refreshes savedPosition, which SetFastTravel and the house
// focus use as their fallback. The car's position is preferred; the saved one serves when there is
// no car pose.
Engine::Vector3 MapManager::AssistantOrigin() {
  const IMapServices* services = IMapServices::Instance();
  if (services) savedPosition = services->CurrentCharacterSpawnPoint();
  const std::optional<MapPose> car = services ? services->CarPose() : std::nullopt;
  _location = car ? car->position : savedPosition.position;
  return _location;
}

// A null location clears _closest and stops there, so the markers keep whatever target they had
// before.
void MapManager::SetAssistantTarget(LocationHolder* location) {
  _closest = location;
  if (!location) return;
  if (LocationHolder* marker = assistantMarkerHolder.Get()) {
    marker->GetGameObject().SetActive(true);
    marker->SetWorldCoordinates(location->GetWorldCoordinates());
    if (MapIcon* icon = marker->mainMapIcon.Get()) icon->GetTransform().SetAsLastSibling();
  }
  if (ScreenMarker* screen = ScreenMarker::Instance()) screen->SetAssistantMarker(true, location);
}

void MapManager::SetClosestFuelStation() {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Engine::Vector3 from = AssistantOrigin();
  SetAssistantTarget(locations ? locations->GetClosestFuelStation(from) : nullptr);
}

void MapManager::SetClosestServiceStation() {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Engine::Vector3 from = AssistantOrigin();
  SetAssistantTarget(locations ? locations->GetClosestService(from) : nullptr);
}

void MapManager::SetClosestHospital() {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Engine::Vector3 from = AssistantOrigin();
  SetAssistantTarget(locations ? locations->GetClosestHospital(from) : nullptr);
}

void MapManager::SetClosestHouse() {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Engine::Vector3 from = AssistantOrigin();
  SetAssistantTarget(locations ? locations->GetClosestHouse(from) : nullptr);
}

void MapManager::SetClosestRace() {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Engine::Vector3 from = AssistantOrigin();
  SetAssistantTarget(locations ? locations->GetClosestRace(from) : nullptr);
}

void MapManager::RemoveAssistantMarker() {
  if (LocationHolder* marker = assistantMarkerHolder.Get()) marker->GetGameObject().SetActive(false);
  if (ScreenMarker* screen = ScreenMarker::Instance()) screen->SetAssistantMarker(false, nullptr);
}

std::string MapManager::FastTravelCostText(float cost, int32_t fuelType, int32_t measurement) {
  if (fuelType == static_cast<int32_t>(Data::VehicleFuelType::ElectricEngine))
    return Engine::NumberText::Fixed(cost, 1) + " kWh";
  if (fuelType != static_cast<int32_t>(Data::VehicleFuelType::PetrolEngine)) return {};
  if (measurement == 1) return Engine::NumberText::Fixed(cost, 1) + " L";
  // The petrol cost is held in litres; the conversion touches the text alone, and
  // fastTravelFuelCost stays in the unit that is charged.
  if (measurement == 0) return Engine::NumberText::Fixed(cost * Interface::OptionsValues::GallonMultiplier, 1) + " Gal";
  return {};
}

void MapManager::SetFastTravel() {
  if (!selectedIcon) return;
  LocationHolder* holder = selectedIcon->locationHolder.Get();
  EventDetailedInfo* info = eventDetailedInfo.Get();
  // A location without a progress record counts as locked: nothing is priced for it.
  if (!holder || !holder->runtimeData || !holder->runtimeData->eventUnlocked) {
    if (info) info->ShowFastTravelUnlock(holder ? holder->locationData : nullptr);
    return;
  }
  MapController* view = mainMapController.Get();
  // Both ends are local map positions, so the fallback world position goes through LocalOf before
  // the two are subtracted.
  const Engine::Vector3 from = view && view->player ? view->player->GetTransform().LocalPosition()
                                                    : MapController::LocalOf(savedPosition.position);
  fastTravelDistance = (from - selectedIcon->GetTransform().LocalPosition()).magnitude();
  IMapServices* services = IMapServices::Instance();
  fastTravelFuelCost = (services ? services->FuelPerMeterFastTravel() : 0.0f) * fastTravelDistance;
  const Data::VehicleData* car = services ? services->CurrentVehicleData() : nullptr;
  const Interface::OptionsValues* options = Interface::OptionsValues::Instance();
  const int32_t measurement = options ? options->measurement : 0;
  // The value -1 marks the lack of a car.
  const int32_t fuelType = car ? static_cast<int32_t>(car->vehicleFuelType) : -1;
  const std::string text = FastTravelCostText(fastTravelFuelCost, fuelType, measurement);
  if ((measurement == 0 || measurement == 1) && info) info->SetFastTravelButton(text);
}

void MapManager::FastTravel() {
  if (!selectedIcon) return;
  IMapServices* services = IMapServices::Instance();
  if (!services) return;
  LocationHolder* holder = selectedIcon->locationHolder.Get();
  const Data::LocationData* location = holder ? holder->locationData : nullptr;
  const Data::VehicleData* car = services->CurrentVehicleData();
  // Only an unlocked location was priced; without a car there is nothing to move or pay with.
  if (!location || !holder->runtimeData || !holder->runtimeData->eventUnlocked || !car) return;
  // Outside gameplay there is no character to check, so these conditions apply to a running game
  // alone.
  if (services->InGamePlay()) {
    const std::optional<MapPose> character = services->CharacterPose();
    if (!character || services->CharacterDead()) return;
  }
  // The last condition that can refuse the trip. It comes after the other checks so that no fuel
  // is taken for a trip that is then turned down, and before the first change to location or
  // position.
  if (!services->DeductFuel(fastTravelFuelCost)) return;
  services->PlaySound(MapSound::EngineStart);
  services->SetActiveLocation(car->entityIndex, location->entityIndex);
  services->Teleport(location->eventCharacterSpawn, location->eventVehicleSpawn);
  CloseBigMap();
  // Saving comes last so that the spent fuel, the new active location and the teleport have all
  // been requested by then.
  services->SaveData();
}

}  // namespace GameAssets::Scripts::Map
