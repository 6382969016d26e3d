/*
 * Registers the dashboard's input and display components with the engine's content registry under
 * their class names, behind a once flag, so repeated or concurrent calls still register the pair a
 * single time.
 */
#include "screens/service/dashboard/DashboardComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "screens/service/dashboard/VehicleUiDashboardDisplay.h"
#include "screens/service/dashboard/VehicleUiDashboardInputs.h"

namespace GameAssets::Scripts::Interface {

void RegisterDashboardComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<VehicleUiDashboardInputs>("VehicleUiDashboardInputs");
    Engine::Content::RegisterComponent<VehicleUiDashboardDisplay>("VehicleUiDashboardDisplay");
  });
}

}  // namespace GameAssets::Scripts::Interface
