#pragma once

// The entity and pooled-object types the registries hold, as far as the data layer uses them:
// their identity and PrepareRelatesData. The entity subsystem builds them out.

#include <cstdint>
#include <vector>

#include "control/pools/IPoolDescriptor.h"
#include "control/pools/PoolDescriptor.h"
#include "engine/core/Behaviour.h"

namespace Varkendel {

// Any game entity, seen through its network identity.
class IGameEntity {
 public:
  virtual ~IGameEntity() = default;
  // Placed in a scene rather than being a spawnable template.
  virtual bool IsSceneObject() const = 0;
  // The data-id hash of the template's asset-id text.
  virtual int32_t AssetId() const = 0;
  // Registers every record, template and pooled effect the entity refers to; repeatable.
  virtual void PrepareRelatesData() = 0;
};

// Base of every networked world object. A template is an object of the content store's prototype
// scene; anything else is a scene object.
class BaseGameEntity : public Engine::Behaviour, public IGameEntity {
 public:
  // Shown only on the owning client, and only on the other peers.
  std::vector<Engine::GameObject*> ownerObjects;
  std::vector<Engine::GameObject*> nonOwnerObjects;

  bool IsSceneObject() const override;
  // The hash of the root object's name, which for a template is the template's name.
  int32_t AssetId() const override;
  void PrepareRelatesData() override {}

  template <class V>
  void Fields(V& v) {
    v("ownerObjects", ownerObjects);
    v("nonOwnerObjects", nonOwnerObjects);
  }
};

class BaseCharacterEntity : public BaseGameEntity {};
class BasePlayerCharacterEntity : public BaseCharacterEntity {};
class BaseMonsterCharacterEntity : public BaseCharacterEntity {};
class ItemDropEntity : public BaseGameEntity {};
class HarvestableEntity : public BaseGameEntity {};
class BuildingEntity : public BaseGameEntity {};
class WarpPortalEntity : public BaseGameEntity {};
class NpcEntity : public BaseGameEntity {};
class VehicleEntity : public BaseGameEntity {};

// A pooled visual effect.
class GameEffect : public PoolDescriptor {};

// The component on an equipment model: its launch and hit effects are its pool descriptors.
class BaseEquipmentEntity : public Engine::Behaviour, public IPoolDescriptorCollection {
 public:
  std::vector<GameEffect*> effects;
  std::vector<IPoolDescriptor*> PoolDescriptors() const override {
    return std::vector<IPoolDescriptor*>(effects.begin(), effects.end());
  }
};

}  // namespace Varkendel
