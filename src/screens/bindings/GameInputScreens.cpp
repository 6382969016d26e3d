/*
 * Answers the input manager's questions and carries out its buttons by finding the responsible
 * manager or screen in the world on each call. Nothing found is cached, so those objects may come
 * and go between calls. Queries fall back to a fixed value when their object is absent, and the
 * toggles report whether there was an object to receive the press.
 */
#include "screens/bindings/GameInputScreens.h"

#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/options/OptionsValues.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/menus/PauseScreen.h"
#include "screens/menus/PhotoModeScreen.h"
#include "systems/player/PlayerManager.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Bindings {

// The place is claimed under the interface type, so callers can find this object without knowing
// its class. The result decides whether OnDestroy gives the place back.
void GameInputScreens::Awake() { registered_ = GetWorld().RegisterSingle<Input::IInputScreens>(this); }

void GameInputScreens::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle<Input::IInputScreens>(this);
}

bool GameInputScreens::LoadingInProgress() const {
  const auto* screens = GetWorld().Single<Interface::InterfaceManager>();
  return screens && screens->loadingInProgress();
}

bool GameInputScreens::HasActiveUi() const {
  const auto* screens = GetWorld().Single<Interface::InterfaceManager>();
  return screens && screens->HasActiveUi();
}

bool GameInputScreens::InGamePlayScene() const {
  const auto* scenes = GetWorld().Single<Managers::SceneLoaderManager>();
  return scenes && scenes->currentActiveScene == Managers::ActiveScene::GamePlay;
}

bool GameInputScreens::BigMapVisible() const {
  const auto* map = GetWorld().Single<Map::MapManager>();
  return map && map->bigMapIsActive;
}

bool GameInputScreens::PhotoModeVisible() const {
  const auto* photo = GetWorld().Single<Interface::PhotoModeScreen>();
  return photo && photo->IsVisible();
}

bool GameInputScreens::InsideProperty() const {
  const auto* locations = GetWorld().Single<Managers::LocationsManager>();
  // A manager without a current property controller counts as being outside.
  return locations && locations->currentPropertyController;
}

int32_t GameInputScreens::ControlsMode() const {
  const auto* options = GetWorld().Single<Interface::OptionsValues>();
  return options ? options->controlsMode : 0;
}

float GameInputScreens::Sensitivity() const {
  const auto* options = GetWorld().Single<Interface::OptionsValues>();
  return options ? options->sensitivity : 1;
}

bool GameInputScreens::ToggleBigMap() {
  auto* map = GetWorld().Single<Map::MapManager>();
  // False means only that there is no map manager. A map that stays closed by its own rule still
  // gives true, so ask BigMapVisible whether the map is open.
  if (!map) return false;
  map->ToggleBigMap();  // the map's own rule: a screen that stopped time keeps it closed
  return true;
}

bool GameInputScreens::TogglePauseMenu() {
  auto* pause = GetWorld().Single<Interface::PauseScreen>();
  // As with the map, the result tells that a pause screen was there, not whether its menu is now
  // open.
  if (!pause) return false;
  pause->TogglePauseMenu();
  return true;
}

bool GameInputScreens::TogglePhotoCamera() {
  auto* photo = GetWorld().Single<Interface::PhotoModeScreen>();
  if (!photo) return false;
  photo->TogglePhotoCamera();
  return true;
}

void GameInputScreens::ResetCarPosition() {
  // Unlike the toggles this reports nothing back, so without a player manager the request has no
  // effect and the caller is not told.
  if (auto* player = GetWorld().Single<Managers::PlayerManager>()) player->ResetCarPosition();
}

}  // namespace GameAssets::Scripts::Bindings
