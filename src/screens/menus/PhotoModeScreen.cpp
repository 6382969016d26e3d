/*
 * Runs photo mode: the mini map is closed while the screen is open, and a shot hides the
 * interface, waits, requests a shared screenshot and brings the interface back. MakeShot begins
 * that sequence and the coroutine ResetUiEnum ends it, with _shotInProgress set across both.
 * Closing the screen reopens the mini map before the event screen gets its turn.
 */
#include "screens/menus/PhotoModeScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/ShareSheet.h"
#include "progress/map/MapManager.h"
#include "screens/menus/OpenWorldToggle.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/VehicleEventScreen.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenButtons.h"

namespace GameAssets::Scripts::Interface {

namespace {

void Click() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
}

void Fade() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

}  // namespace

void PhotoModeScreen::Awake() {
  // A later instance leaves before subscribing, and OnDestroy skips its cleanup by a matching
  // check.
  if (!KeepFirstScreen(*this)) return;
  Engine::GameObject& self = GetGameObject();
  // A list that is already filled wins. Otherwise the direct children of the window are collected
  // once, so children added later are not hidden during a shot.
  if (objectsToDisableOnShot.empty())
    if (Engine::GameObject* window = ChildBinding::Find(self, "Window"))
      for (Engine::Transform* child : window->GetTransform().Children())
        objectsToDisableOnShot.emplace_back(&child->GetGameObject());
  ScreenBase::Awake();
  InitializeWindow();
  // The callbacks capture nothing and look up each service when they run, so a missing map or
  // overlay just skips that step.
  openHandle_ = OnOpenCallback.Add([] {
    Click();
    if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseMiniMap();
    Fade();
  });
  closeHandle_ = OnCloseCallback.Add([] {
    Click();
    if (Map::MapManager* map = Map::MapManager::Instance()) map->OpenMiniMap();
    Fade();
    // A parking event waits for its preview to close; without one this starts nothing.
    if (VehicleEventScreen* events = VehicleEventScreen::Instance()) events->StartEventConfirmButton();
  });
  const auto bind = [this, &self](const char* path, void (PhotoModeScreen::*action)()) {
    BindScreenButton(ChildBinding::Find(self, path), this, action);
  };
  bind("Window/Shot", &PhotoModeScreen::MakeShot);
  bind("Window/Close", &PhotoModeScreen::Hide);
}

void PhotoModeScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  if (world.Single<PhotoModeScreen>() != this) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  world.UnregisterSingle(this);
}

void PhotoModeScreen::TogglePhotoCamera() { ToggleOpenWorldScreen(*this); }

void PhotoModeScreen::MakeShot() {
  // A second press would start another coroutine, and the first one to finish would show the
  // interface in the middle of the other's shot.
  if (_shotInProgress) return;
  if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance())
    economy->Events().ShareEvent("screenshot");
  _shotInProgress = true;
  // Hidden before the coroutine's first wait, so that frames without the interface are drawn
  // before the screenshot is requested.
  ShowObjects(false);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayCameraShotSound();
  StartCoroutine(ResetUiEnum());
}

Engine::Routine PhotoModeScreen::ResetUiEnum() {
  // Real time keeps the shot going even when game time is stopped.
  co_await Engine::WaitForSecondsRealtime(kShotHideSeconds);
  Engine::ShareSheet& sheet = Engine::ShareSheet::Of(GetWorld());
  Engine::ShareRequest request = Engine::ShareSheet::Create();
  sheet.AddScreenshot(request);
  // The result is only logged. The interface returns after the next wait, whatever the player does
  // with the sheet.
  sheet.Show(std::move(request), [](Engine::ShareResultCode code) {
    Engine::Log::Info(std::string("Share Sheet was closed. Result code: ") + Engine::ToString(code));
  });
  // With both waits of 0.25 s the interface stays hidden for at least half a second.
  co_await Engine::WaitForSecondsRealtime(kShotHideSeconds);
  _shotInProgress = false;
  ShowObjects(true);
}

void PhotoModeScreen::ShowObjects(bool show) {
  for (const Engine::Ref<Engine::GameObject>& object : objectsToDisableOnShot)
    if (Engine::GameObject* go = object.Get()) go->SetActive(show);
}

}  // namespace GameAssets::Scripts::Interface
