#pragma once

#include <mutex>

#include "control/models/EffectContainerSetter.h"
#include "control/models/EquipmentEntity.h"
#include "control/models/GameEntityModel.h"
#include "engine/assets/Content.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Varkendel {

// Registers the model base's scene components by class name, so templates and scenes can carry
// them and copies keep their fields. Call before content loads; repeat calls do nothing.
inline void RegisterModelComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    if (!Engine::ComponentTypes::Find("SkinnedMeshRenderer"))
      Content::RegisterComponent<Engine::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Content::RegisterComponent<GameEntityModel>("GameEntityModel");
    Content::RegisterComponent<EquipmentEntity>("EquipmentEntity");
    Content::RegisterComponent<EffectContainerSetter>("EffectContainerSetter");
  });
}

}  // namespace Varkendel
