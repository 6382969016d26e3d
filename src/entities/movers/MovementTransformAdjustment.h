#pragma once

#include "entities/movers/MovementAdjustmentSettings.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Varkendel {

// Slides a child object (a camera target, a sensor) to its local position for the character's
// posture, at `translateSpeed` units per second, stopping exactly on it.
class MovementTransformAdjustment : public BaseGameEntityComponent<BaseGameEntity> {
 public:
  Engine::Transform* targetTransform = nullptr;
  float translateSpeed = 5.0f;
  TransformAdjustmentSettings standSettings;
  TransformAdjustmentSettings crouchSettings;
  TransformAdjustmentSettings crawlSettings;
  TransformAdjustmentSettings swimSettings;
  Engine::Vector3 targetPosition;

  template <class V>
  void Fields(V& v) {
    v("translateSpeed", translateSpeed);
    v("standSettings", standSettings);
    v("crouchSettings", crouchSettings);
    v("crawlSettings", crawlSettings);
    v("swimSettings", swimSettings);
  }

  void Apply(const TransformAdjustmentSettings& settings) { targetPosition = settings.localPosition; }

  void EntityUpdate() override;
  void EntityLateUpdate() override;
};

}  // namespace Varkendel
