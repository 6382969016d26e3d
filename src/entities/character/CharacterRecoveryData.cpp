/*
 * Keeps pending gains and losses of five vitals as fractions and applies them to a character in
 * whole points. Apply walks one table of vitals and reaches the matching field and character value
 * through small switches, so the same steps serve all five. What is too small to apply stays in
 * the returned record.
 */
#include "entities/character/CharacterRecoveryData.h"

#include <cmath>
#include <cstdint>

#include "entities/character/CharacterEntity.h"
#include "kinds/entity/CombatAmountType.h"

namespace Varkendel {

// Returns a reference, so callers change the field itself. The return after the switch covers a
// value outside the enumeration.
float& CharacterRecoveryData::Recovering(Value value) {
  switch (value) {
    case Hp: return recoveryingHp;
    case Mp: return recoveryingMp;
    case Stamina: return recoveryingStamina;
    case Food: return recoveryingFood;
    case Water: return recoveryingWater;
  }
  return recoveryingHp;
}

float& CharacterRecoveryData::Decreasing(Value value) {
  switch (value) {
    case Hp: return decreasingHp;
    case Mp: return decreasingMp;
    case Stamina: return decreasingStamina;
    case Food: return decreasingFood;
    case Water: return decreasingWater;
  }
  return decreasingHp;
}

void CharacterRecoveryData::AddAmount(Value value, float amount) {
  if (amount > 0) Recovering(value) += amount;
  else if (amount < 0) Decreasing(value) += -amount;
}

namespace {
struct Vital {
  CharacterRecoveryData::Value value;
  CombatAmountType recoveryType;
};
// A new vital needs an entry here and a case in each of the switches; without the entry, Apply
// passes over it.
constexpr Vital kVitals[] = {{CharacterRecoveryData::Hp, CombatAmountType::HpRecovery},
                             {CharacterRecoveryData::Mp, CombatAmountType::MpRecovery},
                             {CharacterRecoveryData::Stamina, CombatAmountType::StaminaRecovery},
                             {CharacterRecoveryData::Food, CombatAmountType::FoodRecovery},
                             {CharacterRecoveryData::Water, CombatAmountType::WaterRecovery}};

int32_t Current(const CharacterEntity& c, CharacterRecoveryData::Value v) {
  switch (v) {
    case CharacterRecoveryData::Hp: return c.CurrentHp();
    case CharacterRecoveryData::Mp: return c.CurrentMp();
    case CharacterRecoveryData::Stamina: return c.CurrentStamina();
    case CharacterRecoveryData::Food: return c.CurrentFood();
    case CharacterRecoveryData::Water: return c.CurrentWater();
  }
  return 0;
}

int32_t Max(const CharacterEntity& c, CharacterRecoveryData::Value v) {
  switch (v) {
    case CharacterRecoveryData::Hp: return c.MaxHp();
    case CharacterRecoveryData::Mp: return c.MaxMp();
    case CharacterRecoveryData::Stamina: return c.MaxStamina();
    case CharacterRecoveryData::Food: return c.MaxFood();
    case CharacterRecoveryData::Water: return c.MaxWater();
  }
  return 0;
}

void SetCurrent(CharacterEntity& c, CharacterRecoveryData::Value v, int32_t amount) {
  switch (v) {
    case CharacterRecoveryData::Hp: c.SetCurrentHp(amount); break;
    case CharacterRecoveryData::Mp: c.SetCurrentMp(amount); break;
    case CharacterRecoveryData::Stamina: c.SetCurrentStamina(amount); break;
    case CharacterRecoveryData::Food: c.SetCurrentFood(amount); break;
    case CharacterRecoveryData::Water: c.SetCurrentWater(amount); break;
  }
}
}  // namespace

// Recovery is applied before loss, and the two are not netted. With HP 50 of 100, 2.7 to recover
// and 1.2 to lose, HP goes to 52 and then 51, and the result keeps 0.7 and 0.2.
CharacterRecoveryData CharacterRecoveryData::Apply(CharacterEntity& character, IGameEntity* causer) const {
  CharacterRecoveryData left = *this;
  for (const Vital& vital : kVitals) {
    float& recovering = left.Recovering(vital.value);
    // At the maximum the pending recovery is dropped, so it can't build up and pay out in one
    // burst after the next loss.
    if (Current(character, vital.value) >= Max(character, vital.value)) {
      recovering = 0;
    } else if (recovering >= 1) {
      const auto whole = static_cast<int32_t>(std::trunc(recovering));
      SetCurrent(character, vital.value, Current(character, vital.value) + whole);
      character.CallAllAppendCombatAmount(vital.recoveryType, whole);
      recovering -= static_cast<float>(whole);
    }
    float& decreasing = left.Decreasing(vital.value);
    // This reads the value after the recovery above. An empty vital likewise drops its pending
    // loss, so the loss doesn't wait for the next refill.
    if (Current(character, vital.value) <= 0) {
      decreasing = 0;
    } else if (decreasing >= 1) {
      const auto whole = static_cast<int32_t>(std::trunc(decreasing));
      SetCurrent(character, vital.value, Current(character, vital.value) - whole);
      decreasing -= static_cast<float>(whole);
      // HP is already lowered when the drain is reported, so the handler sees the new value. The
      // other vitals only show the amount.
      if (vital.value == Hp) character.ReceivedDrainDamage(causer, whole);
      else character.CallAllAppendCombatAmount(vital.recoveryType, whole);
    }
  }
  // Leaves no negative remainder in the record, so the next period starts each sum at 0 or above.
  for (float* v : {&left.recoveryingHp, &left.recoveryingMp, &left.recoveryingStamina, &left.recoveryingFood,
                   &left.recoveryingWater, &left.decreasingHp, &left.decreasingMp, &left.decreasingStamina,
                   &left.decreasingFood, &left.decreasingWater})
    if (*v <= 0) *v = 0;
  return left;
}

}  // namespace Varkendel
