#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/stats/Buff.h"
#include "data/stats/CharacterStats.h"
#include "data/stats/GameDataDictionaries.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "entities/types/GameEntityTypes.h"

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

  void MakeCache() const;
  BaseSkill* GetSkill() const;
  BaseItem* GetItem() const;
  GuildSkill* GetGuildSkill() const;
  const Buff& GetBuff() const;
  float GetDuration() const;
  int32_t GetRecoveryHp() const;
  int32_t GetRecoveryMp() const;
  int32_t GetRecoveryStamina() const;
  int32_t GetRecoveryFood() const;
  int32_t GetRecoveryWater() const;
  const CharacterStats& GetIncreaseStats() const;
  const CharacterStats& GetIncreaseStatsRate() const;
  const AttributeDictionary& GetIncreaseAttributes() const;
  const AttributeDictionary& GetIncreaseAttributesRate() const;
  const ResistanceDictionary& GetIncreaseResistances() const;
  const ArmorDictionary& GetIncreaseArmors() const;
  const DamageDictionary& GetIncreaseDamages() const;
  const DamageDictionary& GetDamageOverTimes() const;

  void Apply(Varkendel::BaseGameEntity* applier);
  void Update(float deltaTime) { buffRemainsDuration -= deltaTime; }
  bool ShouldRemove() const { return buffRemainsDuration <= 0; }
  // "<BuffType name>_<dataId>", e.g. SkillBuff_1234.
  std::string GetKey() const;

 private:
  mutable BuffType dirtyType_ = BuffType::SkillBuff;
  mutable int32_t dirtyDataId_ = 0;
  mutable int16_t dirtyLevel_ = 0;
  mutable BaseSkill* cacheSkill_ = nullptr;
  mutable BaseItem* cacheItem_ = nullptr;
  mutable GuildSkill* cacheGuildSkill_ = nullptr;
  mutable Buff cacheBuff_;
  mutable float cacheDuration_ = 0;
  mutable int32_t cacheRecoveryHp_ = 0;
  mutable int32_t cacheRecoveryMp_ = 0;
  mutable int32_t cacheRecoveryStamina_ = 0;
  mutable int32_t cacheRecoveryFood_ = 0;
  mutable int32_t cacheRecoveryWater_ = 0;
  mutable CharacterStats cacheIncreaseStats_;
  mutable CharacterStats cacheIncreaseStatsRate_;
  mutable AttributeDictionary cacheIncreaseAttributes_;
  mutable AttributeDictionary cacheIncreaseAttributesRate_;
  mutable ResistanceDictionary cacheIncreaseResistances_;
  mutable ArmorDictionary cacheIncreaseArmors_;
  mutable DamageDictionary cacheIncreaseDamages_;
  mutable DamageDictionary cacheDamageOverTimes_;
};

using CharacterBuffPtr = std::shared_ptr<CharacterBuff>;
