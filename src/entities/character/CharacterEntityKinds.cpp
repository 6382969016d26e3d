/*
 * Registers the character entity, both hit box kinds and the skill and buff component under fixed
 * names, by which content refers to them; a name changed here no longer matches content that uses
 * the old one.
 */
#include "entities/character/CharacterEntityKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterHitBox.h"
#include "entities/character/CharacterSkillAndBuffComponent.h"
#include "kinds/damageable/DamageableHitBox.h"

namespace Varkendel {

void RegisterCharacterEntityKinds() {
  static std::once_flag once;
  // A concurrent caller waits here until registration has finished.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<CharacterEntity>("CharacterEntity");
    Content::RegisterComponent<DamageableHitBox>("DamageableHitBox");
    Content::RegisterComponent<CharacterHitBox>("CharacterHitBox");
    Content::RegisterComponent<CharacterSkillAndBuffComponent>("CharacterSkillAndBuffComponent");
  });
}

}  // namespace Varkendel
