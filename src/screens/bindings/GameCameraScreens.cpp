/*
 * Answers the cameras' questions about screens and options by finding the responsible object in
 * the world on each call, with a fixed fallback when it is absent. A changed option therefore
 * shows in the next answer without any refresh.
 */
#include "screens/bindings/GameCameraScreens.h"

#include "progress/options/OptionsValues.h"
#include "screens/menus/PhotoModeScreen.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Bindings {

void GameCameraScreens::Awake() { registered_ = GetWorld().RegisterSingle<Cameras::ICameraScreens>(this); }

void GameCameraScreens::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle<Cameras::ICameraScreens>(this);
}

bool GameCameraScreens::PhotoModeVisible() const {
  const auto* photo = GetWorld().Single<Interface::PhotoModeScreen>();
  return photo && photo->IsVisible();
}

float GameCameraScreens::FieldOfViewCorrection() const {
  const auto* screens = GetWorld().Single<Interface::InterfaceManager>();
  return screens ? screens->fieldOfViewCorrection : 0;
}

int32_t GameCameraScreens::FpsSettings() const {
  const auto* options = GetWorld().Single<Interface::OptionsValues>();
  // This is a setting number and not a frame rate: the default 1 stands for 60 frames.
  return options ? options->fpsSettings : kDefaultFpsSettings;
}

float GameCameraScreens::DrawDistance() const {
  const auto* options = GetWorld().Single<Interface::OptionsValues>();
  return options ? options->drawDistance : kDefaultDrawDistance;
}

}  // namespace GameAssets::Scripts::Bindings
