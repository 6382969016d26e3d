#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Fields.h"

class BaseSkill;
class GuildSkill;
class ICharacterData;

// What a running cool-down belongs to (one byte in saves and on the wire).
#define SKILL_USAGE_TYPE_VALUES(X) X(Skill, 0) X(GuildSkill, 1)
enum class SkillUsageType : uint8_t { SKILL_USAGE_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(SkillUsageType, SKILL_USAGE_TYPE_VALUES);
#undef SKILL_USAGE_TYPE_VALUES

// A running cool-down of a skill or a guild skill. The definition is keyed on `dataId` alone: a
// change of `type` with the same data id keeps the old caches.
class CharacterSkillUsage {
 public:
  SkillUsageType type = SkillUsageType::Skill;
  int32_t dataId = 0;
  float coolDownRemainsDuration = 0;

  CharacterSkillUsage() = default;

  static const CharacterSkillUsage& Empty();
  static std::shared_ptr<CharacterSkillUsage> Create(SkillUsageType type, int32_t dataId);

  void MakeCache() const;
  BaseSkill* GetSkill() const;
  GuildSkill* GetGuildSkill() const;

  // Starts the cool-down at `level` and, for a skill, takes its mana cost when the character has
  // that much (the cool-down starts either way).
  void Use(ICharacterData& character, int16_t level);
  void Update(float deltaTime) { coolDownRemainsDuration -= deltaTime; }
  bool ShouldRemove() const { return coolDownRemainsDuration <= 0; }

 private:
  mutable int32_t dirtyDataId_ = 0;
  mutable BaseSkill* cacheSkill_ = nullptr;
  mutable GuildSkill* cacheGuildSkill_ = nullptr;
};

using CharacterSkillUsagePtr = std::shared_ptr<CharacterSkillUsage>;
