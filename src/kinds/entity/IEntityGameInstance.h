#pragma once

#include <vector>

#include "base/pools/IPoolDescriptor.h"

class BaseGameplayRule;

namespace Varkendel {

class GameInstance;

// What an entity reads of the game instance, which lives in the data layer above the entity
// base. The game instance implements it and registers itself as the world's single instance of
// this interface.
class IEntityGameInstance {
 public:
  virtual ~IEntityGameInstance() = default;
  virtual GameInstance* AsGameInstance() = 0;
  virtual ::BaseGameplayRule* EntityGameplayRule() const = 0;
  // The 2D dimension type (else 3D).
  virtual bool IsDimension2D() const = 0;
  // Registers the pooled templates of each collection (none is skipped).
  virtual void AddEntityPoolingObjects(const std::vector<IPoolDescriptorCollection*>& collections) = 0;
};

}  // namespace Varkendel
