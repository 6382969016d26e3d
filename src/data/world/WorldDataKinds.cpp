#include "data/world/WorldDataKinds.h"

#include "data/world/Faction.h"
#include "data/world/Quest.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterWorldDataKinds() {
  using Engine::Content;
  Content::Register<Faction>("Faction");
  Content::Register<Quest>("Quest");
}

}  // namespace Varkendel
