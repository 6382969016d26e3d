#pragma once

#include <vector>

#include "base/records/BaseGameData.h"
#include "kinds/types/GameEntityTypes.h"

class BaseGameplayRule;
class ICharacterData;

// A kind of damage (physical, fire...): resistances and armors are counted per element.
class DamageElement : public BaseGameData {
 public:
  float maxResistanceAmount = 0;
  std::vector<Varkendel::GameEffect*> damageHitEffects;

  // `damageAmount` after the receiver's resistance and armor against this element, as the
  // gameplay rule reckons it; the current game instance's rule unless one is given. Without a
  // rule the amount is not reduced.
  float GetDamageReducedByResistance(const ICharacterData& damageReceiver, float damageAmount) const;
  float GetDamageReducedByResistance(const BaseGameplayRule* gameplayRule, const ICharacterData& damageReceiver,
                                     float damageAmount) const;
  // Played on a target this element hits.
  const std::vector<Varkendel::GameEffect*>& GetDamageHitEffects() const { return damageHitEffects; }

  // Its hit effects are pooled.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("maxResistanceAmount", maxResistanceAmount);
    v("damageHitEffects", damageHitEffects);
  }
};
