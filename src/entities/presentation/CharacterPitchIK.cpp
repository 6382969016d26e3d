/*
 * Turns the character's pitch into an eased bone rotation in two stages. Update clamps the pitch,
 * builds the target about the chosen axis and moves pitchRotation towards it; the animator's
 * advanced callback then writes that value to the bone. Start needs both a character and an
 * animator and otherwise disables the component, and OnDestroy takes the callback off again.
 */
#include "entities/presentation/CharacterPitchIK.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "entities/character/CharacterEntity.h"

namespace Varkendel {

float CharacterPitchIK::ClampPitch(float pitch, float maxAngle) {
  if (maxAngle <= 0) return pitch;
  // Angles from 180 up are tilts to the other side of zero: with a maxAngle of 60, 280 becomes 300
  // and 100 becomes 60, while 330 and 30 pass unchanged.
  if (pitch >= 180 && pitch < 360 - maxAngle) return 360 - maxAngle;
  if (pitch < 180 && pitch > maxAngle) return maxAngle;
  return pitch;
}

void CharacterPitchIK::Start() {
  character_ = GetGameObject().GetComponent<CharacterEntity>();
  if (!animator) animator = GetGameObject().GetComponent<Engine::Animator>();
  if (!character_ || !animator) {
    SetEnabled(false);
    return;
  }
  // The callback tests this reference before each use, so it does nothing once the component is
  // gone.
  Engine::Ref<CharacterPitchIK> self(this);
  advancedHandle_ = animator->advanced.Add([self](float) {
    if (self) self->ApplyToBone();
  });
}

void CharacterPitchIK::OnDestroy() {
  if (Engine::Animator* a = animator.Get(); a && advancedHandle_) a->advanced.Remove(advancedHandle_);
}

void CharacterPitchIK::Update() {
  const CharacterEntity* character = character_.Get();
  if (!character || character->IsDead()) return;
  tempPitch = ClampPitch(character->Pitch(), maxAngle);
  const float signedPitch = tempPitch * (inversePitch ? -1.0f : 1.0f);
  switch (axis) {
    case Axis::X: tempRotation = Engine::Quaternion::Euler(-signedPitch, 0, 0); break;
    case Axis::Y: tempRotation = Engine::Quaternion::Euler(0, signedPitch, 0); break;
    case Axis::Z: tempRotation = Engine::Quaternion::Euler(0, 0, signedPitch); break;
    default: tempRotation = Engine::Quaternion::identity; break;
  }
  // Multiplied on the right, the offset turns within the already pitched frame.
  tempRotation = tempRotation * Engine::Quaternion::Euler(rotateOffset);
  // At a damping of 25, a frame of 0.02 s covers half of the remaining turn.
  pitchRotation = Engine::Quaternion::Lerp(pitchRotation, tempRotation, lerpDamping * Engine::Time::DeltaTime());
}

void CharacterPitchIK::ApplyToBone() {
  const CharacterEntity* character = character_.Get();
  Engine::Transform* bone = pitchBone.Get();
  if (!character || character->IsDead() || !bone) return;
  bone->SetLocalRotation(pitchRotation);
}

}  // namespace Varkendel
