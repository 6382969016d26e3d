#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Varkendel::MMO {

// The indicator shown while a central-server request waits for its answer: checked every half
// second of real time, shown exactly while the central client is connected and a request waits.
// The first instance wins and is kept across scene loads.
class UIMmoCentralAckLoading : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> rootObject;  // optional; unset, the child "Indicator"
  float lastUpdateTime = 0;

  static UIMmoCentralAckLoading* Singleton() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<UIMmoCentralAckLoading>() : nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("rootObject", rootObject);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Varkendel::MMO
