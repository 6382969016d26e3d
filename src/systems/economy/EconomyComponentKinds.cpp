/*
 * Binds the two economy components to their content names. std::call_once makes concurrent first
 * callers wait until both are registered, and later calls pass straight through.
 */
#include "systems/economy/EconomyComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "systems/economy/AdvertisementManager.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Economy {

void RegisterEconomyComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<EconomyManager>("EconomyManager");
    Engine::Content::RegisterComponent<AdvertisementManager>("AdvertisementManager");
  });
}

}  // namespace GameAssets::Scripts::Economy
