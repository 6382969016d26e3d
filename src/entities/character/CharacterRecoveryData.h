#pragma once

namespace Varkendel {

class CharacterEntity;
class IGameEntity;

// Points waiting to be added to or taken from a character's HP, MP, stamina, food and water.
// Rates and buffs gather fractions here; only whole points are applied, the rest waits.
struct CharacterRecoveryData {
  enum Value { Hp = 0, Mp, Stamina, Food, Water };

  float recoveryingHp = 0;
  float recoveryingMp = 0;
  float recoveryingStamina = 0;
  float recoveryingFood = 0;
  float recoveryingWater = 0;
  float decreasingHp = 0;
  float decreasingMp = 0;
  float decreasingStamina = 0;
  float decreasingFood = 0;
  float decreasingWater = 0;

  float& Recovering(Value value);
  float& Decreasing(Value value);
  // A positive amount waits to be added, a negative one (its magnitude) to be taken.
  void AddAmount(Value value, float amount);

  // Server: applies the whole points (combat amounts to every client; HP lost is reported as a
  // received hit from `causer`) and returns what is left waiting. Recovery waiting for a full
  // value and decrease waiting for an empty one are dropped.
  CharacterRecoveryData Apply(CharacterEntity& character, IGameEntity* causer) const;
};

}  // namespace Varkendel
