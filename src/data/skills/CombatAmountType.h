#pragma once

#include <cstdint>

// What a hit came to, or which recovery a shown amount is; one byte on the wire.
enum class CombatAmountType : uint8_t {
  Miss = 0,
  NormalDamage = 1,
  CriticalDamage = 2,
  BlockedDamage = 3,
  HpRecovery = 4,
  MpRecovery = 5,
  StaminaRecovery = 6,
  FoodRecovery = 7,
  WaterRecovery = 8,
};
