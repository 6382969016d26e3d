/*
 * Registers the skill and gameplay rule classes with the content system, pairing each class with a
 * kind name. Registration has to come before any content of these kinds is resolved.
 */
#include "definitions/skills/SkillDataKinds.h"

#include "definitions/items/BaseItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/skills/SimpleAreaAttackSkill.h"
#include "definitions/skills/SimpleAreaBuffSkill.h"
#include "definitions/skills/SimpleGameplayRule.h"
#include "definitions/skills/SimpleResurrectionSkill.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "engine/assets/Content.h"

namespace Varkendel {

// Field references are resolved by kind, so every referenced record class is complete here.
void RegisterSkillDataKinds() {
  using Engine::Content;
  Content::Register<Skill>("Skill");
  Content::Register<SimpleAreaAttackSkill>("SimpleAreaAttackSkill");
  Content::Register<SimpleAreaBuffSkill>("SimpleAreaBuffSkill");
  Content::Register<SimpleResurrectionSkill>("SimpleResurrectionSkill");
  Content::Register<GuildSkill>("GuildSkill");
  // SimpleGameplayRule adds no fields to DefaultGameplayRule, yet needs its own registration
  // because each kind name is tied to one class.
  Content::Register<DefaultGameplayRule>("DefaultGameplayRule");
  Content::Register<SimpleGameplayRule>("SimpleGameplayRule");
}

}  // namespace Varkendel
