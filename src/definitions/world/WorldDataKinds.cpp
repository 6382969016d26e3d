#include "definitions/world/WorldDataKinds.h"

#include "definitions/items/BaseItem.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/Faction.h"
#include "definitions/world/MapInfo.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcDialogGraph.h"
#include "definitions/world/Quest.h"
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
