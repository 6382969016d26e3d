/*
 * Writes this object's equipment point into a model's container list, keyed by the transform, so
 * applying it twice updates one entry instead of adding a second.
 */
#include "entities/models/EquipmentContainerSetter.h"

#include "engine/core/Log.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

std::string EquipmentContainerSetter::Description() const {
  return GetGameObject().Name() + " (EquipmentContainerSetter)";
}

void EquipmentContainerSetter::ApplyToCharacterModel(BaseCharacterModel* model) {
  if (!model) {
    Engine::Log::Write(Engine::LogLevel::Warning, Description(), "Cannot find character model");
    return;
  }
  std::vector<EquipmentContainer> containers = model->equipmentContainers;
  const EquipmentContainer own{GetGameObject().Name(), &GetTransform(), defaultModel, instantiatedObjects};
  bool replaced = false;
  // Matching is by transform, not name: a renamed point still finds its old entry, and the entry
  // takes the new name.
  for (EquipmentContainer& entry : containers)
    if (entry.transform == &GetTransform()) {
      entry = own;
      replaced = true;
    }
  if (!replaced) containers.push_back(own);
  model->equipmentContainers = std::move(containers);
}

}  // namespace Varkendel
