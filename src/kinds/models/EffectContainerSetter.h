#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Varkendel {

class GameEntityModel;

// Placed on an effect point of a model while authoring: registers the point under its object's
// name in the model's effect containers (replacing the entry for this point, else appending).
class EffectContainerSetter : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}

  // Without a model only warns.
  void ApplyToCharacterModel(GameEntityModel* model);

  // The component as its warnings name it.
  std::string Description() const;
};

}  // namespace Varkendel
