/*
 * Registers an element's hit effects for pooling and leaves the resistance reckoning to a gameplay
 * rule, which is either passed in or taken from the current game instance.
 */
#include "definitions/stats/DamageElement.h"

#include "definitions/core/GameInstance.h"

void DamageElement::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  Varkendel::GameInstance::AddPoolingObjects(damageHitEffects);
}

float DamageElement::GetDamageReducedByResistance(const ICharacterData& damageReceiver, float damageAmount) const {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  // Without an instance a null rule goes on, and the other overload returns the amount as given.
  return GetDamageReducedByResistance(instance ? instance->GameplayRule() : nullptr, damageReceiver, damageAmount);
}

float DamageElement::GetDamageReducedByResistance(const BaseGameplayRule* gameplayRule,
                                                  const ICharacterData& damageReceiver, float damageAmount) const {
  if (!gameplayRule) return damageAmount;
  return gameplayRule->GetDamageReducedByResistance(damageReceiver, damageAmount, this);
}
