/*
 * Connects the evacuation procedure to the running game by passing each of its steps to the
 * economy, player, location, save, overlay, audio or map singleton. The two static methods are the
 * way in for the screens: each looks up the economy and builds a short-lived object around it. The
 * order of the steps is decided by Economy::Evacuation, not here. Apart from the economy, which is
 * held by reference, singletons are looked up on every call, and a step whose singleton is absent
 * is skipped or reports no place.
 */
#include "screens/service/EvacuationServices.h"

#include "definitions/driving/LocationData.h"
#include "definitions/driving/VehicleData.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

using Economy::EvacuationKind;

std::optional<int32_t> EvacuationServices::CurrentQuote(EvacuationKind kind) {
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!economy) return std::nullopt;
  return EvacuationServices(*economy).Price(kind);
}

// An empty result means that there was no economy and nothing ran. A refusal during the run is
// reported inside the receipt instead, so callers have to check both.
std::optional<Economy::EvacuationReceipt> EvacuationServices::RunCurrent(EvacuationKind kind) {
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!economy) return std::nullopt;
  EvacuationServices services(*economy);
  return Economy::Evacuation::Run(kind, services);
}

// Fuel and service stations share one price; only the hospital has its own.
int32_t EvacuationServices::Price(EvacuationKind kind) const {
  return kind == EvacuationKind::Hospital ? economy_.MedicalServiceCost() : economy_.EvacuationServiceCost();
}

// Returns null when the player or the locations registry is absent, when no place is found, or
// when the place found carries no location data. The distance is taken from the character, not
// from the car.
const Data::LocationData* EvacuationServices::NearestPlace(EvacuationKind kind) {
  IServicePlayer* player = IServicePlayer::Instance();
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (!player || !locations) return nullptr;
  const Engine::Vector3 from = player->CurrentCharacterPosition();
  const Map::LocationHolder* place = kind == EvacuationKind::Hospital      ? locations->GetClosestHospital(from)
                                     : kind == EvacuationKind::FuelStation ? locations->GetClosestFuelStation(from)
                                                                           : locations->GetClosestService(from);
  return place ? place->locationData : nullptr;
}

// The result of the deduction is passed on, so the caller can tell whether the cash was taken.
bool EvacuationServices::Pay(int32_t cost, const std::string& item) { return economy_.DeductCash(cost, item); }

// Records the place as the active location of the player's current car, keyed by the car's entity
// index. Without a current car nothing is recorded.
void EvacuationServices::SetCarLocation(const Data::LocationData& place) {
  IServicePlayer* player = IServicePlayer::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const Data::VehicleData* car = player ? player->CurrentVehicleData() : nullptr;
  if (holder && car) holder->SetActiveLocation(car->entityIndex, place.entityIndex);
}

void EvacuationServices::ShowArrivalArt(LoadingScreenState art) {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->SetLoadingScreenArt(art);
}

void EvacuationServices::RestoreHealth() {
  constexpr int32_t kFullHealth = 1000;  // the wallet caps it at the character's maximum
  economy_.AddHealth(kFullHealth);
  // Health is added before the character is taken out of the ragdoll.
  if (IServicePlayer* player = IServicePlayer::Instance()) player->LeaveRagdoll();
}

// Character and vehicle each have their own spawn at the place, and both are handed over in one
// call.
void EvacuationServices::Teleport(const Data::LocationData& place) {
  if (IServicePlayer* player = IServicePlayer::Instance())
    player->Teleport(place.eventCharacterSpawn, place.eventVehicleSpawn);
}

void EvacuationServices::Announce() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayEmergencySound();
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseBigMap();
}

void EvacuationServices::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
