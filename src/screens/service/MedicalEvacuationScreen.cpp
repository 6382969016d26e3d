/*
 * Runs the hospital evacuation screen from a delayed or direct show to the paid trip. Awake hooks
 * the open and close callbacks and the buttons, and OnDestroy undoes the hooks. OnOpen and OnClose
 * hold the side effects on the player, camera and overlay, so they apply whichever way the screen
 * is opened or closed. UseMedicalServices runs the evacuation and closes the screen only when it
 * was not refused.
 */
#include "screens/service/MedicalEvacuationScreen.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "screens/service/EvacuationServices.h"
#include "screens/service/EvacuationSteps.h"
#include "systems/events/IEventServices.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenButtons.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Interface {

void MedicalEvacuationScreen::Awake() {
  // A surplus instance stops here, before it adds callbacks or binds buttons.
  if (!KeepFirstScreen(*this)) return;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(priceText, self, "Window/Price");
  ScreenBase::Awake();
  openHandle_ = OnOpenCallback.Add([this] { OnOpen(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnClose(); });
  const auto bind = [this, &self](const char* path, void (MedicalEvacuationScreen::*action)()) {
    BindScreenButton(ChildBinding::Find(self, path), this, action);
  };
  bind("Window/UseMedicalServices", &MedicalEvacuationScreen::UseMedicalServices);
  bind("Window/Close", &MedicalEvacuationScreen::Hide);
}

void MedicalEvacuationScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  // An instance that Awake turned away added no callbacks, so it must skip this cleanup and leave
  // the registered screen in place.
  if (world.Single<MedicalEvacuationScreen>() != this) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  world.UnregisterSingle(this);
}

void MedicalEvacuationScreen::ShowAfterDelay() {
  // Stops the earlier wait first; otherwise two waits could run, with only the newer one reachable
  // through pendingShow_.
  StopCoroutine(pendingShow_);
  pendingShow_ = StartCoroutine(ShowScreenAfterDelayEnum(kShowDelaySeconds));
}

Engine::Routine MedicalEvacuationScreen::ShowScreenAfterDelayEnum(float seconds) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  Show();
}

void MedicalEvacuationScreen::Hide() {
  // Must come before the base call: a wait left running would open the screen again after it was
  // hidden.
  StopCoroutine(pendingShow_);
  pendingShow_ = {};
  ScreenBase::Hide();
}

void MedicalEvacuationScreen::OnOpen() {
  const std::optional<int32_t> price = EvacuationServices::CurrentQuote(Economy::EvacuationKind::Hospital);
  // Without an economy there is no quote, and the label keeps the text it had.
  if (Engine::Text* text = priceText.Get(); text && price) text->SetText(std::to_string(*price));
  if (IServicePlayer* player = IServicePlayer::Instance()) player->ResetVehicleMotion();
  EvacuationSteps::Fade();
}

void MedicalEvacuationScreen::OnClose() {
  EvacuationSteps::PlayClick();
  EvacuationSteps::Fade();
  if (Racing::IEventCamera* camera = Racing::IEventCamera::Instance()) camera->ChangeCamera(Racing::CameraMode::Tps);
  // Control is given back on every close, whether or not an evacuation took place.
  if (IServicePlayer* player = IServicePlayer::Instance()) player->EnableVehicleControl(true);
}

// A missing economy or hospital plays the failed sound and keeps the screen open. Other refusals
// also keep it open, but this method plays nothing for them.
void MedicalEvacuationScreen::UseMedicalServices() {
  const std::optional<Economy::EvacuationReceipt> receipt =
      EvacuationServices::RunCurrent(Economy::EvacuationKind::Hospital);
  if (!receipt || receipt->refusal == Economy::EvacuationRefusal::NoPlace) {
    EvacuationSteps::PlayFailed();
    return;
  }
  if (receipt->refusal == Economy::EvacuationRefusal::None) Hide();
}

}  // namespace GameAssets::Scripts::Interface
