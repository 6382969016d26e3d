#pragma once

#include "base/movement/MovementTypes.h"
#include "entities/movers/MovementAdjustmentSettings.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace Engine {
class CapsuleCollider;
class CharacterController;
}  // namespace Engine

namespace Varkendel {

// Switches the character's collision capsule between its standing, crouching, crawling and
// swimming shapes after every frame, once per change of posture or of being under water.
class MovementColliderAdjustment : public BaseGameEntityComponent<BaseGameEntity> {
 public:
  ColliderAdjustmentSettings standSettings;
  ColliderAdjustmentSettings crouchSettings;
  ColliderAdjustmentSettings crawlSettings;
  ColliderAdjustmentSettings swimSettings;

  template <class V>
  void Fields(V& v) {
    v("standSettings", standSettings);
    v("crouchSettings", crouchSettings);
    v("crawlSettings", crawlSettings);
    v("swimSettings", swimSettings);
  }

  // The capsule controller takes the shape when there is one, else the capsule collider.
  void Apply(const ColliderAdjustmentSettings& settings);

  void EntityAwake() override;
  void EntityLateUpdate() override;

 protected:
  // Writes the name of each shape applied to the debug log.
  virtual bool LogsShapes() const { return true; }
  Engine::CharacterController* CapsuleController() const { return controller_; }
  Engine::CapsuleCollider* Capsule() const { return capsule_; }

 private:
  void Apply(const ColliderAdjustmentSettings& settings, const char* name);

  Engine::CharacterController* controller_ = nullptr;
  Engine::CapsuleCollider* capsule_ = nullptr;
  bool previousIsUnderWater = false;
  ExtraMovementState previousExtraMovementState = ExtraMovementState::None;
};

}  // namespace Varkendel
