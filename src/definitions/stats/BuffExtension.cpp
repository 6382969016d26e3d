/*
 * Evaluates one buff at one level, without looking at its bearer or at other buffs. Plain numbers
 * are read straight from their incremental value, while lists are combined into a dictionary that
 * starts empty. Adding results to a character's totals, and applying the rates, is left to the
 * caller.
 */
#include "definitions/stats/BuffExtension.h"

#include "definitions/stats/GameDataHelpers.h"

// With a base of 10 and a growth of 2, level 0 gives 8, so callers wanting a floor must apply it
// themselves.
float BuffExtension::GetDuration(const Buff& buff, int16_t level) { return buff.duration.GetAmount(level); }
int32_t BuffExtension::GetRecoveryHp(const Buff& buff, int16_t level) { return buff.recoveryHp.GetAmount(level); }
int32_t BuffExtension::GetRecoveryMp(const Buff& buff, int16_t level) { return buff.recoveryMp.GetAmount(level); }
int32_t BuffExtension::GetRecoveryStamina(const Buff& buff, int16_t level) {
  return buff.recoveryStamina.GetAmount(level);
}
int32_t BuffExtension::GetRecoveryFood(const Buff& buff, int16_t level) { return buff.recoveryFood.GetAmount(level); }
int32_t BuffExtension::GetRecoveryWater(const Buff& buff, int16_t level) { return buff.recoveryWater.GetAmount(level); }
CharacterStats BuffExtension::GetIncreaseStats(const Buff& buff, int16_t level) {
  return buff.increaseStats.GetCharacterStats(level);
}
CharacterStats BuffExtension::GetIncreaseStatsRate(const Buff& buff, int16_t level) {
  // These are still rates: they mean nothing until multiplied by the bearer's base stats.
  return buff.increaseStatsRate.GetCharacterStats(level);
}

AttributeDictionary BuffExtension::GetIncreaseAttributes(const Buff& buff, int16_t level) {
  // Starting empty keeps this buff's share apart from amounts the bearer already has.
  AttributeDictionary result;
  return GameDataHelpers::CombineAttributes(buff.increaseAttributes, result, level, 1.0f);
}
AttributeDictionary BuffExtension::GetIncreaseAttributesRate(const Buff& buff, int16_t level) {
  AttributeDictionary result;
  return GameDataHelpers::CombineAttributes(buff.increaseAttributesRate, result, level, 1.0f);
}
ResistanceDictionary BuffExtension::GetIncreaseResistances(const Buff& buff, int16_t level) {
  ResistanceDictionary result;
  return GameDataHelpers::CombineResistances(buff.increaseResistances, result, level, 1.0f);
}
ArmorDictionary BuffExtension::GetIncreaseArmors(const Buff& buff, int16_t level) {
  ArmorDictionary result;
  return GameDataHelpers::CombineArmors(buff.increaseArmors, result, level, 1.0f);
}
DamageDictionary BuffExtension::GetIncreaseDamages(const Buff& buff, int16_t level) {
  DamageDictionary result;
  return GameDataHelpers::CombineDamages(buff.increaseDamages, result, level, 1.0f);
}
DamageDictionary BuffExtension::GetDamageOverTimes(const Buff& buff, int16_t level) {
  DamageDictionary result;
  // Amounts for a single tick; the buff's duration plays no part here.
  return GameDataHelpers::CombineDamages(buff.damageOverTimes, result, level, 1.0f);
}
