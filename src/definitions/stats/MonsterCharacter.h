#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/ItemDrop.h"
#include "definitions/stats/SkillLevels.h"

#define MONSTER_CHARACTERISTIC_VALUES(X) X(Normal, 0) X(Aggressive, 1) X(Assist, 2)
enum class MonsterCharacteristic : int32_t { MONSTER_CHARACTERISTIC_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(MonsterCharacteristic, MONSTER_CHARACTERISTIC_VALUES);
#undef MONSTER_CHARACTERISTIC_VALUES

// A monster or summon class: how it attacks, which skills it may use and what it gives when
// killed. Its values are written for `defaultLevel`; from level 2 up they are shifted once, on
// first read, to the level-1 base the level formulas start from.
class MonsterCharacter : public BaseCharacter {
 public:
  int16_t defaultLevel = 1;
  MonsterCharacteristic characteristic = MonsterCharacteristic::Normal;
  uint16_t allyId = 0;
  float wanderMoveSpeed = 0;
  float visualRange = 5;
  std::vector<MonsterSkill> monsterSkills;
  DamageInfo damageInfo;
  DamageIncremental damageAmount;
  float moveSpeedRateWhileAttacking = 0;
  int32_t randomExpMin = 0;
  int32_t randomExpMax = 0;
  int32_t randomGoldMin = 0;
  int32_t randomGoldMax = 0;
  uint8_t maxDropItems = 5;
  std::vector<ItemDrop> randomItems;
  ItemDropTable* itemDropTable = nullptr;

  const CharacterStatsIncremental& Stats() const override;
  const std::vector<AttributeIncremental>& Attributes() const override;
  const std::vector<ResistanceIncremental>& Resistances() const override;
  const std::vector<ArmorIncremental>& Armors() const override;
  const SkillDictionary& CacheSkillLevels() const override;

  // A copy: launching writes into the record it runs on.
  DamageInfo GetDamageInfo() const { return damageInfo; }
  const DamageIncremental& GetDamageAmount() const;
  float MoveSpeedRateWhileAttacking() const { return moveSpeedRateWhileAttacking; }
  // `randomItems` followed by the table's, built on first read.
  const std::vector<ItemDrop>& CacheRandomItems() const;

  // Whole numbers in [min(min, max), max); `max` itself when that range is empty (no draw).
  int32_t RandomExp() const;
  int32_t RandomGold() const;
  // Up to min(maxDropItems, candidates) picks with replacement, each dropping by its rate.
  void RandomItems(const std::function<void(BaseItem* item, int16_t amount)>& onRandomItem) const;
  // The first of the skills, in their current order, that the draw and the HP rate allow; on a
  // find the order is shuffled for the next call. `canUseSkill` and `currentHpRate` are the
  // monster entity's state (hit points over their maximum).
  bool RandomSkill(bool canUseSkill, float currentHpRate, BaseSkill*& skill, int16_t& level);

  // The character step, then the damage info's related data and the drop candidates' items.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseCharacter::Fields(v);
    v("defaultLevel", defaultLevel);
    v("characteristic", characteristic);
    v("allyId", allyId);
    v("wanderMoveSpeed", wanderMoveSpeed);
    v("visualRange", visualRange);
    v("monsterSkills", monsterSkills);
    v("damageInfo", damageInfo);
    v("damageAmount", damageAmount);
    v("moveSpeedRateWhileAttacking", moveSpeedRateWhileAttacking);
    v("randomExpMin", randomExpMin);
    v("randomExpMax", randomExpMax);
    v("randomGoldMin", randomGoldMin);
    v("randomGoldMax", randomGoldMax);
    v("maxDropItems", maxDropItems);
    v("randomItems", randomItems);
    v("itemDropTable", itemDropTable);
  }

 private:
  bool IsShifted() const { return defaultLevel > 1; }
  float ShiftSteps() const { return static_cast<float>(1 - static_cast<int32_t>(defaultLevel)); }

  mutable std::optional<CharacterStatsIncremental> adjustStats_;
  mutable std::optional<std::vector<AttributeIncremental>> adjustAttributes_;
  mutable std::optional<std::vector<ResistanceIncremental>> adjustResistances_;
  mutable std::optional<std::vector<ArmorIncremental>> adjustArmors_;
  mutable std::optional<DamageIncremental> adjustDamageAmount_;
  mutable std::optional<std::vector<ItemDrop>> cacheRandomItems_;
  mutable std::optional<SkillDictionary> cacheSkillLevels_;
  std::vector<MonsterSkill> tempRandomSkills_;
};
