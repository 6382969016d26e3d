#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/economy/AdvertisementManager.h"
#include "progress/economy/EconomyManager.h"

namespace GameAssets::Scripts::Economy {

// Registers the economy's scene components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
inline void RegisterEconomyComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<EconomyManager>("EconomyManager");
    Engine::Content::RegisterComponent<AdvertisementManager>("AdvertisementManager");
  });
}

}  // namespace GameAssets::Scripts::Economy
