#pragma once

#include "data/skills/BaseGameplayRule.h"

// The gameplay rule used when none is configured.
class DefaultGameplayRule : public BaseGameplayRule {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameplayRule::Fields(v);
  }
};
