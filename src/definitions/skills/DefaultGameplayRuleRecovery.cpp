/*
 * Works out the passive side of the gameplay rule: per-second recovery and drain rates, hunger and
 * thirst, respawn values and fall damage. The rate getters only return a number from the
 * character's state and cached maximums; applying it over time is left to the caller. Hunger and
 * thirst tie both sides together, since each stops one recovery and adds to the HP and MP drains.
 * Whatever reads the caches needs a current world, or GameplayRuleCaches throws.
 */
#include <cmath>

#include "definitions/character/ICharacterData.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/GameplayRuleCaches.h"
#include "definitions/skills/IGameplayCharacterEntity.h"

namespace {

const IGameplayCharacterEntity* EntityOf(const ICharacterData& character) {
  return dynamic_cast<const IGameplayCharacterEntity*>(&character);
}

// A plain record has no entity side, so it is answered as not a monster and drains like a player.
bool IsMonster(const ICharacterData& character) {
  const IGameplayCharacterEntity* entity = EntityOf(character);
  return entity && entity->IsMonster();
}

}  // namespace

// A share of max HP: a rate of 0.05 with 200 max HP gives 10 per second. Hunger stops it entirely.
float DefaultGameplayRule::GetRecoveryHpPerSeconds(const ICharacterData& character) const {
  if (IsHungry(character)) return 0;
  return hpRecoveryRatePerSeconds * static_cast<float>(GameplayRuleCaches(character).MaxHp());
}

float DefaultGameplayRule::GetRecoveryMpPerSeconds(const ICharacterData& character) const {
  if (IsThirsty(character)) return 0;
  return mpRecoveryRatePerSeconds * static_cast<float>(GameplayRuleCaches(character).MaxMp());
}

float DefaultGameplayRule::GetRecoveryStaminaPerSeconds(const ICharacterData&) const {
  return staminaRecoveryPerSeconds;
}

// Hunger and thirst add up: rates of 0.02 and 0.03 on 1000 max HP drain 50 per second when both
// apply.
float DefaultGameplayRule::GetDecreasingHpPerSeconds(const ICharacterData& character) const {
  if (IsMonster(character)) return 0;
  const float maxHp = static_cast<float>(GameplayRuleCaches(character).MaxHp());
  float result = 0;
  if (IsHungry(character)) result += hpDecreaseRatePerSecondsWhenHungry * maxHp;
  if (IsThirsty(character)) result += hpDecreaseRatePerSecondsWhenThirsty * maxHp;
  return result;
}

float DefaultGameplayRule::GetDecreasingMpPerSeconds(const ICharacterData& character) const {
  if (IsMonster(character)) return 0;
  const float maxMp = static_cast<float>(GameplayRuleCaches(character).MaxMp());
  float result = 0;
  if (IsHungry(character)) result += mpDecreaseRatePerSecondsWhenHungry * maxMp;
  if (IsThirsty(character)) result += mpDecreaseRatePerSecondsWhenThirsty * maxMp;
  return result;
}

float DefaultGameplayRule::GetDecreasingStaminaPerSeconds(const ICharacterData& character) const {
  const IGameplayCharacterEntity* entity = EntityOf(character);
  if (!entity) return 0;
  // One direction bit is enough: a state of 17 (forward, grounded) can drain while 16 (standing)
  // cannot. Sprinting in the air costs nothing.
  constexpr uint32_t anyDirection = IGameplayCharacterEntity::MovementForward |
                                    IGameplayCharacterEntity::MovementBackward |
                                    IGameplayCharacterEntity::MovementLeft | IGameplayCharacterEntity::MovementRight;
  const uint32_t movement = entity->MovementState();
  const bool sprinting = (entity->ExtraMovementState() & IGameplayCharacterEntity::ExtraMovementIsSprinting) != 0;
  const bool grounded = (movement & IGameplayCharacterEntity::MovementIsGrounded) != 0;
  if (sprinting && grounded && (movement & anyDirection) != 0) return staminaDecreasePerSeconds;
  return 0;
}

float DefaultGameplayRule::GetDecreasingFoodPerSeconds(const ICharacterData& character) const {
  return IsMonster(character) ? 0 : foodDecreasePerSeconds;
}

float DefaultGameplayRule::GetDecreasingWaterPerSeconds(const ICharacterData& character) const {
  return IsMonster(character) ? 0 : waterDecreasePerSeconds;
}

float DefaultGameplayRule::GetExpLostPercentageWhenDeath(const ICharacterData& character) const {
  return IsMonster(character) ? 0 : expLostPercentageWhenDeath;
}

// With the food drain at 0 nobody is hungry, whatever food is stored. The comparison is strict:
// with a threshold of 25, 24 is hungry and 25 is not.
bool DefaultGameplayRule::IsHungry(const ICharacterData& character) const {
  return foodDecreasePerSeconds > 0 && character.CurrentFood() < hungryWhenFoodLowerThan;
}

bool DefaultGameplayRule::IsThirsty(const ICharacterData& character) const {
  return waterDecreasePerSeconds > 0 && character.CurrentWater() < thirstyWhenWaterLowerThan;
}

// Sets HP and stamina only; MP, food and water keep the values they had.
void DefaultGameplayRule::OnCharacterRespawn(ICharacterData& character) const {
  const CharacterDataCache& caches = GameplayRuleCaches(character);
  character.SetCurrentHp(caches.MaxHp());
  character.SetCurrentStamina(caches.MaxStamina());
}

float DefaultGameplayRule::GetRecoveryUpdateDuration() const { return 1; }

void DefaultGameplayRule::ApplyFallDamage(ICharacterData& character,
                                          const Engine::Vector3& lastGroundedPosition) const {
  IGameplayCharacterEntity* entity = dynamic_cast<IGameplayCharacterEntity*>(&character);
  if (!entity) return;
  const Engine::Vector3 position = entity->GetPosition();
  if (position.y >= lastGroundedPosition.y) return;
  const float distance = lastGroundedPosition.y - position.y;
  if (distance < fallDamageMinDistance) return;
  // Damage grows linearly between the two distances: with limits 5 and 25 and 200 max HP, a fall
  // of 15 costs 10 * 200 / 20 = 100.
  const float range = fallDamageMaxDistance - fallDamageMinDistance;
  const float maxHp = static_cast<float>(GameplayRuleCaches(character).MaxHp());
  // A range of 0 or less has no gradient: any fall past the minimum costs a full max HP.
  const float raw = range > 0 ? (distance - fallDamageMinDistance) * maxHp / range : maxHp;
  // Truncated toward zero and kept inside 32 bits (the damage itself is not capped at max HP).
  const double truncated = std::trunc(static_cast<double>(raw));
  // NaN is tested first because it fails every comparison below and would otherwise reach the
  // cast, which is undefined for it.
  const int32_t damage = std::isnan(truncated)       ? 0
                         : truncated >= 2147483647.0 ? INT32_MAX
                         : truncated <= 0            ? 0
                                                     : static_cast<int32_t>(truncated);
  // Subtracted in 64 bits, as low HP minus a huge damage can pass INT32_MIN.
  const int64_t hp = static_cast<int64_t>(character.CurrentHp()) - damage;
  character.SetCurrentHp(static_cast<int32_t>(hp < INT32_MIN ? INT32_MIN : hp));
  entity->ReceivedDamage(position, nullptr, CombatAmountType::NormalDamage, damage, nullptr, nullptr, 0);
  // Must follow SetCurrentHp, since it reads the new HP. The character is passed as the cause of
  // its own death.
  if (character.CurrentHp() <= 0) entity->ValidateRecovery(&character);
  entity->ShowDamageFlash();
}
