/*
 * Passes the movement's water state on to the foot detectors and runs the wading sound and the
 * surface rings from the entity's depth below the water top. Movement and detectors are looked up
 * at awake when unset; each update then sets flags that the detectors read when a foot touches
 * something. The ring timer counts down before the early returns, so it also runs out while the
 * entity rides or stands on land.
 */
#include "entities/presentation/CharacterFootstepSoundComponent.h"

#include "base/pools/PoolSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "entities/presentation/FootStepDetector.h"
#include "kinds/effects/GameEffect.h"

namespace Varkendel {

void CharacterFootstepSoundComponent::EntityAwake() {
  if (!rigidBodyEntityMovement) rigidBodyEntityMovement = GetGameObject().GetComponent<RigidBodyEntityMovement>();
  if (footStepDetectors.empty())
    for (FootStepDetector* detector : GetGameObject().GetComponentsInChildren<FootStepDetector>(true))
      footStepDetectors.emplace_back(detector);
}

void CharacterFootstepSoundComponent::EntityUpdate() {
  if (_effectRunning) {
    ringRemaining_ -= Engine::Time::DeltaTime();
    if (ringRemaining_ <= 0) _effectRunning = false;
  }
  BaseGameEntity* entity = CacheEntity();
  if (!entity) return;
  if (entity->PassengingVehicleEntity()) {
    for (const Engine::Ref<FootStepDetector>& detector : footStepDetectors)
      if (detector) detector->footStepSoundDisabled = true;
    return;
  }
  const RigidBodyEntityMovement* movement = rigidBodyEntityMovement.Get();
  const bool touchWater = movement && movement->touchWater;
  // The flags are rewritten on every pass, which is also what gives the feet their sound back
  // after a ride.
  for (const Engine::Ref<FootStepDetector>& detector : footStepDetectors) {
    if (!detector) continue;
    detector->footStepSoundDisabled = false;
    detector->characterInWater = touchWater;
    detector->characterUnderWater = movement && movement->isUnderWater;
  }

  Engine::AudioSource* wading = inWaterAudioSource.Get();
  const Engine::Transform& transform = entity->GetTransform();
  if (touchWater) {
    // touchWater is true only with a movement, so the pointer needs no second check here. With the
    // water top at 2.0, an entity at 1.8 is 0.2 deep and wades, while one at 1.9 falls through to
    // the stop below.
    _deepInWater = movement->heightOfWater - transform.Position().y;
    if (_deepInWater > kWadingDepth) {
      if (wading) {
        wading->volume = 1;
        if (!wading->IsPlaying()) wading->Play();
      }
      if (!_effectRunning) {
        const Engine::Vector3 at = transform.Position();
        PlayEffect(waterCircleEffect, {at.x, movement->heightOfWater - kRingBelowSurface, at.z}, transform.Rotation());
      }
      return;
    }
  }
  if (wading && wading->IsPlaying()) wading->Stop();
}

void CharacterFootstepSoundComponent::PlayEffect(GameEffect* effect, const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation) {
  if (!effect) return;
  // When the pool gives no instance the timer is not started, so the next wading update tries
  // again.
  if (!PoolSystem::GetInstance(effect, position, rotation)) return;
  _effectRunning = true;
  // An effect living 2 s lets the next ring come after 0.5 s, so rings overlap.
  ringRemaining_ = effect->lifeTime / 4;
}

}  // namespace Varkendel
