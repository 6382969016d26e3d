#include "screens/service/EvacuationSteps.h"

#include "data/game/LocationData.h"
#include "data/game/VehicleData.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "screens/framework/OverlayScreen.h"
#include "screens/menus/IServicePlayer.h"
#include "vehicles/audio/IAudioManager.h"

namespace GameAssets::Scripts::Interface {

void EvacuationSteps::Finish(const Map::LocationHolder& place, LoadingScreenState art,
                             const std::function<void()>& beforeTeleport) {
  IServicePlayer* player = IServicePlayer::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const Data::LocationData* location = place.locationData;
  const Data::VehicleData* car = player ? player->CurrentVehicleData() : nullptr;
  if (holder && car && location) holder->SetActiveLocation(car->entityIndex, location->entityIndex);
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->SetLoadingScreenArt(art);
  if (beforeTeleport) beforeTeleport();
  if (player && location) player->Teleport(location->eventCharacterSpawn, location->eventVehicleSpawn);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayEmergencySound();
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseBigMap();
  if (holder) holder->SaveData();
}

void EvacuationSteps::PlayFailed() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayFailedSound();
}

void EvacuationSteps::PlayClick() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
}

void EvacuationSteps::Fade() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

}  // namespace GameAssets::Scripts::Interface
