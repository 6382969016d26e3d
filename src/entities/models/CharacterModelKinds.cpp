#include "entities/models/CharacterModelKinds.h"

#include <mutex>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Content.h"
#include "entities/models/AnimatorCharacterModel.h"
#include "entities/models/CharacterModelManager.h"
#include "entities/models/EquipmentContainerSetter.h"
#include "kinds/models/ModelComponentKinds.h"

namespace Varkendel {

void RegisterCharacterModelKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    RegisterModelComponentKinds();
    if (!Content::FindRecordType("AnimationClip")) Content::Register<Engine::AnimationClipAsset>("AnimationClip");
    if (!Content::FindRecordType("AnimatorController"))
      Content::Register<Engine::AnimatorControllerAsset>("AnimatorController");
    if (!Engine::ComponentTypes::Find("Animator")) Content::RegisterComponent<Engine::Animator>("Animator");
    Content::RegisterComponent<AnimatorCharacterModel>("AnimatorCharacterModel");
    Content::RegisterComponent<CharacterModelManager>("CharacterModelManager");
    Content::RegisterComponent<EquipmentContainerSetter>("EquipmentContainerSetter");
  });
}

}  // namespace Varkendel
