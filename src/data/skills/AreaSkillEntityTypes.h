#pragma once

// The pooled objects an area skill places at its aim point, as far as the data layer refers to
// them: skills name their templates and register them for pooling. The entity subsystem builds
// them out (who is inside, when the effect applies).

#include "engine/core/Behaviour.h"
#include "entities/types/GameEntityTypes.h"

namespace Varkendel {

// Damages those inside it for a while.
class AreaDamageEntity : public PoolDescriptor {};

// Buffs those inside it for a while.
class AreaBuffEntity : public PoolDescriptor {};

}  // namespace Varkendel
