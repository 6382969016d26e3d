#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace Varkendel {

// Which action a character plays: the hand and kind of an attack, skill or reload.
#define ANIM_ACTION_TYPE_VALUES(X) \
  X(None, 0)                       \
  X(Generic, 1)                    \
  X(AttackRightHand, 2)            \
  X(AttackLeftHand, 3)             \
  X(SkillRightHand, 4)             \
  X(SkillLeftHand, 5)              \
  X(ReloadRightHand, 6)            \
  X(ReloadLeftHand, 7)
enum class AnimActionType : uint8_t { ANIM_ACTION_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// Whether a skill activates with its own animation or with the weapon's attack.
#define SKILL_ACTIVATE_ANIMATION_TYPE_VALUES(X) \
  X(UseActivateAnimation, 0)                    \
  X(UseAttackAnimation, 1)
enum class SkillActivateAnimationType : uint8_t { SKILL_ACTIVATE_ANIMATION_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// How long an action lasts: its clip's own length or a fixed value.
#define ANIMATION_DURATION_TYPE_VALUES(X) \
  X(ByClipLength, 0)                      \
  X(ByFixValue, 1)
enum class AnimationDurationType : uint8_t { ANIMATION_DURATION_TYPE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::AnimActionType, ANIM_ACTION_TYPE_VALUES);
ENGINE_ENUM_NAMES(Varkendel::SkillActivateAnimationType, SKILL_ACTIVATE_ANIMATION_TYPE_VALUES);
ENGINE_ENUM_NAMES(Varkendel::AnimationDurationType, ANIMATION_DURATION_TYPE_VALUES);
#undef ANIM_ACTION_TYPE_VALUES
#undef SKILL_ACTIVATE_ANIMATION_TYPE_VALUES
#undef ANIMATION_DURATION_TYPE_VALUES
