#include "screens/menus/PauseScreen.h"

#include "data/game/VehicleData.h"
#include "data/game/VehicleEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/economy/EconomyManager.h"
#include "progress/economy/IWalletPlayer.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/OptionsScreen.h"
#include "screens/framework/ChildBinding.h"
#include "screens/framework/FirstScreen.h"
#include "screens/framework/InterfaceManager.h"
#include "screens/framework/OverlayScreen.h"
#include "screens/framework/ScreenButtons.h"
#include "screens/menus/IServicePlayer.h"
#include "screens/menus/OpenWorldToggle.h"
#include "vehicles/audio/IAudioManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

void ClickAndFade() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

void SaveProfile() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

void EndCurrentEvent() {
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->ResetCurrentEvent();
}

const Data::VehicleEventData* CurrentEvent() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations ? locations->currentEventData : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

void PauseScreen::Awake() {
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Audio::IPauseScreenView>(this);
  Engine::GameObject& self = GetGameObject();
  if (!restartRaceButton) restartRaceButton = ChildBinding::Find(self, "Window/RestartRace");
  if (!cancelRaceButton) cancelRaceButton = ChildBinding::Find(self, "Window/CancelRace");
  if (!placeholderPanel) placeholderPanel = ChildBinding::Find(self, "Window/Placeholder");
  ChildBinding::Bind(fastTravelCost, self, "Window/RestartRace/Cost");
  ScreenBase::Awake();
  InitializeWindow();
  openHandle_ = OnOpenCallback.Add([this] { OnOpen(); });
  closeHandle_ = OnCloseCallback.Add([] { ClickAndFade(); });
  BindScreenButton(restartRaceButton.Get(), this, &PauseScreen::RestartRace);
  BindScreenButton(cancelRaceButton.Get(), this, &PauseScreen::CancelRace);
  BindScreenButton(ChildBinding::Find(self, "Window/MainMenu"), this, &PauseScreen::ReturnToMainMenu);
}

void PauseScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  if (world.Single<PauseScreen>() != this) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  world.UnregisterSingle<Audio::IPauseScreenView>(this);
  world.UnregisterSingle(this);
}

void PauseScreen::TogglePauseMenu() { ToggleOpenWorldScreen(*this); }

void PauseScreen::CancelRace() {
  Hide();
  EndCurrentEvent();
}

void PauseScreen::RestartRace() {
  const Data::VehicleEventData* event = CurrentEvent();
  if (!event) return;
  Economy::IWalletPlayer* wallet = Economy::IWalletPlayer::Instance();
  const Economy::IWalletLiveCharacter* character = wallet ? wallet->PlayerCharacterEntity() : nullptr;
  if (!character || character->CurrentHp() <= 0) return;
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  // Too little fuel: the economy opens the evacuation screen and warns; the event goes on.
  if (!economy || !economy->DeductFuel(fastTravelFuelCost)) return;
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayEngineStartSound();
  if (IServicePlayer* player = IServicePlayer::Instance())
    player->Teleport(event->eventCharacterSpawn, event->eventVehicleSpawn);
  Hide();
}

void PauseScreen::ReturnToMainMenu() {
  Hide();
  EndCurrentEvent();
  Map::MapManager* map = Map::MapManager::Instance();
  if (map) map->CloseMiniMap();
  if (Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance()) scenes->LoadMainMenu();
  SaveProfile();
  if (map) map->RemoveMarker();
}

void PauseScreen::OnOpen() {
  const bool inEvent = CurrentEvent() != nullptr;
  SetActive(restartRaceButton, inEvent);
  SetActive(cancelRaceButton, inEvent);
  SetActive(placeholderPanel, !inEvent);
  if (inEvent) SetUpRaceRestart();
  SaveProfile();
  ClickAndFade();
}

void PauseScreen::SetUpRaceRestart() {
  const Data::VehicleEventData* event = CurrentEvent();
  const IServicePlayer* player = IServicePlayer::Instance();
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!event || !player) return;
  fastTravelDistance = Engine::Vector3::Distance(player->CurrentCharacterPosition(), event->eventTriggerLocation);
  fastTravelFuelCost = (economy ? economy->FuelPerMeterFastTravel() : 0.0f) * fastTravelDistance;
  const Data::VehicleData* car = player->CurrentVehicleData();
  const bool electric = car && car->vehicleFuelType == Data::VehicleFuelType::ElectricEngine;
  const OptionsScreen* options = OptionsScreen::Instance();
  const int measurement = options ? options->measurement : 0;
  Engine::Text* text = fastTravelCost.Get();
  if (text && (measurement == 0 || measurement == 1))
    text->SetText(RestartPriceText(fastTravelDistance, fastTravelFuelCost, electric, measurement));
}

std::string PauseScreen::RestartPriceText(float distance, float fuelCost, bool electric, int measurement) {
  std::string fuel;
  if (electric) fuel = Engine::NumberText::Fixed(fuelCost, 1) + " kWh";
  else if (measurement == 1) fuel = Engine::NumberText::Fixed(fuelCost, 1) + " L";
  else if (measurement == 0) fuel = Engine::NumberText::Fixed(fuelCost * kGallonMultiplier, 1) + " Gal";
  const float kilometres = distance / 1000.0f;
  if (measurement == 0) return Engine::NumberText::Fixed(kilometres * kMilesMultiplier, 1) + " mi: " + fuel;
  if (measurement == 1) return Engine::NumberText::Fixed(kilometres, 1) + " km: " + fuel;
  return {};
}

}  // namespace GameAssets::Scripts::Interface
