/*
 * Serves a monster's stats at their level-1 base, its combined skills, its rewards and its random
 * skill choice. With `defaultLevel` above 1 the stat getters return a cached copy with shifted
 * base amounts; otherwise they return the authored fields themselves. Caches are kept once filled,
 * so the authored fields must be final before the first read. Dropping and item registration both
 * use the merged drop list.
 */
#include "definitions/stats/MonsterCharacter.h"

#include <algorithm>

#include "base/utils/GenericUtils.h"
#include "base/utils/IncrementalValues.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/Random.h"

namespace {

// Resistances and armors are whole numbers after the shift; attributes are not.
float TruncatedShift(const IncrementalFloat& amount, float steps) {
  // `steps` is negative here: base 10 with 1.5 per level at default level 4 gives 10 - 4.5 = 5.5,
  // stored as 5.
  return static_cast<float>(TruncateTowardZero(amount.baseAmount + amount.amountIncreaseEachLevel * steps));
}

}  // namespace

const CharacterStatsIncremental& MonsterCharacter::Stats() const {
  if (!IsShifted()) return stats;
  if (!adjustStats_) {
    CharacterStatsIncremental shifted = stats;
    // At default level 5 the shift is -4 steps, so base 100 with 10 per level becomes 60. Only the
    // base moves; the increase per level stays as authored.
    shifted.baseStats = stats.baseStats + stats.statsIncreaseEachLevel * ShiftSteps();
    adjustStats_ = shifted;
  }
  return *adjustStats_;
}

const std::vector<AttributeIncremental>& MonsterCharacter::Attributes() const {
  if (!IsShifted()) return attributes;
  if (!adjustAttributes_) {
    std::vector<AttributeIncremental> shifted = attributes;
    for (AttributeIncremental& entry : shifted)
      entry.amount.baseAmount = entry.amount.baseAmount + entry.amount.amountIncreaseEachLevel * ShiftSteps();
    adjustAttributes_ = std::move(shifted);
  }
  return *adjustAttributes_;
}

const std::vector<ResistanceIncremental>& MonsterCharacter::Resistances() const {
  if (!IsShifted()) return resistances;
  if (!adjustResistances_) {
    std::vector<ResistanceIncremental> shifted = resistances;
    for (ResistanceIncremental& entry : shifted) entry.amount.baseAmount = TruncatedShift(entry.amount, ShiftSteps());
    adjustResistances_ = std::move(shifted);
  }
  return *adjustResistances_;
}

const std::vector<ArmorIncremental>& MonsterCharacter::Armors() const {
  if (!IsShifted()) return armors;
  if (!adjustArmors_) {
    std::vector<ArmorIncremental> shifted = armors;
    for (ArmorIncremental& entry : shifted) entry.amount.baseAmount = TruncatedShift(entry.amount, ShiftSteps());
    adjustArmors_ = std::move(shifted);
  }
  return *adjustArmors_;
}

const DamageIncremental& MonsterCharacter::GetDamageAmount() const {
  if (!IsShifted()) return damageAmount;
  if (!adjustDamageAmount_) {
    DamageIncremental shifted = damageAmount;
    shifted.amount.baseAmount =
        damageAmount.amount.baseAmount + damageAmount.amount.amountIncreaseEachLevel * ShiftSteps();
    adjustDamageAmount_ = shifted;
  }
  return *adjustDamageAmount_;
}

const SkillDictionary& MonsterCharacter::CacheSkillLevels() const {
  if (!cacheSkillLevels_) {
    SkillDictionary built;
    GameDataHelpers::CombineSkills(monsterSkills, built);
    cacheSkillLevels_ = std::move(built);
  }
  return *cacheSkillLevels_;
}

const std::vector<ItemDrop>& MonsterCharacter::CacheRandomItems() const {
  if (!cacheRandomItems_) {
    std::vector<ItemDrop> built = randomItems;
    // An item listed both here and in the table keeps two entries, which doubles its chance of
    // being picked.
    if (itemDropTable) built.insert(built.end(), itemDropTable->randomItems.begin(), itemDropTable->randomItems.end());
    cacheRandomItems_ = std::move(built);
  }
  return *cacheRandomItems_;
}

namespace {

// The upper bound is exclusive: 3 and 10 give 3 to 9. Equal bounds return that value, and reversed
// ones such as 10 and 5 return 5, both without a draw.
int32_t RandomInRange(int32_t min, int32_t max) {
  const int32_t low = std::min(min, max);
  if (max <= low) return max;
  return Engine::Random::Range(low, max);
}

}  // namespace

int32_t MonsterCharacter::RandomExp() const { return RandomInRange(randomExpMin, randomExpMax); }

int32_t MonsterCharacter::RandomGold() const { return RandomInRange(randomGoldMin, randomGoldMax); }

void MonsterCharacter::RandomItems(const std::function<void(BaseItem* item, int16_t amount)>& onRandomItem) const {
  const std::vector<ItemDrop>& candidates = CacheRandomItems();
  const auto count = static_cast<int32_t>(candidates.size());
  // The limit counts attempts, not drops: three candidates and a maximum of 5 give three attempts,
  // and a failed one is not repeated.
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(maxDropItems); ++i) {
    const int32_t picked = Engine::Random::Range(0, count);
    // A source outside its range picks nothing rather than reading past the list.
    if (picked < 0 || picked >= count) continue;
    const ItemDrop& drop = candidates[static_cast<size_t>(picked)];
    if (drop.amount == 0 || !drop.item) continue;
    // With a rate of 0.25, draws up to and including 0.25 drop the item.
    if (Engine::Random::Value() > drop.dropRate) continue;
    if (onRandomItem) onRandomItem(drop.item, drop.amount);
  }
}

bool MonsterCharacter::RandomSkill(bool canUseSkill, float currentHpRate, BaseSkill*& skill, int16_t& level) {
  skill = nullptr;
  level = 1;
  if (!canUseSkill || monsterSkills.empty()) return false;
  // Shuffling works on this copy, so `monsterSkills` keeps its authored order. It is refilled only
  // when the sizes differ, which lets the shuffled order carry over between calls.
  if (tempRandomSkills_.size() != monsterSkills.size()) tempRandomSkills_ = monsterSkills;
  // One draw serves the whole pass: 0.4 skips a skill with use rate 0.3 and accepts the next one
  // with 0.5, if its HP condition holds.
  const float r = Engine::Random::Value();
  for (const MonsterSkill& entry : tempRandomSkills_) {
    if (!entry.skill || !(r < entry.useRate)) continue;
    // A threshold of 0 or less means no HP condition; 0.3 admits the skill at 30% hit points or
    // below.
    if (entry.useWhenHpRate > 0 && !(currentHpRate <= entry.useWhenHpRate)) continue;
    skill = entry.skill;
    level = entry.level;
    // `entry` refers into the list being shuffled, so skill and level are copied out first and the
    // loop is left right after.
    Varkendel::GenericUtils::ShuffleCustom(tempRandomSkills_);
    return true;
  }
  return false;
}

void MonsterCharacter::PrepareRelatesData() {
  BaseCharacter::PrepareRelatesData();
  damageInfo.PrepareRelatesData();
  Varkendel::GameInstance::AddItems(CacheRandomItems());
}
