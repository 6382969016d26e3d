#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/warp/GameWarpPortalEntity.h"

namespace Varkendel {

// Registers the warp portal as a component content can carry (the unhittable marker is the game
// data's). Call before content loads; repeat calls do nothing.
inline void RegisterWarpPortalKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<GameWarpPortalEntity>("GameWarpPortalEntity"); });
}

}  // namespace Varkendel
