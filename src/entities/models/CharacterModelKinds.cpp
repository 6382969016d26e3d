/*
 * Makes the character model components, and the engine animation and sprite types registered with
 * them, known to the content system by name. Shared engine types are added only while their name
 * is still free; the character components are added outright, all inside one guarded block.
 */
#include "entities/models/CharacterModelKinds.h"

#include <mutex>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPoser.h"
#include "engine/assets/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "entities/models/AnimatorCharacterModel.h"
#include "entities/models/AnimatorCharacterModel2D.h"
#include "entities/models/CharacterModel2D.h"
#include "entities/models/CharacterModelManager.h"
#include "entities/models/EquipmentContainerSetter.h"
#include "kinds/models/ModelComponentKinds.h"

namespace Varkendel {

void RegisterCharacterModelKinds() {
  static std::once_flag once;
  // A second thread that arrives during registration waits here until it is finished, so a normal
  // return means the names are in place.
  std::call_once(once, [] {
    using Engine::Content;
    RegisterModelComponentKinds();
    // The engine names from here to SpriteRenderer may already be registered elsewhere, so each is
    // looked up first; with Animator present, for example, only the others that are missing are
    // added.
    if (!Content::FindRecordType("AnimationClip")) Content::Register<Engine::AnimationClipAsset>("AnimationClip");
    if (!Content::FindRecordType("AnimatorController"))
      Content::Register<Engine::AnimatorControllerAsset>("AnimatorController");
    if (!Engine::ComponentTypes::Find("Animator")) Content::RegisterComponent<Engine::Animator>("Animator");
    if (!Engine::ComponentTypes::Find("ClipPoser")) Content::RegisterComponent<Engine::ClipPoser>("ClipPoser");
    if (!Engine::ComponentTypes::Find("SpriteRenderer"))
      Content::RegisterComponent<Engine::SpriteRenderer>("SpriteRenderer");
    Content::RegisterComponent<AnimatorCharacterModel>("AnimatorCharacterModel");
    Content::RegisterComponent<AnimatorCharacterModel2D>("AnimatorCharacterModel2D");
    Content::RegisterComponent<CharacterModel2D>("CharacterModel2D");
    Content::RegisterComponent<CharacterModelManager>("CharacterModelManager");
    Content::RegisterComponent<EquipmentContainerSetter>("EquipmentContainerSetter");
  });
}

}  // namespace Varkendel
