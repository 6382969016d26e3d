/*
 * Makes the controller's component classes creatable by name from content, together with the item
 * window kinds that the pickup manager's list needs.
 */
#include "control/controller/ControllerComponentKinds.h"

#include <mutex>

#include "control/controller/NearbyEntityDetector.h"
#include "control/controller/PlayerCharacterController.h"
#include "control/controller/UIPickupItemManager.h"
#include "engine/assets/Content.h"
#include "kinds/entity/BaseGameEntity.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UIPickupItemList.h"

namespace Varkendel {

void RegisterControllerComponentKinds() {
  // call_once makes a second thread wait until the first has finished, so no caller returns with
  // only some of the names registered.
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<PlayerCharacterController>("PlayerCharacterController");
    Engine::Content::RegisterComponent<NearbyEntityDetector>("NearbyEntityDetector");
    // The pickup list the manager feeds is an item window.
    RegisterItemsComponentKinds();
    Engine::Content::RegisterComponent<UIPickupItemManager>("UIPickupItemManager");
  });
}

}  // namespace Varkendel
