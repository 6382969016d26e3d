/*
 * Turns a buff's type, data id and level into ready numbers, and starts and names active buffs.
 * The getters compare the stored key first and reach the rebuild here only when one of the three
 * parts differs. The rebuild finds the source, takes its buff and works out the values from it at
 * `level`. Apply reads the duration along the same path, so type, id and level have to be set
 * before it is called.
 */
#include "definitions/character/CharacterBuff.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/IPotionItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/stats/BuffExtension.h"

using Varkendel::GameInstance;

const CharacterBuff& CharacterBuff::Empty() {
  static const CharacterBuff empty;
  return empty;
}

// The new record has no time left, so ShouldRemove answers true until Apply fills in the duration.
std::shared_ptr<CharacterBuff> CharacterBuff::Create(BuffType type, int32_t dataId, int16_t level) {
  auto record = std::make_shared<CharacterBuff>();
  record->type = type;
  record->dataId = dataId;
  record->level = level;
  return record;
}

void CharacterBuff::Remake() const {
  // The key is stored before the look-up and whatever its outcome, so an id without a source is
  // not searched for again on each read.
  dirtyDataId_ = dataId;
  dirtyType_ = type;
  dirtyLevel_ = level;
  Values& c = cache_;
  // Sources of the earlier key go first: a record turned from PotionBuff into SkillBuff must not
  // keep its item, and a failed look-up has to end with the empty buff.
  c.skill = nullptr;
  c.item = nullptr;
  c.guildSkill = nullptr;
  c.buff = Buff{};
  switch (type) {
    case BuffType::SkillBuff:
    case BuffType::SkillDebuff: {
      BaseSkill* skill = nullptr;
      if (GameInstance::Skills().TryGetValue(dataId, skill) && skill) {
        c.skill = skill;
        // One skill id can stand for two different buffs; the type alone picks which side of the
        // skill is used.
        c.buff = type == BuffType::SkillBuff ? skill->GetBuff() : skill->GetDebuff();
      }
      break;
    }
    case BuffType::PotionBuff: {
      BaseItem* item = nullptr;
      if (GameInstance::Items().TryGetValue(dataId, item) && item) {
        c.item = item;
        // An item that is no potion still stays in `item`, but its buff remains empty.
        if (ItemExtension::IsPotion(item))
          if (const auto* potion = dynamic_cast<const IPotionItem*>(item)) c.buff = potion->GetBuff();
      }
      break;
    }
    case BuffType::GuildSkillBuff: {
      GuildSkill* guildSkill = nullptr;
      if (GameInstance::GuildSkills().TryGetValue(dataId, guildSkill) && guildSkill) {
        c.guildSkill = guildSkill;
        c.buff = guildSkill->GetBuff();
      }
      break;
    }
    default: break;  // spawn buffs and unknown kinds have no source: the empty buff
  }
  const Buff& buff = c.buff;
  // Runs for all types, found or not, so numbers of the earlier key never survive. References
  // handed out by the getters point into this cache and show the new values afterwards.
  c.duration = BuffExtension::GetDuration(buff, level);
  c.recoveryHp = BuffExtension::GetRecoveryHp(buff, level);
  c.recoveryMp = BuffExtension::GetRecoveryMp(buff, level);
  c.recoveryStamina = BuffExtension::GetRecoveryStamina(buff, level);
  c.recoveryFood = BuffExtension::GetRecoveryFood(buff, level);
  c.recoveryWater = BuffExtension::GetRecoveryWater(buff, level);
  c.increaseStats = BuffExtension::GetIncreaseStats(buff, level);
  c.increaseStatsRate = BuffExtension::GetIncreaseStatsRate(buff, level);
  c.increaseAttributes = BuffExtension::GetIncreaseAttributes(buff, level);
  c.increaseAttributesRate = BuffExtension::GetIncreaseAttributesRate(buff, level);
  c.increaseResistances = BuffExtension::GetIncreaseResistances(buff, level);
  c.increaseArmors = BuffExtension::GetIncreaseArmors(buff, level);
  c.increaseDamages = BuffExtension::GetIncreaseDamages(buff, level);
  c.damageOverTimes = BuffExtension::GetDamageOverTimes(buff, level);
}

void CharacterBuff::Apply(Varkendel::BaseGameEntity* applier) {
  buffApplier = applier;
  // Sets the time and does not add to it: a 10 second buff with 4 seconds left goes back to 10.
  buffRemainsDuration = Cached().duration;
}

std::string CharacterBuff::GetKey() const {
  // A value without a name falls back to its number, so type 9 with id 12 gives "9_12". The level
  // is not part of the key: two levels of one buff share it.
  const auto name = Engine::EnumToName(type);
  const std::string typeText = name ? std::string(*name) : std::to_string(static_cast<int>(static_cast<uint8_t>(type)));
  return typeText + "_" + std::to_string(dataId);
}
