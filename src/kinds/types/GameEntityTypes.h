#pragma once

// The entity and pooled-object types the registries hold. The entity base is real
// (kinds/entity); the kinds below stand for the entities their subsystems build out. The
// vehicle entity is real (VehicleEntity.h).

#include <cstdint>
#include <vector>

#include "base/pools/IPoolDescriptor.h"
#include "base/pools/PoolDescriptor.h"
#include "engine/core/Behaviour.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/models/BaseEquipmentEntity.h"
#include "kinds/types/VehicleEntity.h"

namespace Varkendel {

// The player character entity is built out above the live character (entities/player); the
// layers below know it only by name and find it through AsPlayerCharacterEntity.
class BasePlayerCharacterEntity;
// The monster character entity is built out above the player (entities/monster); the layers
// below know it only by name and find it through AsMonsterCharacterEntity.
class BaseMonsterCharacterEntity;

// Characters have hit points; the live character state is built on this kind
// (entities/character: CharacterEntity).
class BaseCharacterEntity : public DamageableEntity {
 public:
  // This character as the player character entity it is; none for every other character.
  virtual BasePlayerCharacterEntity* AsPlayerCharacterEntity() { return nullptr; }
  // This character as the monster or summon it is; none for every other character.
  virtual BaseMonsterCharacterEntity* AsMonsterCharacterEntity() { return nullptr; }
  virtual const BaseMonsterCharacterEntity* AsMonsterCharacterEntity() const { return nullptr; }
};
// Item drops (entities/drops: ItemDropEntity) are built on this kind.
class BaseItemDropEntity : public BaseGameEntity {};
// Harvestables (entities/harvestable: HarvestableEntity) are damageable entities found through
// DamageableEntity::AsHarvestableEntity.
class HarvestableEntity;
// Placed building pieces have hit points; the live piece and its storage, door, campfire and
// workbench kinds are built on this kind (entities/building: GameBuildingEntity).
class BuildingEntity : public DamageableEntity {};
class WarpPortalEntity : public BaseGameEntity {};
class NpcEntity : public BaseGameEntity {};

}  // namespace Varkendel
