#pragma once

// The pooled objects an area skill places at its aim point: skills name their templates and
// register them for pooling; the entity layer's objects do the rest.

#include "kinds/combat/AreaBuffEntity.h"
#include "kinds/combat/AreaDamageEntity.h"
