/*
 * Makes both player entity classes known to content under their class names, once per process,
 * even when several threads call it.
 */
#include "entities/player/PlayerEntityKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/player/PlayerCharacterEntity.h"

namespace Varkendel {

void RegisterPlayerEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<PlayerCharacterEntity>("PlayerCharacterEntity");
    Content::RegisterComponent<PlayerCharacterEntity2D>("PlayerCharacterEntity2D");
  });
}

}  // namespace Varkendel
