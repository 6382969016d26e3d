/*
 * Registers seven skill and gameplay rule classes with Content, each under a string equal to its
 * class name.
 */
#include "data/skills/SkillDataKinds.h"

#include "data/items/BaseItem.h"
#include "data/items/WeaponType.h"
#include "data/skills/DefaultGameplayRule.h"
#include "data/skills/GuildSkill.h"
#include "data/skills/SimpleAreaAttackSkill.h"
#include "data/skills/SimpleAreaBuffSkill.h"
#include "data/skills/SimpleGameplayRule.h"
#include "data/skills/SimpleResurrectionSkill.h"
#include "data/skills/Skill.h"
#include "data/stats/Attribute.h"
#include "data/stats/DamageElement.h"
#include "engine/assets/Content.h"

namespace Varkendel {

// Field references are resolved by kind, so every referenced record class is complete here.
void RegisterSkillDataKinds() {
  using Engine::Content;
  // The strings are typed by hand, so renaming a class leaves its kind name as it was. A new skill
  // class needs both its header above and a line here.
  Content::Register<Skill>("Skill");
  Content::Register<SimpleAreaAttackSkill>("SimpleAreaAttackSkill");
  Content::Register<SimpleAreaBuffSkill>("SimpleAreaBuffSkill");
  Content::Register<SimpleResurrectionSkill>("SimpleResurrectionSkill");
  Content::Register<GuildSkill>("GuildSkill");
  Content::Register<DefaultGameplayRule>("DefaultGameplayRule");
  Content::Register<SimpleGameplayRule>("SimpleGameplayRule");
}

}  // namespace Varkendel
