#pragma once

#include <cstdint>

namespace Varkendel {

// What a combat text over an entity shows: what a hit came to, or which recovery an amount is.
// One byte on the wire.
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

}  // namespace Varkendel
