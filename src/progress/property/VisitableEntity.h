#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Property {

// The root of an interior template: where a home's furniture goes, where the avatar is put when
// it comes in (none: it is never moved in), and the point from which the avatar's and the car's
// distance is measured; farther than `deSpawnDistance` from it, the interior is released.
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
};

}  // namespace GameAssets::Scripts::Property
