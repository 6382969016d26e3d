#pragma once

#include <cstdint>
#include <memory>

class BaseSkill;

// A learned skill and its level; the skill is resolved again when `dataId` or `level` changed.
class CharacterSkill {
 public:
  int32_t dataId = 0;
  int16_t level = 0;

  CharacterSkill() = default;

  static const CharacterSkill& Empty();
  static std::shared_ptr<CharacterSkill> Create(const BaseSkill& skill, int16_t level);
  static std::shared_ptr<CharacterSkill> Create(int32_t dataId, int16_t level);

  // Inline: the stat sums ask every learned skill for its definition on each rebuild.
  void MakeCache() const {
    if (dirtyDataId_ != dataId || dirtyLevel_ != level) Resolve();
  }
  BaseSkill* GetSkill() const {
    MakeCache();
    return cacheSkill_;
  }

 private:
  void Resolve() const;

  mutable int32_t dirtyDataId_ = 0;
  mutable int16_t dirtyLevel_ = 0;
  mutable BaseSkill* cacheSkill_ = nullptr;
};

using CharacterSkillPtr = std::shared_ptr<CharacterSkill>;
