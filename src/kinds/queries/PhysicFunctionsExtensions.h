#pragma once

#include <algorithm>
#include <vector>

#include "base/physics/IPhysicFunctions.h"
#include "engine/core/GameObject.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IGameEntity.h"

namespace Varkendel {

// Finding game entities with a query object. Both use an unsorted overlap query, so they
// overwrite the query object's last results.
class PhysicFunctionsExtensions {
 public:
  // The entities of kind T whose colliders overlap the sphere (circle in 2D), one entry per
  // entity, in the overlap order. A new list on every call.
  template <class T>
  static std::vector<T*> FindGameEntitiesInDistance(IPhysicFunctions& functions, const Engine::Vector3& position,
                                                    float distance, int32_t layerMask) {
    std::vector<T*> result;
    const int32_t count = functions.OverlapObjects(position, distance, layerMask, false);
    for (int32_t i = 0; i < count; ++i) {
      T* entity = EntityAs<T>(functions.GetOverlapObject(i));
      if (entity && std::find(result.begin(), result.end(), entity) == result.end()) result.push_back(entity);
    }
    return result;
  }

  // Whether one of the target's colliders on its object's layer overlaps the sphere (circle in
  // 2D). Objects marked unhittable are skipped unless `includeUnHittable`. False for no target.
  static bool IsGameEntityInDistance(IPhysicFunctions& functions, IGameEntity* targetEntity,
                                     const Engine::Vector3& position, float distance, bool includeUnHittable);

 private:
  static BaseGameEntity* EntityOf(Engine::GameObject* object);
  template <class T>
  static T* EntityAs(Engine::GameObject* object) {
    return dynamic_cast<T*>(EntityOf(object));
  }
};

}  // namespace Varkendel
