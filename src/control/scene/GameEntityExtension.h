#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "kinds/entity/BaseGameEntity.h"

namespace Varkendel {

class IGameEntity;

class GameEntityExtension {
 public:
  // The connection that owns the entity's networked object; -1 for none, for no live entity and
  // for an entity being destroyed.
  static int64_t GetConnectionId(IGameEntity* gameEntity);
  // The same for a handle kept beyond the current call (null once the entity is gone).
  static int64_t GetConnectionId(const Engine::Ref<BaseGameEntity>& gameEntity);
};

}  // namespace Varkendel
