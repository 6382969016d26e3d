#include "screens/service/VehicleEvacuationScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "progress/economy/EconomyManager.h"
#include "progress/economy/IWalletPlayer.h"
#include "progress/map/LocationsManager.h"
#include "screens/framework/ChildBinding.h"
#include "screens/framework/FirstScreen.h"
#include "screens/framework/InterfaceManager.h"
#include "screens/framework/ScreenButtons.h"
#include "screens/menus/IServicePlayer.h"
#include "screens/service/EvacuationSteps.h"

namespace GameAssets::Scripts::Interface {

void VehicleEvacuationScreen::Awake() {
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Economy::IVehicleEvacuation>(this);
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(priceText, self, "Window/Price");
  ScreenBase::Awake();
  openHandle_ = OnOpenCallback.Add([this] {
    const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
    if (Engine::Text* text = priceText.Get(); text && economy)
      text->SetText(std::to_string(economy->EvacuationServiceCost()));
    EvacuationSteps::Fade();
  });
  closeHandle_ = OnCloseCallback.Add([] { EvacuationSteps::Fade(); });
  const auto bind = [this, &self](const char* path, void (VehicleEvacuationScreen::*action)()) {
    BindScreenButton(ChildBinding::Find(self, path), this, action);
  };
  bind("Window/FuelStation", &VehicleEvacuationScreen::EvacuateToFuelStation);
  bind("Window/ServiceStation", &VehicleEvacuationScreen::EvacuateToServiceStation);
  bind("Window/Close", &VehicleEvacuationScreen::Hide);
}

void VehicleEvacuationScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  if (world.Single<VehicleEvacuationScreen>() != this) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  world.UnregisterSingle<Economy::IVehicleEvacuation>(this);
  world.UnregisterSingle(this);
}

void VehicleEvacuationScreen::ShowEvacuationScreen() {
  Economy::IWalletPlayer* player = Economy::IWalletPlayer::Instance();
  const Economy::IWalletLiveCharacter* character = player ? player->PlayerCharacterEntity() : nullptr;
  if (!character || character->CurrentHp() <= 0) return;
  Show();
}

void VehicleEvacuationScreen::EvacuateToFuelStation() { Evacuate(Station::Fuel); }
void VehicleEvacuationScreen::EvacuateToServiceStation() { Evacuate(Station::Service); }

void VehicleEvacuationScreen::Evacuate(Station station) {
  IServicePlayer* player = IServicePlayer::Instance();
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Map::LocationHolder* place = nullptr;
  if (player && locations) {
    const Engine::Vector3 from = player->CurrentCharacterPosition();
    place = station == Station::Fuel ? locations->GetClosestFuelStation(from) : locations->GetClosestService(from);
  }
  if (!place || !place->locationData || !economy) {
    EvacuationSteps::PlayFailed();
    return;
  }
  if (!economy->DeductCash(economy->EvacuationServiceCost(), station == Station::Fuel ? "evac_fuel" : "evac_repair"))
    return;
  EvacuationSteps::Finish(*place, LoadingScreenState::EvacuationState, {});
  Hide();
}

}  // namespace GameAssets::Scripts::Interface
