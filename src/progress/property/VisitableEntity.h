#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Property {

// The root of an interior template: where a home's furniture goes, where the avatar is put when
// it comes in (none: it is never moved in), and the point from which the avatar's and the car's
// distance is measured; farther than `deSpawnDistance` from it, the interior is released. Unset
// points are taken from the children "CustomizationSpawnPoint", "CharacterSpawnPoint" and
// "DeSpawnPoint"; without a despawn point the root's own position counts.
class VisitableEntity : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> customizationSpawnPoint;
  Engine::Ref<Engine::Transform> characterSpawnPoint;
  Engine::Ref<Engine::Transform> deSpawnPoint;
  float deSpawnDistance = 100;

  template <class V>
  void Fields(V& v) {
    v("customizationSpawnPoint", customizationSpawnPoint);
    v("characterSpawnPoint", characterSpawnPoint);
    v("deSpawnPoint", deSpawnPoint);
    v("deSpawnDistance", deSpawnDistance);
  }

 protected:
  void Awake() override {
    Engine::GameObject& self = GetGameObject();
    Engine::ChildBinding::Bind(customizationSpawnPoint, self, "CustomizationSpawnPoint");
    Engine::ChildBinding::Bind(characterSpawnPoint, self, "CharacterSpawnPoint");
    Engine::ChildBinding::Bind(deSpawnPoint, self, "DeSpawnPoint");
  }
};

}  // namespace GameAssets::Scripts::Property
