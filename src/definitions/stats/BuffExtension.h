#pragma once

#include <cstdint>

#include "definitions/stats/Buff.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"

// A buff's values at a level; nothing is clamped (level 0 is base minus growth). The dictionary
// forms are new each call, built from the buff's arrays at rate 1.
class BuffExtension {
 public:
  static float GetDuration(const Buff& buff, int16_t level);
  static int32_t GetRecoveryHp(const Buff& buff, int16_t level);
  static int32_t GetRecoveryMp(const Buff& buff, int16_t level);
  static int32_t GetRecoveryStamina(const Buff& buff, int16_t level);
  static int32_t GetRecoveryFood(const Buff& buff, int16_t level);
  static int32_t GetRecoveryWater(const Buff& buff, int16_t level);
  static CharacterStats GetIncreaseStats(const Buff& buff, int16_t level);
  static CharacterStats GetIncreaseStatsRate(const Buff& buff, int16_t level);
  static AttributeDictionary GetIncreaseAttributes(const Buff& buff, int16_t level);
  static AttributeDictionary GetIncreaseAttributesRate(const Buff& buff, int16_t level);
  static ResistanceDictionary GetIncreaseResistances(const Buff& buff, int16_t level);
  static ArmorDictionary GetIncreaseArmors(const Buff& buff, int16_t level);
  static DamageDictionary GetIncreaseDamages(const Buff& buff, int16_t level);
  static DamageDictionary GetDamageOverTimes(const Buff& buff, int16_t level);
};
