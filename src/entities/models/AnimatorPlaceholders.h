#pragma once

#include <vector>

#include "entities/models/CharacterAnimationSet.h"

namespace Varkendel {

// A placeholder clip of the 3D state machine and the field of an animation set that fills it.
struct AnimatorPlaceholder {
  const char* name;
  CharacterAnimationSet::Clip CharacterAnimationSet::*field;
};

// Every placeholder the clip set-up fills, in table order ("__Action" and "__CastSkill" are the
// action and cast routines' own).
const std::vector<AnimatorPlaceholder>& AnimatorPlaceholders();

}  // namespace Varkendel
