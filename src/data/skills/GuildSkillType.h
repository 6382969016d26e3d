/*
 * Tells active guild skills from passive ones and gives each value a text name for the engine's
 * enum lookup.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

enum class GuildSkillType : int32_t {
  Active = 0,
  Passive = 1,
};

template <>
struct Engine::EnumNames<GuildSkillType> {
  static constexpr Engine::EnumName<GuildSkillType> items[] = {
      {GuildSkillType::Active, "Active"},
      {GuildSkillType::Passive, "Passive"},
  };
};
