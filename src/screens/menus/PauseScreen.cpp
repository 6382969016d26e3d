/*
 * Connects the pause window to its buttons and its open and close callbacks, and on opening
 * chooses between the race buttons and the placeholder. Opening during an event also works out the
 * restart price and stores it in fastTravelFuelCost, the value RestartRace later passes on, so the
 * price shown and the price asked come from one calculation. Progress changes go through
 * PauseMenuProgress, which is handed a short-lived PauseMenuServices built inside the handler.
 */
#include "screens/menus/PauseScreen.h"

#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/options/OptionsValues.h"
#include "screens/menus/OpenWorldToggle.h"
#include "screens/menus/PauseMenuServices.h"
#include "systems/economy/PauseMenuProgress.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenButtons.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

namespace {

void ClickAndFade() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

// An empty reference is skipped, so a window without one of these children still opens.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

void PauseScreen::Awake() {
  // A later instance stops here, before it registers or subscribes anything that OnDestroy would
  // have to undo.
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Audio::IPauseScreenView>(this);
  Engine::GameObject& self = GetGameObject();
  // References that are already set are kept; the path lookup only fills the gaps.
  if (!restartRaceButton) restartRaceButton = ChildBinding::Find(self, "Window/RestartRace");
  if (!cancelRaceButton) cancelRaceButton = ChildBinding::Find(self, "Window/CancelRace");
  if (!placeholderPanel) placeholderPanel = ChildBinding::Find(self, "Window/Placeholder");
  ChildBinding::Bind(fastTravelCost, self, "Window/RestartRace/Cost");
  ScreenBase::Awake();
  InitializeWindow();
  // The handles are kept because OnDestroy needs them to remove these two callbacks again.
  openHandle_ = OnOpenCallback.Add([this] { OnOpen(); });
  closeHandle_ = OnCloseCallback.Add([] { ClickAndFade(); });
  BindScreenButton(restartRaceButton.Get(), this, &PauseScreen::RestartRace);
  BindScreenButton(cancelRaceButton.Get(), this, &PauseScreen::CancelRace);
  BindScreenButton(ChildBinding::Find(self, "Window/MainMenu"), this, &PauseScreen::ReturnToMainMenu);
}

void PauseScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  // A later instance must not pull out the registrations that belong to the first one.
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
  PauseMenuServices services;
  Economy::PauseMenuProgress::Cancel(services);
}

// Uses the cost stored when the menu opened and does not measure the distance again. Any refusal
// leaves the menu open, unlike CancelRace and ReturnToMainMenu, which hide it first.
void PauseScreen::RestartRace() {
  PauseMenuServices services;
  if (Economy::PauseMenuProgress::Restart(fastTravelFuelCost, services) == Economy::RestartRefusal::None) Hide();
}

void PauseScreen::ReturnToMainMenu() {
  Hide();
  PauseMenuServices services;
  Economy::PauseMenuProgress::LeaveToMainMenu(services);
}

void PauseScreen::OnOpen() {
  PauseMenuServices services;
  const bool inEvent = services.CurrentEvent() != nullptr;
  SetActive(restartRaceButton, inEvent);
  SetActive(cancelRaceButton, inEvent);
  SetActive(placeholderPanel, !inEvent);
  // Outside an event the distance and cost keep their previous values, which does no harm while
  // the restart button is hidden.
  if (inEvent) SetUpRaceRestart(services);
  Economy::PauseMenuProgress::Opened(services);
  ClickAndFade();
}

void PauseScreen::SetUpRaceRestart(const Economy::IPauseMenuServices& services) {
  const Data::VehicleEventData* event = services.CurrentEvent();
  const IServicePlayer* player = IServicePlayer::Instance();
  if (!event || !player) return;
  // This is the straight line between the two points, not the length of a road.
  fastTravelDistance = Engine::Vector3::Distance(player->CurrentCharacterPosition(), event->eventTriggerLocation);
  fastTravelFuelCost = Economy::PauseMenuProgress::RestartFuel(fastTravelDistance, services);
  const Data::VehicleData* car = player->CurrentVehicleData();
  const bool electric = car && car->vehicleFuelType == Data::VehicleFuelType::ElectricEngine;
  const OptionsValues* options = OptionsValues::Instance();
  // Without options the price falls back to imperial units.
  const int measurement = options ? options->measurement : 0;
  Engine::Text* text = fastTravelCost.Get();
  // RestartPriceText returns an empty string for other measurements; this test keeps the old text
  // instead of blanking it.
  if (text && (measurement == 0 || measurement == 1))
    text->SetText(RestartPriceText(fastTravelDistance, fastTravelFuelCost, electric, measurement));
}

std::string PauseScreen::RestartPriceText(float distance, float fuelCost, bool electric, int measurement) {
  std::string fuel;
  // Tested before the measurement because kWh is never converted: an electric car in imperial
  // units changes only its distance.
  if (electric) fuel = Engine::NumberText::Fixed(fuelCost, 1) + " kWh";
  else if (measurement == 1) fuel = Engine::NumberText::Fixed(fuelCost, 1) + " L";
  else if (measurement == 0) fuel = Engine::NumberText::Fixed(fuelCost * kGallonMultiplier, 1) + " Gal";
  const float kilometres = distance / 1000.0f;
  if (measurement == 0) return Engine::NumberText::Fixed(kilometres * kMilesMultiplier, 1) + " mi: " + fuel;
  if (measurement == 1) return Engine::NumberText::Fixed(kilometres, 1) + " km: " + fuel;
  return {};
}

}  // namespace GameAssets::Scripts::Interface
