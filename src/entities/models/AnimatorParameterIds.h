/*
 * Holds one integer id per state machine parameter. Code takes the shared table from Get and
 * passes its fields to the animator's setters; a new parameter needs both a field here and its
 * hash in Get.
 */
#pragma once

#include <cstdint>

namespace Varkendel {

// The 3D state machine's parameter names, hashed once per process.
struct AnimatorParameterIds {
  int32_t moveSpeed, sideMoveSpeed, moveSpeedMultiplier;
  int32_t hurtSpeedMultiplier, deadSpeedMultiplier, jumpRunSpeedMultiplier, jumpSpeedMultiplier;
  int32_t fallSpeedMultiplier, landSpeedMultiplier, pickupSpeedMultiplier, actionSpeedMultiplier;
  int32_t isDead, isGrounded, isUnderWater, moveType, doLeftTurn, doRightTurn, doAiming;
  int32_t doActionHandsLayer, doActionTopLayer, doActionAllLayers;
  int32_t doCastingSkillHandsLayer, doCastingSkillTopLayer, doCastingSkillAllLayers;
  int32_t hurt, jump, jumpRun, pickup, build, equip;
  int32_t isDriving, driveMoveType;

  static const AnimatorParameterIds& Get();
};

}  // namespace Varkendel
