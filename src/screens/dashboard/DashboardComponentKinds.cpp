/*
 * Makes the two dashboard components known to the content system by name.
 */
#include "screens/dashboard/DashboardComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "screens/dashboard/VehicleUiDashboardDisplay.h"
#include "screens/dashboard/VehicleUiDashboardInputs.h"

namespace GameAssets::Scripts::Interface {

void RegisterDashboardComponentKinds() {
  // The flag is shared by all calls, so the registration runs once even if several threads arrive
  // together; the others wait until it is done.
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<VehicleUiDashboardInputs>("VehicleUiDashboardInputs");
    Engine::Content::RegisterComponent<VehicleUiDashboardDisplay>("VehicleUiDashboardDisplay");
  });
}

}  // namespace GameAssets::Scripts::Interface
