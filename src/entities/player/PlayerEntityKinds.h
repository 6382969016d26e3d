#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/player/PlayerCharacterEntity.h"

namespace Varkendel {

// Registers the player character entities as components content can carry. Call before content
// loads; repeat calls do nothing.
inline void RegisterPlayerEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<PlayerCharacterEntity>("PlayerCharacterEntity");
    Content::RegisterComponent<PlayerCharacterEntity2D>("PlayerCharacterEntity2D");
  });
}

}  // namespace Varkendel
