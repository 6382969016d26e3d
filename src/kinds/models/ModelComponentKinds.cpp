/*
 * Registers this folder's component types with the content system under their class names, behind
 * a once flag that also holds when several threads call at the same time.
 */
#include "kinds/models/ModelComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kinds/models/EffectContainerSetter.h"
#include "kinds/models/EquipmentEntity.h"
#include "kinds/models/GameEntityModel.h"

namespace Varkendel {

void RegisterModelComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    // The skinned renderer may already be registered elsewhere, so it alone is looked up first.
    if (!Engine::ComponentTypes::Find("SkinnedMeshRenderer"))
      Content::RegisterComponent<Engine::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Content::RegisterComponent<GameEntityModel>("GameEntityModel");
    Content::RegisterComponent<EquipmentEntity>("EquipmentEntity");
    Content::RegisterComponent<EffectContainerSetter>("EffectContainerSetter");
  });
}

}  // namespace Varkendel
