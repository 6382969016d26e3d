#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "definitions/stats/Buff.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "kinds/types/GameEntityTypes.h"

class BaseSkill;
class BaseItem;
class GuildSkill;

// Where an active buff comes from (one byte in saves and on the wire).
#define BUFF_TYPE_VALUES(X) \
  X(SkillBuff, 0)           \
  X(SkillDebuff, 1)         \
  X(PotionBuff, 2)          \
  X(GuildSkillBuff, 3)      \
  X(SpawnBuff, 4)
enum class BuffType : uint8_t { BUFF_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(BuffType, BUFF_TYPE_VALUES);
#undef BUFF_TYPE_VALUES

// An active buff or debuff with its remaining time. Its values at `level` are computed once per
// change of (type, dataId, level) and then served from the record: the stat rules and the buff
// tick read them for every buff of every character.
class CharacterBuff {
 public:
  BuffType type = BuffType::SkillBuff;
  int32_t dataId = 0;
  int16_t level = 0;
  float buffRemainsDuration = 0;

  CharacterBuff() = default;

  static const CharacterBuff& Empty();
  static std::shared_ptr<CharacterBuff> Create(BuffType type, int32_t dataId, int16_t level);

  // Run-time: the entity that applied the buff; neither saved nor sent.
  Engine::Ref<Varkendel::BaseGameEntity> buffApplier;
  Varkendel::BaseGameEntity* BuffApplier() const { return buffApplier.Get(); }

  // The values at `level`, worked out again only when (type, dataId, level) changed; the check is
  // inline, as the stat sums read every buff of a character on each rebuild.
  struct Values {
    BaseSkill* skill = nullptr;
    BaseItem* item = nullptr;
    GuildSkill* guildSkill = nullptr;
    Buff buff;
    float duration = 0;
    int32_t recoveryHp = 0;
    int32_t recoveryMp = 0;
    int32_t recoveryStamina = 0;
    int32_t recoveryFood = 0;
    int32_t recoveryWater = 0;
    CharacterStats increaseStats;
    CharacterStats increaseStatsRate;
    AttributeDictionary increaseAttributes;
    AttributeDictionary increaseAttributesRate;
    ResistanceDictionary increaseResistances;
    ArmorDictionary increaseArmors;
    DamageDictionary increaseDamages;
    DamageDictionary damageOverTimes;
  };
  void MakeCache() const {
    if (dirtyDataId_ != dataId || dirtyType_ != type || dirtyLevel_ != level) Remake();
  }
  const Values& Cached() const {
    MakeCache();
    return cache_;
  }
  BaseSkill* GetSkill() const { return Cached().skill; }
  BaseItem* GetItem() const { return Cached().item; }
  GuildSkill* GetGuildSkill() const { return Cached().guildSkill; }
  const Buff& GetBuff() const { return Cached().buff; }
  float GetDuration() const { return Cached().duration; }
  int32_t GetRecoveryHp() const { return Cached().recoveryHp; }
  int32_t GetRecoveryMp() const { return Cached().recoveryMp; }
  int32_t GetRecoveryStamina() const { return Cached().recoveryStamina; }
  int32_t GetRecoveryFood() const { return Cached().recoveryFood; }
  int32_t GetRecoveryWater() const { return Cached().recoveryWater; }
  const CharacterStats& GetIncreaseStats() const { return Cached().increaseStats; }
  const CharacterStats& GetIncreaseStatsRate() const { return Cached().increaseStatsRate; }
  const AttributeDictionary& GetIncreaseAttributes() const { return Cached().increaseAttributes; }
  const AttributeDictionary& GetIncreaseAttributesRate() const { return Cached().increaseAttributesRate; }
  const ResistanceDictionary& GetIncreaseResistances() const { return Cached().increaseResistances; }
  const ArmorDictionary& GetIncreaseArmors() const { return Cached().increaseArmors; }
  const DamageDictionary& GetIncreaseDamages() const { return Cached().increaseDamages; }
  const DamageDictionary& GetDamageOverTimes() const { return Cached().damageOverTimes; }

  void Apply(Varkendel::BaseGameEntity* applier);
  void Update(float deltaTime) { buffRemainsDuration -= deltaTime; }
  bool ShouldRemove() const { return buffRemainsDuration <= 0; }
  // "<BuffType name>_<dataId>", e.g. SkillBuff_1234.
  std::string GetKey() const;

 private:
  void Remake() const;

  mutable BuffType dirtyType_ = BuffType::SkillBuff;
  mutable int32_t dirtyDataId_ = 0;
  mutable int16_t dirtyLevel_ = 0;
  mutable Values cache_;
};

using CharacterBuffPtr = std::shared_ptr<CharacterBuff>;
