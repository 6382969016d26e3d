/*
 * Fills and serves the cached values of a buff record and runs its timer. The getters go through
 * MakeCache, which compares the record's public key fields with the key of the last fill, looks up
 * the source and works out the values for the level when they differ. Code may therefore write
 * type, dataId or level directly, and the next getter picks the change up. Apply starts the
 * countdown that Update lowers and ShouldRemove checks.
 */
#include "records/character/CharacterBuff.h"

#include "data/core/GameInstance.h"
#include "data/items/IPotionItem.h"
#include "data/items/ItemExtension.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/GuildSkill.h"
#include "data/stats/BuffExtension.h"

using Varkendel::GameInstance;

// One shared instance, built on the first call. Its key equals the initial dirty key, so its
// getters return at once and never write to the mutable cache.
const CharacterBuff& CharacterBuff::Empty() {
  static const CharacterBuff empty;
  return empty;
}

// The remaining duration stays 0 here, so ShouldRemove answers true until Apply has run.
std::shared_ptr<CharacterBuff> CharacterBuff::Create(BuffType type, int32_t dataId, int16_t level) {
  auto record = std::make_shared<CharacterBuff>();
  record->type = type;
  record->dataId = dataId;
  record->level = level;
  return record;
}

void CharacterBuff::MakeCache() const {
  // A default record (SkillBuff, 0, 0) matches the initial dirty key and never reaches a registry:
  // its pointers stay null and its numbers 0.
  if (dirtyDataId_ == dataId && dirtyType_ == type && dirtyLevel_ == level) return;
  dirtyDataId_ = dataId;
  dirtyType_ = type;
  dirtyLevel_ = level;
  // At most one source pointer is set below. Without this reset, a record changed from a skill to
  // a potion would still return the old skill.
  cacheSkill_ = nullptr;
  cacheItem_ = nullptr;
  cacheGuildSkill_ = nullptr;
  cacheBuff_ = Buff{};
  switch (type) {
    case BuffType::SkillBuff:
    case BuffType::SkillDebuff: {
      BaseSkill* skill = nullptr;
      // A failed lookup leaves the null pointer and the empty buff. The key is already stored, so
      // the lookup is not tried again until type, dataId or level changes.
      if (GameInstance::Skills().TryGetValue(dataId, skill) && skill) {
        cacheSkill_ = skill;
        cacheBuff_ = type == BuffType::SkillBuff ? skill->GetBuff() : skill->GetDebuff();
      }
      break;
    }
    case BuffType::PotionBuff: {
      BaseItem* item = nullptr;
      if (GameInstance::Items().TryGetValue(dataId, item) && item) {
        cacheItem_ = item;
        // An item that is no potion is still returned by GetItem, but its buff stays empty.
        if (ItemExtension::IsPotion(item))
          if (const auto* potion = dynamic_cast<const IPotionItem*>(item)) cacheBuff_ = potion->GetBuff();
      }
      break;
    }
    case BuffType::GuildSkillBuff: {
      GuildSkill* guildSkill = nullptr;
      if (GameInstance::GuildSkills().TryGetValue(dataId, guildSkill) && guildSkill) {
        cacheGuildSkill_ = guildSkill;
        cacheBuff_ = guildSkill->GetBuff();
      }
      break;
    }
    default: break;  // spawn buffs and unknown kinds have no source: the empty buff
  }
  // Must follow the switch, since each value is derived from the cacheBuff_ chosen there, or from
  // the empty buff when no source was found.
  cacheDuration_ = BuffExtension::GetDuration(cacheBuff_, level);
  cacheRecoveryHp_ = BuffExtension::GetRecoveryHp(cacheBuff_, level);
  cacheRecoveryMp_ = BuffExtension::GetRecoveryMp(cacheBuff_, level);
  cacheRecoveryStamina_ = BuffExtension::GetRecoveryStamina(cacheBuff_, level);
  cacheRecoveryFood_ = BuffExtension::GetRecoveryFood(cacheBuff_, level);
  cacheRecoveryWater_ = BuffExtension::GetRecoveryWater(cacheBuff_, level);
  cacheIncreaseStats_ = BuffExtension::GetIncreaseStats(cacheBuff_, level);
  cacheIncreaseStatsRate_ = BuffExtension::GetIncreaseStatsRate(cacheBuff_, level);
  cacheIncreaseAttributes_ = BuffExtension::GetIncreaseAttributes(cacheBuff_, level);
  cacheIncreaseAttributesRate_ = BuffExtension::GetIncreaseAttributesRate(cacheBuff_, level);
  cacheIncreaseResistances_ = BuffExtension::GetIncreaseResistances(cacheBuff_, level);
  cacheIncreaseArmors_ = BuffExtension::GetIncreaseArmors(cacheBuff_, level);
  cacheIncreaseDamages_ = BuffExtension::GetIncreaseDamages(cacheBuff_, level);
  cacheDamageOverTimes_ = BuffExtension::GetDamageOverTimes(cacheBuff_, level);
}

