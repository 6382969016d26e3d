#pragma once

#include <vector>

#include "data/base/BaseGameData.h"
#include "entities/types/GameEntityTypes.h"

// A kind of damage (physical, fire...): resistances and armors are counted per element.
class DamageElement : public BaseGameData {
 public:
  float maxResistanceAmount = 0;
  std::vector<Varkendel::GameEffect*> damageHitEffects;

  // Its hit effects are pooled.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("maxResistanceAmount", maxResistanceAmount);
    v("damageHitEffects", damageHitEffects);
  }
};
