/*
 * Registers the stats data types with the content store in one call, each under a string equal to
 * its class name. The strings are typed by hand, so renaming a class leaves its registered name as
 * it was until the string is changed too.
 */
#include "definitions/stats/StatsDataKinds.h"

#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/Harvestable.h"
#include "definitions/stats/ImpactEffects.h"
#include "definitions/stats/ItemDrop.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterStatsDataKinds() {
  using Engine::Content;
  Content::Register<Attribute>("Attribute");
  Content::Register<PlayerCharacter>("PlayerCharacter");
  Content::Register<MonsterCharacter>("MonsterCharacter");
  Content::Register<Harvestable>("Harvestable");
  Content::Register<DamageElement>("DamageElement");
  Content::Register<ItemDropTable>("ItemDropTable");
  Content::Register<ImpactEffects>("ImpactEffects");
}

}  // namespace Varkendel
