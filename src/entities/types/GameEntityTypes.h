#pragma once

// The entity and pooled-object types the registries hold. The entity base is real
// (entities/base); the kinds below stand for the entities their subsystems build out.

#include <cstdint>
#include <vector>

#include "control/pools/IPoolDescriptor.h"
#include "control/pools/PoolDescriptor.h"
#include "engine/core/Behaviour.h"
#include "entities/base/BaseGameEntity.h"
#include "entities/effects/GameEffect.h"

namespace Varkendel {

class BaseCharacterEntity : public BaseGameEntity {};
class BasePlayerCharacterEntity : public BaseCharacterEntity {};
class BaseMonsterCharacterEntity : public BaseCharacterEntity {};
class ItemDropEntity : public BaseGameEntity {};
class HarvestableEntity : public BaseGameEntity {};
class BuildingEntity : public BaseGameEntity {};
class WarpPortalEntity : public BaseGameEntity {};
class NpcEntity : public BaseGameEntity {};
class VehicleEntity : public BaseGameEntity {};

// The component on an equipment model: its launch and hit effects are its pool descriptors.
class BaseEquipmentEntity : public Engine::Behaviour, public IPoolDescriptorCollection {
 public:
  std::vector<GameEffect*> effects;
  std::vector<IPoolDescriptor*> PoolDescriptors() const override {
    return std::vector<IPoolDescriptor*>(effects.begin(), effects.end());
  }
};

}  // namespace Varkendel
