#include "screens/menus/StationScreenBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/map/MapManager.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/framework/ChildBinding.h"
#include "screens/framework/InterfaceManager.h"
#include "screens/framework/OverlayScreen.h"
#include "screens/menus/IServicePlayer.h"
#include "vehicles/audio/IAudioManager.h"
#include "vehicles/events/IEventServices.h"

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

void StationScreenBase::AwakeStation(const StationControls& controls, std::function<void(float)> onSlider,
                                     std::function<void()> onBuy) {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(controls.amountText, self, "Window/Amount");
  ChildBinding::Bind(controls.costText, self, "Window/Cost");
  ChildBinding::Bind(controls.slider, self, "Window/Slider");
  ScreenBase::Awake();
  ChildBinding::Bind(artPanel, self, "ArtPanel");
  openHandle_ = OnOpenCallback.Add([this] { OnOpenStation(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnCloseStation(); });
  BindButton("Window/Close", [this] { Hide(); });
  if (Engine::Slider* slider = controls.slider.Get()) {
    slider->SetWholeNumbers(true);
    slider->onValueChanged.Add(std::move(onSlider));
  }
  BindButton(controls.buyButtonPath, std::move(onBuy));
}

void StationScreenBase::DestroyStation() {
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
}

void StationScreenBase::BindButton(const char* path, std::function<void()> action) {
  Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([self = Engine::Ref<StationScreenBase>(this), action = std::move(action)] {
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
  if (Engine::GameObject* panel = artPanel.Get()) panel->SetActive(InMainMenuOrOverBigMap());
  player->ResetVehicleMotion();
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseMiniMap();
}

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
