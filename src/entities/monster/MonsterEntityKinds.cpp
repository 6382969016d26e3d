/*
 * Makes both monster entities and both behaviour components known to content by name, in a single
 * pass.
 */
#include "entities/monster/MonsterEntityKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/monster/MonsterActivityComponent.h"
#include "entities/monster/MonsterCharacterEntity.h"

namespace Varkendel {

void RegisterMonsterEntityKinds() {
  static std::once_flag once;
  // The flag is shared by all callers: one arriving on another thread during the registration
  // waits until it has finished.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<MonsterCharacterEntity>("MonsterCharacterEntity");
    Content::RegisterComponent<MonsterCharacterEntity2D>("MonsterCharacterEntity2D");
    Content::RegisterComponent<MonsterActivityComponent>("MonsterActivityComponent");
    Content::RegisterComponent<MonsterActivityComponent2D>("MonsterActivityComponent2D");
  });
}

}  // namespace Varkendel
