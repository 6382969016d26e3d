/*
 * Answers the pause menu's questions and carries out its commands by passing each one to the
 * manager that does the work. No state is kept here: the manager is looked up anew on every call,
 * so a call made while it is absent does nothing or returns null, false or zero. Queries and
 * commands are independent, and the caller decides their order.
 */
#include "screens/menus/PauseMenuServices.h"

#include "definitions/driving/VehicleEventData.h"
#include "engine/core/World.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "progress/world/SceneLoaderManager.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/IWalletPlayer.h"
#include "systems/events/EventStartCredit.h"
#include "ui/audio/IAudioManager.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

// Null when there is no registry or no event is set, so test it before passing the event by
// reference to ReturnToStart.
const Data::VehicleEventData* PauseMenuServices::CurrentEvent() const {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations ? locations->currentEventData : nullptr;
}

bool PauseMenuServices::CharacterAlive() const {
  Economy::IWalletPlayer* wallet = Economy::IWalletPlayer::Instance();
  const Economy::IWalletLiveCharacter* character = wallet ? wallet->PlayerCharacterEntity() : nullptr;
  // A missing wallet player or character counts as not alive, as does one with 0 hit points.
  return character && character->CurrentHp() > 0;
}

float PauseMenuServices::FuelPerMetre() const {
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  return economy ? economy->FuelPerMeterFastTravel() : 0.0f;
}

bool PauseMenuServices::PayFuel(float litres) {
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  // Without an economy this is false, so a caller can't mistake a free rate of 0 from FuelPerMetre
  // for a successful payment.
  return economy && economy->DeductFuel(litres);
}

// The sound, the credit and the teleport are separate steps; a missing service skips its own step
// and leaves the others to run.
void PauseMenuServices::ReturnToStart(const Data::VehicleEventData& event) {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayEngineStartSound();
  // The run already paid its energy; the start it returns to does not take it again.
  if (Engine::World* world = Engine::World::CurrentOrNull()) Racing::EventStartCredit::Of(*world).Restarted(event);
  // The driver stays at the wheel and comes back with the car.
  if (IServicePlayer* player = IServicePlayer::Instance())
    player->ReturnToEventStart(event.eventCharacterSpawn, event.eventVehicleSpawn);
}

void PauseMenuServices::EndCurrentEvent() {
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->ResetCurrentEvent();
}

void PauseMenuServices::CloseMiniMap() {
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseMiniMap();
}

void PauseMenuServices::LoadMainMenu() {
  if (Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance()) scenes->LoadMainMenu();
}

void PauseMenuServices::RemoveMarker() {
  if (Map::MapManager* map = Map::MapManager::Instance()) map->RemoveMarker();
}

void PauseMenuServices::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
