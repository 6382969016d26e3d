#pragma once

// The pooled objects a damage delivery spawns, as far as the data layer refers to them: their
// templates are named by damage infos and registered for pooling. The entity subsystem builds
// them out (the missile's flight and hitting, the projectile's drawing).

#include "data/core/GameEntityTypes.h"
#include "engine/core/Behaviour.h"

namespace Varkendel {

// Spawned for a missile attack; it does its own hitting.
class MissileDamageEntity : public Engine::Behaviour, public IPoolDescriptor {};

// Drawn along a ray attack on clients.
class ProjectileEffect : public Engine::Behaviour, public IPoolDescriptor {};

}  // namespace Varkendel
