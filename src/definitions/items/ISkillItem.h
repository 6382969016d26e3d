/*
 * Extends a usable item with a skill and the level it is used at.
 */
#pragma once

#include <cstdint>

#include "definitions/items/IUsableItem.h"

class BaseSkill;

class ISkillItem : public virtual IUsableItem {
 public:
  virtual BaseSkill* GetUsingSkill() const = 0;
  virtual int16_t GetUsingSkillLevel() const = 0;
};
