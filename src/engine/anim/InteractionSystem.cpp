/*
 * Records which object each limb holds and passes that object's transform to a LimbIk on the same
 * game object, if it has one.
 */
#include "engine/anim/InteractionSystem.h"

#include "engine/core/GameObject.h"

namespace Engine {

bool InteractionSystem::StartInteraction(LimbEffector effector, InteractionObject* object, bool interrupt) {
  if (!object) return false;
  Ref<InteractionObject>& held = held_[static_cast<size_t>(effector)];
  if (held && !interrupt) return false;
  // An interrupted hold is simply overwritten; taking the same object again needs `interrupt` too.
  held = object;
  if (auto* limbs = GetGameObject().GetComponent<LimbIk>()) limbs->SetTarget(effector, &object->GetTransform());
  return true;
}

bool InteractionSystem::StopInteraction(LimbEffector effector) {
  Ref<InteractionObject>& held = held_[static_cast<size_t>(effector)];
  if (!held) return false;
  held = nullptr;
  if (auto* limbs = GetGameObject().GetComponent<LimbIk>()) limbs->Release(effector);
  return true;
}

}  // namespace Engine
