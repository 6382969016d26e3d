/*
 * Makes the garage's component classes known to the content system under fixed names. One function
 * does all the registration in a single guarded block, so it can be called from several places
 * without registering twice. The list holds the concrete screens, menus, buttons and data cards.
 */
#include "screens/garage/GarageComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/AvatarDataUi.h"
#include "screens/garage/AvatarSelectScreen.h"
#include "screens/garage/AvatarSelectionMenu.h"
#include "screens/garage/CrossPromoScreen.h"
#include "screens/garage/CustomizationButton.h"
#include "screens/garage/PropertyCustomizationScreen.h"
#include "screens/garage/PropertyPurchaseScreen.h"
#include "screens/garage/SelectionButton.h"
#include "screens/garage/StoreButton.h"
#include "screens/garage/StoreScreen.h"
#include "screens/garage/VehicleCustomizationMenu.h"
#include "screens/garage/VehicleDataUi.h"
#include "screens/garage/VehiclePartScreens.h"
#include "screens/garage/VehicleSelectionMenu.h"

namespace GameAssets::Scripts::Interface {

// A new garage component needs its own line here, with its header included above, before content
// can refer to it by name.
void RegisterGarageComponentKinds() {
  static std::once_flag once;
  // A second thread arriving during the first call waits until the list is complete, so any caller
  // may rely on the registrations once this returns. Had the block thrown, the flag would stay
  // unset and the next call would run it again.
  std::call_once(once, [] {
    // The string is the lookup key and is not derived from the type, so renaming a class doesn't
    // change it.
    Engine::Content::RegisterComponent<AvatarSelectScreen>("AvatarSelectScreen");
    Engine::Content::RegisterComponent<StoreScreen>("StoreScreen");
    Engine::Content::RegisterComponent<StoreButton>("StoreButton");
    Engine::Content::RegisterComponent<CrossPromoScreen>("CrossPromoScreen");
    Engine::Content::RegisterComponent<SelectionButton>("SelectionButton");
    Engine::Content::RegisterComponent<VehicleSelectionMenu>("VehicleSelectionMenu");
    Engine::Content::RegisterComponent<AvatarSelectionMenu>("AvatarSelectionMenu");
    Engine::Content::RegisterComponent<CustomizationButton>("CustomizationButton");
    Engine::Content::RegisterComponent<VehicleEngineScreen>("VehicleEngineScreen");
    Engine::Content::RegisterComponent<VehicleTurboScreen>("VehicleTurboScreen");
    Engine::Content::RegisterComponent<VehiclePaintScreen>("VehiclePaintScreen");
    Engine::Content::RegisterComponent<VehicleVinylScreen>("VehicleVinylScreen");
    Engine::Content::RegisterComponent<VehicleWheelsScreen>("VehicleWheelsScreen");
    Engine::Content::RegisterComponent<PropertyCustomizationScreen>("PropertyCustomizationScreen");
    Engine::Content::RegisterComponent<PropertyPurchaseScreen>("PropertyPurchaseScreen");
    Engine::Content::RegisterComponent<VehicleCustomizationMenu>("VehicleCustomizationMenu");
    Engine::Content::RegisterComponent<VehicleDataUi>("VehicleDataUi");
    Engine::Content::RegisterComponent<AvatarDataUi>("AvatarDataUi");
  });
}

}  // namespace GameAssets::Scripts::Interface
