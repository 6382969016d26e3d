#include "data/skills/SkillDataKinds.h"

#include "data/skills/DefaultGameplayRule.h"
#include "data/skills/GuildSkill.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterSkillDataKinds() {
  using Engine::Content;
  Content::Register<GuildSkill>("GuildSkill");
  Content::Register<DefaultGameplayRule>("DefaultGameplayRule");
}

}  // namespace Varkendel
