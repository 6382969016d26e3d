#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace Engine {
class AudioSource;
}

namespace Varkendel {

class FootStepDetector;
class GameEffect;
class RigidBodyEntityMovement;

// The entity's wading: it tells its foot detectors whether the entity is in or under water (or
// rides, which silences them), plays the wading sound while the water is deeper than 0.15 and
// places a ring on the water surface every quarter of the ring effect's lifetime meanwhile.
class CharacterFootstepSoundComponent : public BaseGameEntityComponent<BaseGameEntity> {
 public:
  static constexpr float kWadingDepth = 0.15f;
  static constexpr float kRingBelowSurface = 0.25f;

  Engine::Ref<Engine::AudioSource> inWaterAudioSource;
  Engine::Ref<RigidBodyEntityMovement> rigidBodyEntityMovement;
  // The feet; when empty, the detectors below the entity's object.
  std::vector<Engine::Ref<FootStepDetector>> footStepDetectors;
  GameEffect* waterCircleEffect = nullptr;
  float _deepInWater = 0;
  bool _effectRunning = false;

  template <class V>
  void Fields(V& v) {
    v("waterCircleEffect", waterCircleEffect);
  }

  void EntityAwake() override;
  void EntityUpdate() override;
  // A pooled copy of `effect` at that pose; the next ring waits a quarter of its lifetime.
  void PlayEffect(GameEffect* effect, const Engine::Vector3& position, const Engine::Quaternion& rotation);

 private:
  float ringRemaining_ = 0;
};

}  // namespace Varkendel
