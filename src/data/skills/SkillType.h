#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// What a skill is for: used on demand, always on, or a crafting recipe.
enum class SkillType : uint8_t {
  Active = 0,
  Passive = 1,
  CraftItem = 2,
};

template <>
struct Engine::EnumNames<SkillType> {
  static constexpr Engine::EnumName<SkillType> items[] = {
      {SkillType::Active, "Active"},
      {SkillType::Passive, "Passive"},
      {SkillType::CraftItem, "CraftItem"},
  };
};
