#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterHitBox.h"
#include "entities/damageable/DamageableHitBox.h"

namespace Varkendel {

// Registers the live character and the hit boxes as components content can carry. Call before
// content loads; repeat calls do nothing.
inline void RegisterCharacterEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<CharacterEntity>("CharacterEntity");
    Content::RegisterComponent<DamageableHitBox>("DamageableHitBox");
    Content::RegisterComponent<CharacterHitBox>("CharacterHitBox");
  });
}

}  // namespace Varkendel
