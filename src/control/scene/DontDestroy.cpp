/*
 * Asks the world to keep this object across scene loads.
 */
#include "control/scene/DontDestroy.h"

#include "engine/core/World.h"

namespace Varkendel {

void DontDestroy::Awake() { GetWorld().DontDestroyOnLoad(GetGameObject()); }

}  // namespace Varkendel
