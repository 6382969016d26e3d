/*
 * Keeps the summoned monster beside level-scaled numbers that stay unevaluated, so the caller
 * picks the level at which each is read.
 */
#pragma once

#include <cstdint>

#include "base/utils/IncrementalValues.h"
#include "kinds/types/GameEntityTypes.h"

// The monsters a skill summons for its user, per skill level.
struct SkillSummon {
  // Null until assigned, and this struct never deletes it.
  Varkendel::BaseCharacterEntity* monsterEntity = nullptr;
  IncrementalFloat duration;  // seconds
  IncrementalInt amountEachTime;
  IncrementalInt maxStack;
  IncrementalShort level;  // the summoned monster's level

  Varkendel::BaseCharacterEntity* MonsterEntity() const { return monsterEntity; }
  const IncrementalFloat& Duration() const { return duration; }
  const IncrementalInt& AmountEachTime() const { return amountEachTime; }
  const IncrementalInt& MaxStack() const { return maxStack; }
  const IncrementalShort& Level() const { return level; }

  // Members go to the visitor by reference, so one visitor can read them and another fill them in.
  template <class V>
  void Fields(V& v) {
    v("monsterEntity", monsterEntity);
    v("duration", duration);
    v("amountEachTime", amountEachTime);
    v("maxStack", maxStack);
    v("level", level);
  }
};
