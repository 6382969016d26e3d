#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

#define PITCH_IK_AXIS_VALUES(V) V(X, 0) V(Y, 1) V(Z, 2)
enum class PitchIKAxis : uint8_t { PITCH_IK_AXIS_VALUES(ENGINE_ENUM_VALUE) };
ENGINE_ENUM_NAMES(PitchIKAxis, PITCH_IK_AXIS_VALUES);

namespace Varkendel {

class CharacterEntity;

// Tilts the upper body with the character's aim pitch: each frame the wanted rotation about the
// chosen axis (clamped to `maxAngle` either way when that is positive), eased in, and written to
// the pitch bone after every evaluation of the animation controller while the character lives.
class CharacterPitchIK : public Engine::Behaviour {
 public:
  using Axis = PitchIKAxis;

  Engine::Ref<Engine::Animator> animator;
  Axis axis = Axis::Z;
  // The bone turned (the upper chest of the figure); nothing is turned without one.
  Engine::Ref<Engine::Transform> pitchBone;
  Engine::Vector3 rotateOffset;
  bool inversePitch = true;
  float lerpDamping = 25;
  float maxAngle = 0;  // 0: no limit
  float tempPitch = 0;
  Engine::Quaternion tempRotation = Engine::Quaternion::identity;
  Engine::Quaternion pitchRotation = Engine::Quaternion::identity;

  template <class V>
  void Fields(V& v) {
    v("axis", axis);
    v("rotateOffset", rotateOffset);
    v("inversePitch", inversePitch);
    v("lerpDamping", lerpDamping);
    v("maxAngle", maxAngle);
  }

  // The pitch (degrees, 0 to 360) after the `maxAngle` clamp.
  static float ClampPitch(float pitch, float maxAngle);
  // The animation controller's pass: the bone takes the pitch rotation.
  void ApplyToBone();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Ref<CharacterEntity> character_;
  uint64_t advancedHandle_ = 0;
};

}  // namespace Varkendel
