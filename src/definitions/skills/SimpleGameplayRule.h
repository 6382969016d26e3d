#pragma once

#include "definitions/skills/DefaultGameplayRule.h"

// The default rule under its own kind name, for projects that author one as an asset.
class SimpleGameplayRule : public DefaultGameplayRule {
 public:
  template <class V>
  void Fields(V& v) {
    DefaultGameplayRule::Fields(v);
  }
};