BaseSkill* CharacterBuff::GetSkill() const {
  MakeCache();
  return cacheSkill_;
}
BaseItem* CharacterBuff::GetItem() const {
  MakeCache();
  return cacheItem_;
}
GuildSkill* CharacterBuff::GetGuildSkill() const {
  MakeCache();
  return cacheGuildSkill_;
}
// The reference points into this record: a later refill overwrites what it shows. The same holds
// for the stats and dictionary getters.
const Buff& CharacterBuff::GetBuff() const {
  MakeCache();
  return cacheBuff_;
}
float CharacterBuff::GetDuration() const {
  MakeCache();
  return cacheDuration_;
}
int32_t CharacterBuff::GetRecoveryHp() const {
  MakeCache();
  return cacheRecoveryHp_;
}
int32_t CharacterBuff::GetRecoveryMp() const {
  MakeCache();
  return cacheRecoveryMp_;
}
int32_t CharacterBuff::GetRecoveryStamina() const {
  MakeCache();
  return cacheRecoveryStamina_;
}
int32_t CharacterBuff::GetRecoveryFood() const {
  MakeCache();
  return cacheRecoveryFood_;
}
int32_t CharacterBuff::GetRecoveryWater() const {
  MakeCache();
  return cacheRecoveryWater_;
}
const CharacterStats& CharacterBuff::GetIncreaseStats() const {
  MakeCache();
  return cacheIncreaseStats_;
}
const CharacterStats& CharacterBuff::GetIncreaseStatsRate() const {
  MakeCache();
  return cacheIncreaseStatsRate_;
}
const AttributeDictionary& CharacterBuff::GetIncreaseAttributes() const {
  MakeCache();
  return cacheIncreaseAttributes_;
}
const AttributeDictionary& CharacterBuff::GetIncreaseAttributesRate() const {
  MakeCache();
  return cacheIncreaseAttributesRate_;
}
const ResistanceDictionary& CharacterBuff::GetIncreaseResistances() const {
  MakeCache();
  return cacheIncreaseResistances_;
}
const ArmorDictionary& CharacterBuff::GetIncreaseArmors() const {
  MakeCache();
  return cacheIncreaseArmors_;
}
const DamageDictionary& CharacterBuff::GetIncreaseDamages() const {
  MakeCache();
  return cacheIncreaseDamages_;
}
const DamageDictionary& CharacterBuff::GetDamageOverTimes() const {
  MakeCache();
  return cacheDamageOverTimes_;
}

// Reads the cached duration directly, so MakeCache has to come first. Applying again restarts the
// time instead of adding to it: with 3 of 10 seconds left, it goes back to 10.
void CharacterBuff::Apply(Varkendel::BaseGameEntity* applier) {
  buffApplier = applier;
  MakeCache();
  buffRemainsDuration = cacheDuration_;
}

// The level is not part of the key, so two levels of one buff share it. A type without a name is
// written as its number: value 9 with dataId 7 gives "9_7".
std::string CharacterBuff::GetKey() const {
  const auto name = Engine::EnumToName(type);
  const std::string typeText = name ? std::string(*name) : std::to_string(static_cast<int>(static_cast<uint8_t>(type)));
  return typeText + "_" + std::to_string(dataId);
}
