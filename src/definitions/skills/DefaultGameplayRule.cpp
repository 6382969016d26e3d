/*
 * Answers the weight, slot, equipment wear and movement questions of the default rule. Totals are
 * computed from the items a character holds, while limits come from the CharacterStats passed in,
 * so the caller must supply stats that are already worked out. The slot limit also reads the
 * current game instance. Speed factors and the car jump threshold are handed back straight from
 * the rule's fields, and nothing here changes the character.
 */
#include "definitions/skills/DefaultGameplayRule.h"

#include <cmath>
#include <cstdint>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/CharacterStats.h"

using Varkendel::GameInstance;

float DefaultGameplayRule::GetTotalWeight(const ICharacterData& character, const CharacterStats&) const {
  float result = CharacterInventoryExtension::GetTotalItemWeight(character.EquipItems()) +
                 CharacterInventoryExtension::GetTotalItemWeight(character.NonEquipItems());
  // Only the active set is weighed here; with no active set the hands add nothing.
  if (const EquipWeapons* weapons = CharacterStatsExtension::GetActiveWeaponSet(character)) {
    // The slot test must come first, since the next line dereferences both the record and its
    // item.
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->rightHand))
      result += weapons->rightHand->GetItem()->GetWeight();
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->leftHand))
      result += weapons->leftHand->GetItem()->GetWeight();
  }
  return result;
}

float DefaultGameplayRule::GetLimitWeight(const ICharacterData&, const CharacterStats& stats) const {
  return stats.weightLimit;
}

// Equipped items take up no slots, although they do count toward the weight.
int16_t DefaultGameplayRule::GetTotalSlot(const ICharacterData& character, const CharacterStats&) const {
  return CharacterInventoryExtension::GetTotalItemSlot(character.NonEquipItems());
}

int16_t DefaultGameplayRule::GetLimitSlot(const ICharacterData&, const CharacterStats& stats) const {
  const GameInstance* instance = GameInstance::Instance();
  // Without a game instance only the slots from the stats count.
  const float base = instance ? static_cast<float>(instance->baseSlotLimit) : 0.0f;
  // Truncated toward zero, then kept inside 16 bits (a huge authored limit must not wrap negative).
  const float sum = std::trunc(stats.slotLimit + base);
  // Tested before the range checks because NaN passes both comparisons, and converting it to an
  // integer is undefined. An ordinary 20.7 from the stats plus a base of 30 gives 50.
  if (std::isnan(sum)) return 0;
  if (sum < -32768.0f) return INT16_MIN;
  if (sum > 32767.0f) return INT16_MAX;
  return static_cast<int16_t>(sum);
}

float DefaultGameplayRule::GetEquipmentStatsRate(const CharacterItem& characterItem) const {
  const float maxDurability = characterItem.GetMaxDurability();
  // Items without durability keep their full stats, and the division below never sees zero.
  if (maxDurability <= 0) return 1;
  const float q = characterItem.durability / maxDurability;
  // The bounds are exclusive: 50 of 100 durability gives 0.75, and 30 of 100 gives 0.5.
  if (q > 0.5f) return 1;
  if (q > 0.3f) return 0.75f;
  if (q > 0.15f) return 0.5f;
  if (q > 0.05f) return 0.25f;
  return 0;
}

// Movement factors are the same for every entity.
float DefaultGameplayRule::GetSprintMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileSprinting;
}

float DefaultGameplayRule::GetWalkMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileWalking;
}

float DefaultGameplayRule::GetBuildMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileBuilding;
}

float DefaultGameplayRule::GetCrouchMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileCrouching;
}

float DefaultGameplayRule::GetCrawlMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileCrawling;
}

float DefaultGameplayRule::GetSwimMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileSwimming;
}

float DefaultGameplayRule::GetStrafeMoveSpeedRate(const Varkendel::BaseGameEntity*) const {
  return moveSpeedRateWhileStrafe;
}

float DefaultGameplayRule::GetMinVelocityToJumpFromCar() const { return minVelocityToJumpFromCar; }
