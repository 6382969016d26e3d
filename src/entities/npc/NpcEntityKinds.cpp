/*
 * Makes both NPC components available to content under their names, with a once flag that lets
 * several threads call in while the registration runs a single time.
 */
#include "entities/npc/NpcEntityKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcQuestIndicator.h"

namespace Varkendel {

void RegisterNpcEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<GameNpcEntity>("GameNpcEntity");
    Content::RegisterComponent<NpcQuestIndicator>("NpcQuestIndicator");
  });
}

}  // namespace Varkendel
