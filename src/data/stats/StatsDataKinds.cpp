/*
 * Registers the stats record classes with Content by name. BaseCharacter has no entry, only its
 * player and monster subclasses do, and BaseSkill.h is included although no skill is registered
 * here.
 */
#include "data/stats/StatsDataKinds.h"

#include "data/skills/BaseSkill.h"
#include "data/stats/Attribute.h"
#include "data/stats/DamageElement.h"
#include "data/stats/Harvestable.h"
#include "data/stats/ImpactEffects.h"
#include "data/stats/ItemDrop.h"
#include "data/stats/MonsterCharacter.h"
#include "data/stats/PlayerCharacter.h"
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
