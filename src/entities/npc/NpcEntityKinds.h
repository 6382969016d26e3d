#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcQuestIndicator.h"

namespace Varkendel {

// Registers the NPC entity and its quest indicator as components content can carry. Call before
// content loads; repeat calls do nothing.
inline void RegisterNpcEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<GameNpcEntity>("GameNpcEntity");
    Content::RegisterComponent<NpcQuestIndicator>("NpcQuestIndicator");
  });
}

}  // namespace Varkendel
