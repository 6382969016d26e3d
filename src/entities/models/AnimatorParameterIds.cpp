/*
 * Turns the 3D state machine's parameter names into integer ids on the first Get and hands out the
 * same table from then on, so the callers do not hash strings on each animation call.
 */
#include "entities/models/AnimatorParameterIds.h"

#include "engine/anim/Animator.h"

namespace Varkendel {

const AnimatorParameterIds& AnimatorParameterIds::Get() {
  // A function-local static: the lambda runs once, on the first call, and the language makes that
  // safe when several threads call at the same time.
  static const AnimatorParameterIds ids = [] {
    auto h = [](const char* name) { return Engine::Animator::StringToHash(name); };
    // Value-initialised, so a field added to the struct but not assigned below would hold 0 and
    // not the hash of its name.
    AnimatorParameterIds p{};
    // Each string has to equal the authored parameter name, including case, since a different
    // spelling hashes to a different id.
    p.moveSpeed = h("MoveSpeed");
    p.sideMoveSpeed = h("SideMoveSpeed");
    p.moveSpeedMultiplier = h("MoveSpeedMultiplier");
    p.hurtSpeedMultiplier = h("HurtSpeedMultiplier");
    p.deadSpeedMultiplier = h("DeadSpeedMultiplier");
    p.jumpRunSpeedMultiplier = h("JumpRunSpeedMultiplier");
    p.jumpSpeedMultiplier = h("JumpSpeedMultiplier");
    p.fallSpeedMultiplier = h("FallSpeedMultiplier");
    p.landSpeedMultiplier = h("LandSpeedMultiplier");
    p.pickupSpeedMultiplier = h("PickupSpeedMultiplier");
    p.actionSpeedMultiplier = h("ActionSpeedMultiplier");
    p.isDead = h("IsDead");
    p.isGrounded = h("IsGrounded");
    p.isUnderWater = h("IsUnderWater");
    p.moveType = h("MoveType");
    p.doLeftTurn = h("DoLeftTurn");
    p.doRightTurn = h("DoRightTurn");
    p.doAiming = h("DoAiming");
    p.doActionHandsLayer = h("DoActionHandsLayer");
    p.doActionTopLayer = h("DoActionTopLayer");
    p.doActionAllLayers = h("DoActionAllLayers");
    p.doCastingSkillHandsLayer = h("DoCastingSkillHandsLayer");
    p.doCastingSkillTopLayer = h("DoCastingSkillTopLayer");
    p.doCastingSkillAllLayers = h("DoCastingSkillAllLayers");
    p.hurt = h("Hurt");
    p.jump = h("Jump");
    p.jumpRun = h("JumpRun");
    p.pickup = h("Pickup");
    p.build = h("Build");
    p.equip = h("Equip");
    p.isDriving = h("IsDriving");
    p.driveMoveType = h("DriveMoveType");
    return p;
  }();
  return ids;
}

}  // namespace Varkendel
