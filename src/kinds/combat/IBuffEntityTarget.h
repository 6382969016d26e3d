#pragma once

#include <cstdint>

class BaseSkill;

namespace Varkendel {

class BaseCharacterEntity;

// What a buff object asks of a character standing in it. The live character implements it.
class IBuffEntityTarget {
 public:
  virtual ~IBuffEntityTarget() = default;
  // Whether `other` counts as this character's ally (a character may count as its own).
  virtual bool IsAllyCharacter(const BaseCharacterEntity* other) const = 0;
  // Server, living characters only: the skill's buff at `level` from `applier`, replacing the
  // same buff.
  virtual void ApplySkillBuff(const ::BaseSkill* skill, int16_t level, BaseCharacterEntity* applier) = 0;
};

}  // namespace Varkendel
