/*
 * Registers what character models need from content: the shared model components, animation
 * assets, the animator and the character's own components. A once flag makes repeated calls
 * harmless.
 */
#include "control/models/character/CharacterModelKinds.h"

#include <mutex>

#include "control/models/ModelComponentKinds.h"
#include "control/models/character/AnimatorCharacterModel.h"
#include "control/models/character/CharacterModelManager.h"
#include "control/models/character/EquipmentContainerSetter.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterCharacterModelKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    // The base kinds come first, so one call here covers both sets. That function has its own once
    // flag, so calling it inside this one cannot deadlock.
    RegisterModelComponentKinds();
    // Clips and controllers are asset records, looked up in a different registry from the
    // components.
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
