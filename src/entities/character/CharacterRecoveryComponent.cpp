/*
 * Collects frame time on the server and, once a rule period is full, turns it into fractional
 * gains and losses in recoveryData. CharacterRecoveryData::Apply then pays out the whole points
 * and hands back the rest for the next period.
 */
#include "entities/character/CharacterRecoveryComponent.h"

#include "definitions/skills/BaseGameplayRule.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "entities/character/IMpRecoveryBonus.h"

namespace Varkendel {

void CharacterRecoveryComponent::EntityUpdate() {
  CharacterEntity* character = CacheEntity();
  if (!character || !character->IsServer()) return;
  deltaTime = Engine::Time::UnscaledDeltaTime();
  if (character->IsRecaching() || character->IsDead()) return;
  const BaseGameplayRule* rule = CurrentGameplayRule();
  if (!rule) return;
  updatingTime += deltaTime;
  if (updatingTime < rule->GetRecoveryUpdateDuration()) return;
  // The time really collected is used, not the nominal period. With a period of 0.5 and frames of
  // 0.2, the third frame pays for 0.6; at 2 HP per second that adds 1.2.
  const float t = updatingTime;
  const IMpRecoveryBonus* bonus = GetWorld().Single<IMpRecoveryBonus>();
  const float extraMp = bonus ? bonus->ExtraMpRecoveryPerSecond() : 0.0f;
  recoveryData.recoveryingHp += t * rule->GetRecoveryHpPerSeconds(*character);
  recoveryData.decreasingHp += t * rule->GetDecreasingHpPerSeconds(*character);
  recoveryData.recoveryingMp += t * (rule->GetRecoveryMpPerSeconds(*character) + extraMp);
  recoveryData.decreasingMp += t * rule->GetDecreasingMpPerSeconds(*character);
  recoveryData.recoveryingStamina += t * rule->GetRecoveryStaminaPerSeconds(*character);
  recoveryData.decreasingStamina += t * rule->GetDecreasingStaminaPerSeconds(*character);
  recoveryData.decreasingFood += t * rule->GetDecreasingFoodPerSeconds(*character);
  recoveryData.decreasingWater += t * rule->GetDecreasingWaterPerSeconds(*character);
  // Apply doesn't change the record it is called on, so its result must be stored or the same
  // points would be paid again.
  recoveryData = recoveryData.Apply(*character, character);
  character->ValidateRecovery(nullptr);
  updatingTime = 0;
}

}  // namespace Varkendel
