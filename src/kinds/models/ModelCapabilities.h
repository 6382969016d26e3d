#pragma once

#include "base/movement/MovementTypes.h"
#include "engine/core/math/Vector2.h"

namespace Varkendel {

// The capabilities an entity's model may offer. Entity code tests for one with dynamic_cast
// before each call; a model lacking it is skipped.

class IMoveModel {
 public:
  virtual ~IMoveModel() = default;
  virtual void SetMoveAnimationSpeedMultiplier(float multiplier) = 0;
  virtual void SetMovementState(MovementState movementState, ExtraMovementState extraMovementState,
                                const Engine::Vector2& direction2D) = 0;
};

class IHitModel {
 public:
  virtual ~IHitModel() = default;
  virtual void PlayHitAnimation() = 0;
};

class IJumpModel {
 public:
  virtual ~IJumpModel() = default;
  // Seconds the jump clip plays (0 without one).
  virtual float GetJumpAnimationDuration() = 0;
  virtual void PlayJumpAnimation() = 0;
  virtual float GetJumpRunAnimationDuration() = 0;
  virtual void PlayJumpRunAnimation() = 0;
};

class IPickUpModel {
 public:
  virtual ~IPickUpModel() = default;
  virtual void PlayPickupAnimation() = 0;
};

class ISoundModel {
 public:
  virtual ~ISoundModel() = default;
  virtual void PlayCharacterSoundEffect(int32_t soundId) = 0;
};

class IEquipModel {
 public:
  virtual ~IEquipModel() = default;
  virtual void PlayEquipAnimation() = 0;
};

class IBuildModel {
 public:
  virtual ~IBuildModel() = default;
  virtual void PlayBuildAnimation() = 0;
};

class IDriveModel {
 public:
  virtual ~IDriveModel() = default;
  virtual void SetIsDriving(bool isDriving) = 0;
  virtual void SetDriveState(int32_t driveState) = 0;
};

}  // namespace Varkendel
