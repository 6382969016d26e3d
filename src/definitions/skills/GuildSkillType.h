/*
 * Lists the guild skill types once, so the enum and its names stay matched.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

#define GUILD_SKILL_TYPE_VALUES(X) X(Active, 0) X(Passive, 1)
enum class GuildSkillType : int32_t { GUILD_SKILL_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(GuildSkillType, GUILD_SKILL_TYPE_VALUES);
#undef GUILD_SKILL_TYPE_VALUES
