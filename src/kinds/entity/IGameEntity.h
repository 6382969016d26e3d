#pragma once

#include <cstdint>

namespace Engine {
class NetworkIdentity;
}

namespace Varkendel {

class BaseGameEntity;

// Anything that stands for an entity: every entity, and its hit boxes (which answer with their
// owner).
class IGameEntity {
 public:
  virtual ~IGameEntity() = default;
  virtual BaseGameEntity* Entity() = 0;
  // The network identity of the entity's object.
  virtual Engine::NetworkIdentity* Identity() const = 0;
  // Registers what the entity needs before it is spawned (its pooled effects); repeatable.
  virtual void PrepareRelatesData() = 0;
  // Placed in a scene rather than being a spawnable template.
  virtual bool IsSceneObject() const = 0;
  // The key the registries hold the entity's template under.
  virtual int32_t AssetId() const = 0;
};

}  // namespace Varkendel
