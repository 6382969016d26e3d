#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Varkendel {

// A named point of a model where effects play.
struct EffectContainer {
  std::string effectSocket;
  Engine::Transform* transform = nullptr;

  template <class V>
  void Fields(V& v) {
    v("effectSocket", effectSocket);
    v("transform", transform);
  }
};

// A named point of a model where equipment models are attached: the object shown while nothing
// is attached and the objects placed there ahead of time, each hidden until chosen.
struct EquipmentContainer {
  std::string equipSocket;
  Engine::Transform* transform = nullptr;
  Engine::GameObject* defaultModel = nullptr;
  std::vector<Engine::GameObject*> instantiatedObjects;

  template <class V>
  void Fields(V& v) {
    v("equipSocket", equipSocket);
    v("transform", transform);
    v("defaultModel", defaultModel);
    v("instantiatedObjects", instantiatedObjects);
  }

  // Switches off every pre-placed object that is on.
  void DeactivateInstantiatedObjects() const;
  // Switches every pre-placed object off, then the one at `index` on. False for an empty list,
  // an index out of range, a missing object or one still on.
  bool ActivateInstantiatedObject(int32_t index) const;
  // Shows or hides the default model when there is one and its state differs.
  void SetActiveDefaultModel(bool isActive) const;
};

}  // namespace Varkendel
