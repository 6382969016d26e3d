#include "screens/menus/OpenWorldToggle.h"

#include "progress/world/SceneLoaderManager.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {

void ToggleOpenWorldScreen(ScreenBase& screen) {
  const InterfaceManager* manager = InterfaceManager::Instance();
  if (manager && manager->timePaused) {
    // Time stopped by an open screen: the screen (when it is that one) can only close.
    if (screen.IsVisible()) screen.Hide();
    return;
  }
  const Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance();
  const bool inOpenWorld = scenes && scenes->currentActiveScene == Managers::ActiveScene::GamePlay;
  if (!screen.IsVisible() && inOpenWorld) screen.Show();
  else screen.Hide();
}

}  // namespace GameAssets::Scripts::Interface
