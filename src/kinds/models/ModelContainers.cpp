/*
 * Switches the pre-placed equipment objects and the default model of one attachment point; the two
 * are independent, so activating an object does not hide the default model.
 */
#include "kinds/models/ModelContainers.h"

namespace Varkendel {

void EquipmentContainer::DeactivateInstantiatedObjects() const {
  for (Engine::GameObject* object : instantiatedObjects)
    if (object && object->ActiveSelf()) object->SetActive(false);
}

bool EquipmentContainer::ActivateInstantiatedObject(int32_t index) const {
  if (instantiatedObjects.empty()) return false;
  DeactivateInstantiatedObjects();
  // Checked after the switch-off, so index -1 on a filled list hides everything and returns false.
  if (index < 0 || static_cast<size_t>(index) >= instantiatedObjects.size()) return false;
  Engine::GameObject* chosen = instantiatedObjects[static_cast<size_t>(index)];
  if (!chosen || chosen->ActiveSelf()) return false;
  chosen->SetActive(true);
  return true;
}

void EquipmentContainer::SetActiveDefaultModel(bool isActive) const {
  if (defaultModel && defaultModel->ActiveSelf() != isActive) defaultModel->SetActive(isActive);
}

}  // namespace Varkendel
