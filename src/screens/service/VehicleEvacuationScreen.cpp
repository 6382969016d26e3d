/*
 * Offers the trip to a fuel or service station and runs the one picked. Other systems reach it
 * through Economy::IVehicleEvacuation, which Awake registers next to the screen itself.
 * ShowEvacuationScreen decides whether to open, and both station buttons end in Evacuate, which
 * closes the screen only when the evacuation was not refused.
 */
#include "screens/service/VehicleEvacuationScreen.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "screens/service/EvacuationServices.h"
#include "screens/service/EvacuationSteps.h"
#include "systems/economy/IWalletPlayer.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenButtons.h"

namespace GameAssets::Scripts::Interface {

void VehicleEvacuationScreen::Awake() {
  // Must precede the registration below, so that a surplus instance does not take over the
  // interface entry.
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Economy::IVehicleEvacuation>(this);
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(priceText, self, "Window/Price");
  ScreenBase::Awake();
  openHandle_ = OnOpenCallback.Add([this] {
    // One quote serves both buttons, since EvacuationServices::Price gives the same amount for
    // fuel and service stations.
    const std::optional<int32_t> price = EvacuationServices::CurrentQuote(Economy::EvacuationKind::FuelStation);
    if (Engine::Text* text = priceText.Get(); text && price) text->SetText(std::to_string(*price));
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
  // Only the registered screen has callbacks and registrations to undo; a surplus instance leaves
  // here.
  if (world.Single<VehicleEvacuationScreen>() != this) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  // Registered under two types, so it has to be removed under both, or the interface entry would
  // still point at a destroyed screen.
  world.UnregisterSingle<Economy::IVehicleEvacuation>(this);
  world.UnregisterSingle(this);
}

void VehicleEvacuationScreen::ShowEvacuationScreen() {
  Economy::IWalletPlayer* player = Economy::IWalletPlayer::Instance();
  const Economy::IWalletLiveCharacter* character = player ? player->PlayerCharacterEntity() : nullptr;
  // Zero health already counts as dead: 1 opens the screen, 0 does not.
  if (!character || character->CurrentHp() <= 0) return;
  Show();
}

void VehicleEvacuationScreen::EvacuateToFuelStation() { Evacuate(Station::Fuel); }
void VehicleEvacuationScreen::EvacuateToServiceStation() { Evacuate(Station::Service); }

// Maps the button's station to an evacuation kind and runs it. No economy or no place gives the
// failed sound; any other refusal leaves the screen open without a sound from here.
void VehicleEvacuationScreen::Evacuate(Station station) {
  const std::optional<Economy::EvacuationReceipt> receipt = EvacuationServices::RunCurrent(
      station == Station::Fuel ? Economy::EvacuationKind::FuelStation : Economy::EvacuationKind::ServiceStation);
  if (!receipt || receipt->refusal == Economy::EvacuationRefusal::NoPlace) {
    EvacuationSteps::PlayFailed();
    return;
  }
  if (receipt->refusal == Economy::EvacuationRefusal::None) Hide();
}

}  // namespace GameAssets::Scripts::Interface
