#include "data/world/WorldDataKinds.h"

#include "data/items/BaseItem.h"
#include "data/stats/MonsterCharacter.h"
#include "data/world/Faction.h"
#include "data/world/MapInfo.h"
#include "data/world/NpcDialog.h"
#include "data/world/NpcDialogGraph.h"
#include "data/world/Quest.h"
#include "engine/assets/Content.h"

// Reading a reference needs the complete class it refers to, hence the record headers above.

namespace Varkendel {

void RegisterWorldDataKinds() {
  using Engine::Content;
  Content::Register<MapInfo>("MapInfo");
  Content::Register<Faction>("Faction");
  Content::Register<NpcDialog>("NpcDialog");
  Content::Register<NpcDialogGraph>("NpcDialogGraph");
  Content::Register<Quest>("Quest");
}

}  // namespace Varkendel
