/*
 * Writes one effect point into a model's container list. An existing entry is matched by its
 * transform, not its name, so a renamed object updates its entry instead of adding a second.
 */
#include "kinds/models/EffectContainerSetter.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kinds/models/GameEntityModel.h"

namespace Varkendel {

std::string EffectContainerSetter::Description() const { return GetGameObject().Name() + " (EffectContainerSetter)"; }

void EffectContainerSetter::ApplyToCharacterModel(GameEntityModel* model) {
  if (!model) {
    Engine::Log::Write(Engine::LogLevel::Warning, Description(), "Cannot find game entity model");
    return;
  }
  // A socket map the model has already built does not pick this change up.
  std::vector<EffectContainer> containers = model->effectContainers;
  const EffectContainer own{GetGameObject().Name(), &GetTransform()};
  bool replaced = false;
  for (EffectContainer& entry : containers)
    if (entry.transform == &GetTransform()) {
      entry = own;
      replaced = true;
    }
  if (!replaced) containers.push_back(own);
  model->effectContainers = std::move(containers);
}

}  // namespace Varkendel
