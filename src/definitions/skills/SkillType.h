#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// What a skill is for: used on demand, always on, or a crafting recipe.
#define SKILL_TYPE_VALUES(X) X(Active, 0) X(Passive, 1) X(CraftItem, 2)
enum class SkillType : uint8_t { SKILL_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(SkillType, SKILL_TYPE_VALUES);
#undef SKILL_TYPE_VALUES
