#pragma once

// The entity and pooled-object types the registries hold. The entity base is real
// (entities/base); the kinds below stand for the entities their subsystems build out. The
// vehicle entity is real (VehicleEntity.h).

#include <cstdint>
#include <vector>

#include "control/models/BaseEquipmentEntity.h"
#include "control/pools/IPoolDescriptor.h"
#include "control/pools/PoolDescriptor.h"
#include "engine/core/Behaviour.h"
#include "entities/base/BaseGameEntity.h"
#include "entities/damageable/DamageableEntity.h"
#include "entities/effects/GameEffect.h"
#include "entities/types/VehicleEntity.h"

namespace Varkendel {

// The player character entity is built out above the live character (entities/player); the
// layers below know it only by name and find it through AsPlayerCharacterEntity.
class BasePlayerCharacterEntity;

// Characters have hit points; the live character state is built on this kind
// (entities/character: CharacterEntity).
class BaseCharacterEntity : public DamageableEntity {
 public:
  // This character as the player character entity it is; none for every other character.
  virtual BasePlayerCharacterEntity* AsPlayerCharacterEntity() { return nullptr; }
};
// What the game data knows of a monster or summon; the live monster (entities/monster:
// MonsterCharacterEntityBase) is also the live character, which shares this character kind.
class BaseMonsterCharacterEntity : public virtual BaseCharacterEntity {};
// Item drops (entities/drops: ItemDropEntity) are built on this kind.
class BaseItemDropEntity : public BaseGameEntity {};
// Harvestable resources (entities/harvestable: HarvestableEntity) are built on this kind.
class BaseHarvestableEntity : public DamageableEntity {};
class BuildingEntity : public BaseGameEntity {};
// Warp portals (entities/warp: WarpPortalEntity) are built on this kind.
class BaseWarpPortalEntity : public BaseGameEntity {};
// NPCs (entities/npc: NpcEntity) are built on this kind.
class BaseNpcEntity : public BaseGameEntity {};

}  // namespace Varkendel
