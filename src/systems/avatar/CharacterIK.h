#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/SyncField.h"
#include "entities/movers/MovementServices.h"
#include "systems/avatar/SeatLimbs.h"

namespace Engine {
class AimIk;
class AimPoser;
class Animator;
class InteractionObject;
class InteractionSystem;
class LimbIk;
class LookAtIk;
}  // namespace Engine
namespace Varkendel {
class BaseGameEntity;
class RigidBodyEntityMovement;
}  // namespace Varkendel

namespace GameAssets::Scripts::Avatar::Character {

class CharacterRagdoll;

// The avatar's look and aim: the owning client turns the head toward where the player looks
// (ten units ahead of the camera, or of the character when the camera faces its front) and shares
// that point with every other client; from the 31st frame on the right arm aims at it with the
// aim poses blended on the animator. Seated in a car, the hands and feet take the seat's controls.
class CharacterIK : public Engine::NetworkBehaviour, public Varkendel::ICharacterIk {
 public:
  static constexpr int32_t kSeatedStatus = 5;
  static constexpr int32_t kAimStartFrame = 31;
  static constexpr float kLookAhead = 10;
  static constexpr float kFacingCameraDot = -0.3f;

  CharacterIK();

  // The world point the avatar looks at: the owning client writes it, the others receive it. The
  // server drops a point that is not finite.
  Engine::SyncField<Engine::Vector3> TargetLookDirection{this};
  Engine::Vector3 pivotOffsetFromRoot{0, 1, 0};
  float minDistance = 1;
  float minAimDistance = 0.5f;
  float crossfadeTime = 0.2f;
  Engine::Ref<Engine::Transform> rightHandAimingTransform;
  Engine::Ref<Engine::Transform> cacheCameraTransform;

  template <class V>
  void Fields(V& v) {
    v("pivotOffsetFromRoot", pivotOffsetFromRoot);
    v("minDistance", minDistance);
    v("minAimDistance", minAimDistance);
    v("crossfadeTime", crossfadeTime);
    v("rightHandAimingTransform", rightHandAimingTransform);
  }

  Engine::Vector3 targetLookDirection() const { return TargetLookDirection.Value(); }
  void targetLookDirection(const Engine::Vector3& value) { TargetLookDirection.Set(value); }
  void EnableProjectShadow(bool enable) { _projectShadowDisabled = !enable; }
  const SeatLimbs& Limbs() const { return limbs_; }
  int32_t AimFrames() const { return _counterIkStart; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void FindReferences();
  void OwnerLookPoint(const Engine::Transform& camera);
  void Aim();
  void ChooseAimPose(float dt);
  void SmoothLook(float dt);

  Engine::Ref<Engine::LookAtIk> lookAt_;
  Engine::Ref<Engine::LimbIk> grounder_;
  Engine::Ref<Engine::AimIk> aim_;
  Engine::Ref<Engine::AimPoser> poser_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::InteractionSystem> interactionSystem_;
  Engine::Ref<Varkendel::RigidBodyEntityMovement> movement_;
  Engine::Ref<Varkendel::BaseGameEntity> character_;
  Engine::Ref<CharacterRagdoll> ragdoll_;
  SeatLimbs limbs_;
  float _switchDistance = 0;
  float _switchWeight = 0;
  float _switchWeightV = 0;
  int32_t _counterIkStart = 0;
  float _atFrontOfCamera = 0;
  Engine::Vector3 _tempLookAtTarget;
  bool _projectShadowDisabled = false;
};

}  // namespace GameAssets::Scripts::Avatar::Character
