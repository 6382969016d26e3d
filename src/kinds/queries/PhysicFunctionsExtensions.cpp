#include "kinds/queries/PhysicFunctionsExtensions.h"

#include "engine/core/Component.h"
#include "kinds/types/UnHittable.h"

namespace Varkendel {

BaseGameEntity* PhysicFunctionsExtensions::EntityOf(Engine::GameObject* object) {
  if (!object) return nullptr;
  IGameEntity* gameEntity = object->GetComponent<IGameEntity>();
  return gameEntity ? gameEntity->Entity() : nullptr;
}

bool PhysicFunctionsExtensions::IsGameEntityInDistance(IPhysicFunctions& functions, IGameEntity* targetEntity,
                                                       const Engine::Vector3& position, float distance,
                                                       bool includeUnHittable) {
  BaseGameEntity* target = targetEntity ? targetEntity->Entity() : nullptr;
  if (!target) return false;
  // The layer of the object that stands for the entity (a hit box stands on its own object). Most
  // often the target is the entity itself: a cast to the most derived object is a table look-up,
  // where the cast across to the component searches the whole of the entity's class tree.
  const bool itself = dynamic_cast<const void*>(targetEntity) == dynamic_cast<const void*>(target);
  const Engine::Component* component =
      itself ? static_cast<const Engine::Component*>(target) : dynamic_cast<const Engine::Component*>(targetEntity);
  const Engine::GameObject& targetObject = component ? component->GetGameObject() : target->GetGameObject();
  const int32_t layerMask = 1 << targetObject.Layer();
  const int32_t count = functions.OverlapObjects(position, distance, layerMask, false);
  for (int32_t i = 0; i < count; ++i) {
    Engine::GameObject* object = functions.GetOverlapObject(i);
    // Whose object it is first: most of what the sphere finds is someone else's, and those need
    // no further look.
    if (!object || EntityOf(object) != target) continue;
    if (includeUnHittable || !object->GetComponent<IUnHittable>()) return true;
  }
  return false;
}

}  // namespace Varkendel
