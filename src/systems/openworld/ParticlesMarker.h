#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameAssets::Scripts::Managers {

// A marker point whose effect exists only while the player's character is within 200 m,
// evaluated once per second of real time.
class ParticlesMarker : public Engine::Behaviour {
 public:
  static constexpr float SpawnDistance = 200.0f;
  static constexpr float SystemRefereshSec = 1.0f;

  Engine::GameObject* markerPrefab = nullptr;
  Engine::Ref<Engine::GameObject> markerInstance;
  float _distance = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("markerPrefab", markerPrefab);
  }

  void Spawn();
  void DeSpawn();
  void SpawnParticles();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Poll();
};

}  // namespace GameAssets::Scripts::Managers
