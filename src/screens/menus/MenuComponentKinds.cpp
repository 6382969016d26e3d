/*
 * Ties each menu component class to the name under which the content system knows it. The whole
 * list is registered in one guarded step, so the function may be called from several places.
 */
#include "screens/menus/MenuComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/HowToPlayScreen.h"
#include "screens/menus/LaunchManager.h"
#include "screens/menus/MainMenuScreen.h"
#include "screens/menus/OptionsScreen.h"
#include "screens/menus/PauseScreen.h"
#include "screens/menus/PhotoModeScreen.h"
#include "screens/menus/PointerUpdateMainMenuDescription.h"
#include "screens/menus/ProgressScreen.h"
#include "screens/menus/QuitConfirmScreen.h"
#include "screens/menus/RefuelVehicleScreen.h"
#include "screens/menus/RepairVehicleScreen.h"
#include "screens/menus/ReviewRequestScreen.h"
#include "screens/menus/SceneScreens.h"
#include "screens/menus/UserProfileScreen.h"

namespace GameAssets::Scripts::Interface {

void RegisterMenuComponentKinds() {
  static std::once_flag once;
  // A second thread that calls during the registration waits until it is complete, so no caller
  // returns with half the names known. If the list threw an exception, the next call would run it
  // again.
  std::call_once(once, [] {
    using Engine::Content;
    // The name is a literal of its own: renaming the class does not change it, and content that
    // uses the name depends on it staying the same. A new menu component needs a line here to be
    // found by name.
    Content::RegisterComponent<HowToPlayScreen>("HowToPlayScreen");
    Content::RegisterComponent<LaunchManager>("LaunchManager");
    Content::RegisterComponent<IntroManager>("IntroManager");
    Content::RegisterComponent<MainMenuScreen>("MainMenuScreen");
    Content::RegisterComponent<OptionsScreen>("OptionsScreen");
    Content::RegisterComponent<PauseScreen>("PauseScreen");
    Content::RegisterComponent<PhotoModeScreen>("PhotoModeScreen");
    Content::RegisterComponent<PointerUpdateMainMenuDescription>("PointerUpdateMainMenuDescription");
    Content::RegisterComponent<ProgressScreen>("ProgressScreen");
    Content::RegisterComponent<QuitConfirmScreen>("QuitConfirmScreen");
    Content::RegisterComponent<QuitGameTriggers>("QuitGameTriggers");
    Content::RegisterComponent<ReviewRequestScreen>("ReviewRequestScreen");
    Content::RegisterComponent<SceneScreens>("SceneScreens");
    Content::RegisterComponent<UserProfileScreen>("UserProfileScreen");
    Content::RegisterComponent<RefuelVehicleScreen>("RefuelVehicleScreen");
    Content::RegisterComponent<RepairVehicleScreen>("RepairVehicleScreen");
  });
}

}  // namespace GameAssets::Scripts::Interface
