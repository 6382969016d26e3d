/*
 * Registers the scene helper components with the content system, each under a text name. The once
 * flag lets the first call do the work, while a concurrent caller waits until it is done.
 */
#include "control/scene/SceneComponentKinds.h"

#include <mutex>

#include "control/scene/DebugLogUi.h"
#include "control/scene/DontDestroy.h"
#include "control/scene/EffectsManager.h"
#include "control/scene/GameSettingsToggle.h"
#include "control/scene/ServerCharacter.h"
#include "engine/assets/Content.h"
#include "entities/building/BuildingManager.h"

namespace Varkendel {

void RegisterSceneComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    // The text is separate from the C++ type, so renaming a class leaves its registered name
    // unchanged.
    Content::RegisterComponent<BuildingManager>("BuildingManager");
    Content::RegisterComponent<DebugLogUi>("DebugLogUi");
    Content::RegisterComponent<DontDestroy>("DontDestroy");
    Content::RegisterComponent<EffectsManager>("EffectsManager");
    Content::RegisterComponent<GameSettingsToggle>("GameSettingsToggle");
    Content::RegisterComponent<ServerCharacter>("ServerCharacter");
  });
}

}  // namespace Varkendel
