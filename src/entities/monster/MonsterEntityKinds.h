#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/monster/MonsterActivityComponent.h"
#include "entities/monster/MonsterCharacterEntity.h"

namespace Varkendel {

// Registers the monster entities and their behaviour as components content can carry. Call
// before content loads; repeat calls do nothing.
inline void RegisterMonsterEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<MonsterCharacterEntity>("MonsterCharacterEntity");
    Content::RegisterComponent<MonsterCharacterEntity2D>("MonsterCharacterEntity2D");
    Content::RegisterComponent<MonsterActivityComponent>("MonsterActivityComponent");
    Content::RegisterComponent<MonsterActivityComponent2D>("MonsterActivityComponent2D");
  });
}

}  // namespace Varkendel
