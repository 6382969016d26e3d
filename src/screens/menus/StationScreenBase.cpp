/*
 * Runs the shared flow of the station screens, from binding the controls to quoting, buying and
 * the open and close effects. Each change of amount passes through SetDesired, which asks the
 * goods for an offer on the current car, quotes the wanted value against it, lets the derived
 * screen keep the result and then refreshes the texts. The derived screen owns the amount and
 * price, so this class reads the amount back through Desired(). AwakeStation must run before the
 * controls respond, and DestroyStation undoes its callback subscriptions.
 */
#include "screens/menus/StationScreenBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/map/MapManager.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/menus/StationAmounts.h"
#include "systems/economy/StationSale.h"
#include "systems/events/IEventServices.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

namespace {

void Click() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
}

void Fade() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

void Camera(Racing::CameraMode mode) {
  if (Racing::IEventCamera* camera = Racing::IEventCamera::Instance()) camera->ChangeCamera(mode);
}

bool InMainMenuOrOverBigMap() {
  const Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance();
  if (scenes && scenes->currentActiveScene == Managers::ActiveScene::MainMenu) return true;
  const Map::MapManager* map = Map::MapManager::Instance();
  return map && map->bigMapIsActive;
}

}  // namespace

bool StationScreenBase::Loading() { return InterfaceManager::LoadingNow(); }

void StationScreenBase::PlayFailed() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayFailedSound();
}

// Null without a player as well as without a car; callers pass the null on to the goods' offer,
// which then has a room of 0.
const Data::VehicleData* StationScreenBase::CurrentCar() {
  const IServicePlayer* player = IServicePlayer::Instance();
  return player ? player->CurrentVehicleData() : nullptr;
}

void StationScreenBase::AwakeStation() {
  const StationControls controls = Controls();
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(controls.amountText, self, "Window/Amount");
  ChildBinding::Bind(controls.costText, self, "Window/Cost");
  ChildBinding::Bind(controls.slider, self, "Window/Slider");
  ScreenBase::Awake();
  ChildBinding::Bind(artPanel, self, "ArtPanel");
  // The handles are kept because DestroyStation needs them to remove exactly these two
  // subscriptions, whose lambdas hold a plain `this`.
  openHandle_ = OnOpenCallback.Add([this] { OnOpenStation(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnCloseStation(); });
  BindButton("Window/Close", [this] { Hide(); });
  if (Engine::Slider* slider = controls.slider.Get()) {
    slider->SetWholeNumbers(true);
    slider->onValueChanged.Add([self = Engine::Ref<StationScreenBase>(this)](float value) {
      if (StationScreenBase* live = self.Get()) live->OnSliderValueChanged(value);
    });
  }
  BindButton(controls.buyButtonPath, [this] { Buy(); });
}

float StationScreenBase::Maximum() const { return Goods().Offer(CurrentCar()).room; }

void StationScreenBase::PresetToMaximum() {
  SetDesired(Maximum());
  // The slider takes the amount that was kept after quoting, and takes it silently: a notification
  // would run OnSliderValueChanged, which quotes again and plays the select sound although the
  // player moved nothing.
  if (Engine::Slider* slider = Controls().slider.Get()) slider->SetValueWithoutNotify(Desired());
}

void StationScreenBase::SetDesired(float value) {
  const Data::VehicleData* car = CurrentCar();
  const Economy::StationOffer offer = Goods().Offer(car);
  const StationControls controls = Controls();
  if (Engine::Slider* slider = controls.slider.Get()) {
    // The range is renewed with each quote because a purchase or a change of car alters the room.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(offer.room);
  }
  const Economy::StationQuote quote = Economy::StationSale::Quote(offer, value);
  Keep(quote);
  if (Engine::Text* cost = controls.costText.Get()) cost->SetText(StationAmounts::PriceText(quote.cost));
  // Desired() is read after Keep, so the text shows the quoted amount and not the value passed in.
  ShowAmount(car, Desired());
}

void StationScreenBase::OnSliderValueChanged(float value) {
  SetDesired(value);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlaySelectSound();
}

void StationScreenBase::Buy() {
  // Desired() is read again for the sale because this call may have lowered it: if 40 was chosen
  // and only 25 still fits, 25 is kept and bought.
  SetDesired(Desired());
  const Economy::StationReceipt receipt = Economy::StationSale::Buy(Goods(), CurrentCar(), Desired());
  switch (receipt.refusal) {
    case Economy::StationRefusal::None:
      // Sold runs before the preset, so the derived screen still holds the amount and price just
      // bought; PresetToMaximum then overwrites them with a quote for the remaining room.
      Sold(receipt);
      PresetToMaximum();
      break;
    case Economy::StationRefusal::NothingToSell:
    case Economy::StationRefusal::UnknownCar:
      Refused(receipt.refusal);
      PlayFailed();
      break;
    case Economy::StationRefusal::NotEnoughCash: break;
  }
}

void StationScreenBase::DestroyStation() {
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
}

void StationScreenBase::BindButton(const char* path, std::function<void()> action) {
  Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  // A missing object or button is skipped silently, leaving that action without a control.
  if (!button) return;
  button->onClick.Add([self = Engine::Ref<StationScreenBase>(this), action = std::move(action)] {
    // `action` captures a plain `this`, so the reference has to be checked before it is called.
    // Loading is tested at each click, not when the button is bound.
    if (self.Get() && !Loading()) action();
  });
}

void StationScreenBase::OnOpenStation() {
  IServicePlayer* player = IServicePlayer::Instance();
  if (!player) return;
  PresetToMaximum();
  Click();
  Fade();
  Camera(Racing::CameraMode::Cinematic);
  // Chosen anew at each opening, because a root screen is kept across scene loads and the same
  // panel serves both the menu and the open world.
  if (Engine::GameObject* panel = artPanel.Get()) panel->SetActive(InMainMenuOrOverBigMap());
  player->ResetVehicleMotion();
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseMiniMap();
}

// Each step here has its counterpart in OnOpenStation, so an effect added to one handler usually
// needs its reverse in the other.
void StationScreenBase::OnCloseStation() {
  IServicePlayer* player = IServicePlayer::Instance();
  if (!player) return;
  Click();
  Fade();
  Camera(Racing::CameraMode::Tps);
  player->EnableVehicleControl(true);
  if (Map::MapManager* map = Map::MapManager::Instance()) map->OpenMiniMap();
}

}  // namespace GameAssets::Scripts::Interface
