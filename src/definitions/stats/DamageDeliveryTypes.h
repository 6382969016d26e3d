#pragma once

// The pooled objects a damage delivery spawns. Their templates are named by damage infos and
// registered for pooling; the delivery takes one from the pool and sets it up.

#include "kinds/combat/MissileDamageEntity.h"
#include "kinds/effects/ProjectileEffect.h"
