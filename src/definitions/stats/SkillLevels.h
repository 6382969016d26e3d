#pragma once

#include <cstdint>

class BaseSkill;

struct SkillLevel {
  BaseSkill* skill = nullptr;
  int16_t level = 0;

  template <class V>
  void Fields(V& v) {
    v("skill", skill);
    v("level", level);
  }
};

// A monster's skill with when and how often it uses it.
struct MonsterSkill {
  BaseSkill* skill = nullptr;
  int16_t level = 0;
  float useRate = 0;
  float useWhenHpRate = 0;

  template <class V>
  void Fields(V& v) {
    v("skill", skill);
    v("level", level);
    v("useRate", useRate);
    v("useWhenHpRate", useWhenHpRate);
  }
};
