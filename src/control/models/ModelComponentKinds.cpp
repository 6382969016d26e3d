/*
 * Registers the entity model components by name, once per process even when several threads call
 * it.
 */
#include "control/models/ModelComponentKinds.h"

#include <mutex>

#include "control/models/EffectContainerSetter.h"
#include "control/models/EquipmentEntity.h"
#include "control/models/GameEntityModel.h"
#include "engine/assets/Content.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Varkendel {

void RegisterModelComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    // The renderer is an engine type that other set-up code may register too, so it is looked up
    // first; the others are registered without a check.
    if (!Engine::ComponentTypes::Find("SkinnedMeshRenderer"))
      Content::RegisterComponent<Engine::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Content::RegisterComponent<GameEntityModel>("GameEntityModel");
    Content::RegisterComponent<EquipmentEntity>("EquipmentEntity");
    Content::RegisterComponent<EffectContainerSetter>("EffectContainerSetter");
  });
}

}  // namespace Varkendel
