/*
 * Binds component names to their C++ types in the content system, so that a template naming one
 * can get that component. The names are registered together in a single guarded pass, which has to
 * come before the content that uses them is loaded.
 */
#include "entities/presentation/PresentationComponentKinds.h"

#include <mutex>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "entities/presentation/AnimationEffect.h"
#include "entities/presentation/CharacterAlignOnGround.h"
#include "entities/presentation/CharacterAllianceIndicator.h"
#include "entities/presentation/CharacterDeathSoundComponent.h"
#include "entities/presentation/CharacterFootstepSoundComponent.h"
#include "entities/presentation/CharacterPitchIK.h"
#include "entities/presentation/FootStepDetector.h"
#include "entities/presentation/ObjectGroundEntity.h"
#include "entities/presentation/SoundEffect.h"
#include "entities/presentation/SurfaceType.h"
#include "entities/presentation/WaterDetector.h"

namespace Varkendel {

void RegisterPresentationComponentKinds() {
  static std::once_flag once;
  // Threads calling at the same time wait here until the running pass is done, so each caller
  // returns with the names in place. If the pass threw, the flag would stay unset and the next
  // call would run it again.
  std::call_once(once, [] {
    using Engine::Content;
    // The string is the key templates use: changing one breaks the templates that carry the old
    // name, even if the class itself stays the same.
    Content::RegisterComponent<CharacterDeathSoundComponent>("CharacterDeathSoundComponent");
    Content::RegisterComponent<CharacterFootstepSoundComponent>("CharacterFootstepSoundComponent");
    Content::RegisterComponent<CharacterAlignOnGround>("CharacterAlignOnGround");
    Content::RegisterComponent<CharacterPitchIK>("CharacterPitchIK");
    Content::RegisterComponent<CharacterAllianceIndicator>("CharacterAllianceIndicator");
    Content::RegisterComponent<FootStepDetector>("FootStepDetector");
    Content::RegisterComponent<WaterDetector>("WaterDetector");
    Content::RegisterComponent<SurfaceType>("SurfaceType");
    Content::RegisterComponent<ObjectGroundEntity>("ObjectGroundEntity");
    // This type and the next are empty markers without fields; registration alone lets a template
    // put them on an object.
    Content::RegisterComponent<EffectCollision>("EffectCollision");
    Content::RegisterComponent<UnderWaterEffect>("UnderWaterEffect");
    Content::RegisterComponent<SoundEffect>("SoundEffect");
    Content::RegisterComponent<AnimationEffect>("AnimationEffect");
    // This player belongs to the engine and its name may already be taken by another registration,
    // so it is added only when the lookup finds none.
    if (!Engine::ComponentTypes::Find("ClipPlayer")) Content::RegisterComponent<Engine::ClipPlayer>("ClipPlayer");
  });
}

}  // namespace Varkendel
