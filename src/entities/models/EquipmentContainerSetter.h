#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

class BaseCharacterModel;

// Placed on an equipment point of a model while authoring: registers the point under its
// object's name, with its default model and pre-placed objects, in the model's equipment
// containers (replacing the entry for this point, else appending).
class EquipmentContainerSetter : public Engine::Behaviour {
 public:
  Engine::GameObject* defaultModel = nullptr;
  std::vector<Engine::GameObject*> instantiatedObjects;

  template <class V>
  void Fields(V& v) {
    v("defaultModel", defaultModel);
    v("instantiatedObjects", instantiatedObjects);
  }

  // Without a model only warns.
  void ApplyToCharacterModel(BaseCharacterModel* model);
  std::string Description() const;
};

}  // namespace Varkendel
