// The buff and passive-skill parts of the derived numbers.
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/BuffExtension.h"
#include "definitions/stats/GameDataHelpers.h"

namespace {
// Turns rates into amounts, so that they can be combined with flat bonuses: a base of 20 at a rate
// of 0.05 gives 1.
AttributeDictionary RatedAttributes(const AttributeDictionary& baseAttributes, const AttributeDictionary& rates) {
  return GameDataHelpers::MultipliedAttributes(baseAttributes, rates);
}

// Calls `visit` with each non-null buff of the character, in list order. Null data means no calls
// at all, which is why the buff functions below need no check of their own and return empty
// results. The visitor is used before this returns, so lambdas may capture the caller's locals by
// reference.
template <class Visit>
void ForEachBuff(const ICharacterData* data, Visit visit) {
  if (!data) return;
  for (const CharacterBuffPtr& buff : data->Buffs())
    if (buff) visit(*buff);
}

// Calls `visit(buff, level)` with each taken passive-skill buff.
template <class Visit>
void ForEachPassive(const CharacterStatsExtension::PassiveBuffs& passives, Visit visit) {
  for (const CharacterStatsExtension::PassiveBuff& passive : passives) visit(passive.buff, passive.level);
}
}  // namespace

CharacterStatsExtension::PassiveBuffs CharacterStatsExtension::GetPassiveBuffs(const SkillDictionary* skills) {
  PassiveBuffs result;
  if (!skills) return result;
  // The null and level tests run before the skill is asked anything, so no buff is copied for a
  // skill at level 0 or below. The level is stored beside the buff because the BuffExtension
  // functions need it to work out the bonus.
  for (const auto& [skill, level] : *skills)
    if (skill && level > 0 && skill->IsPassive()) result.push_back({skill->GetBuff(), level});
  return result;
}

// Adds each buff's flat amounts and then its rates of `baseAttributes`. Rates do not compound: two
// buffs with a rate of 0.1 on a base of 50 add 5 each, giving 10 in total, because the second is
// not measured against the first one's gain.
AttributeDictionary CharacterStatsExtension::GetBuffAttributes(const ICharacterData* data,
                                                               const AttributeDictionary& baseAttributes) {
  AttributeDictionary result;
  ForEachBuff(data, [&](const CharacterBuff& buff) {
    GameDataHelpers::CombineAttributes(result, buff.GetIncreaseAttributes());
    GameDataHelpers::CombineAttributes(result, RatedAttributes(baseAttributes, buff.GetIncreaseAttributesRate()));
  });
  return result;
}

ResistanceDictionary CharacterStatsExtension::GetBuffResistances(const ICharacterData* data) {
  ResistanceDictionary result;
  // Buffs give resistances as flat amounts here, so this needs no base values, unlike the
  // attribute and stat versions.
  ForEachBuff(data, [&](const CharacterBuff& buff) {
    GameDataHelpers::CombineResistances(result, buff.GetIncreaseResistances());
  });
  return result;
}

ArmorDictionary CharacterStatsExtension::GetBuffArmors(const ICharacterData* data) {
  ArmorDictionary result;
  ForEachBuff(data,
              [&](const CharacterBuff& buff) { GameDataHelpers::CombineArmors(result, buff.GetIncreaseArmors()); });
  return result;
}

DamageDictionary CharacterStatsExtension::GetBuffIncreaseDamages(const ICharacterData* data) {
  DamageDictionary result;
  ForEachBuff(data,
              [&](const CharacterBuff& buff) { GameDataHelpers::CombineDamages(result, buff.GetIncreaseDamages()); });
  return result;
}

// Sums four gains per buff: its flat stats, the stats granted by its flat attributes, its rate of
// the base stats, and the stats granted by its rated attributes. Stats that come from attribute
// gains are thus already included, and converting the result of GetBuffAttributes as well would
// count them twice.
CharacterStats CharacterStatsExtension::GetBuffStats(const ICharacterData* data, const CharacterStats& baseStats,
                                                     const AttributeDictionary& baseAttributes) {
  CharacterStats result;
  ForEachBuff(data, [&](const CharacterBuff& buff) {
    result = result + buff.GetIncreaseStats();
    result = result + GameDataHelpers::GetStatsFromAttributes(buff.GetIncreaseAttributes());
    // The base stats already contain what the character's own attributes grant, so this rate
    // covers those too: 200 in total at a rate of 0.1 adds 20.
    result = result + baseStats * buff.GetIncreaseStatsRate();
    // The rate is first turned into an attribute amount and only then into stats, using the same
    // rated amounts that GetBuffAttributes reports.
    result = result +
             GameDataHelpers::GetStatsFromAttributes(RatedAttributes(baseAttributes, buff.GetIncreaseAttributesRate()));
  });
  return result;
}

AttributeDictionary CharacterStatsExtension::GetPassiveSkillAttributes(const ICharacterData* data,
                                                                       const AttributeDictionary& baseAttributes) {
  // Equipment skills are included, so a passive skill granted by a worn item counts as well as a
  // learned one. The dictionary is a named local because the overload takes its address.
  const SkillDictionary skills = GetSkills(data, true);
  return GetPassiveSkillAttributes(&skills, baseAttributes);
}

AttributeDictionary CharacterStatsExtension::GetPassiveSkillAttributes(const SkillDictionary* skills,
                                                                       const AttributeDictionary& baseAttributes) {
  // A null dictionary becomes an empty list and so an empty result. The buffs are copied again on
  // each call, so code that needs several parts should take the list once and use the list
  // overloads.
  return GetPassiveSkillAttributes(GetPassiveBuffs(skills), baseAttributes);
}

// Follows the same flat-then-rate steps as GetBuffAttributes, but passes the skill's level to each
// lookup, whereas a CharacterBuff is asked without one.
AttributeDictionary CharacterStatsExtension::GetPassiveSkillAttributes(const PassiveBuffs& passives,
                                                                       const AttributeDictionary& baseAttributes) {
  AttributeDictionary result;
  ForEachPassive(passives, [&](const Buff& buff, int16_t level) {
    GameDataHelpers::CombineAttributes(result, BuffExtension::GetIncreaseAttributes(buff, level));
    GameDataHelpers::CombineAttributes(
        result, RatedAttributes(baseAttributes, BuffExtension::GetIncreaseAttributesRate(buff, level)));
  });
  return result;
}

ResistanceDictionary CharacterStatsExtension::GetPassiveSkillResistances(const ICharacterData* data) {
  const SkillDictionary skills = GetSkills(data, true);
  return GetPassiveSkillResistances(&skills);
}

ResistanceDictionary CharacterStatsExtension::GetPassiveSkillResistances(const SkillDictionary* skills) {
  return GetPassiveSkillResistances(GetPassiveBuffs(skills));
}

ResistanceDictionary CharacterStatsExtension::GetPassiveSkillResistances(const PassiveBuffs& passives) {
  ResistanceDictionary result;
  // The list holds only passive skills above level 0, so nothing needs filtering here; a list
  // built by hand must keep to that.
  ForEachPassive(passives, [&](const Buff& buff, int16_t level) {
    GameDataHelpers::CombineResistances(result, BuffExtension::GetIncreaseResistances(buff, level));
  });
  return result;
}

ArmorDictionary CharacterStatsExtension::GetPassiveSkillArmors(const ICharacterData* data) {
  const SkillDictionary skills = GetSkills(data, true);
  return GetPassiveSkillArmors(&skills);
}

ArmorDictionary CharacterStatsExtension::GetPassiveSkillArmors(const SkillDictionary* skills) {
  return GetPassiveSkillArmors(GetPassiveBuffs(skills));
}

ArmorDictionary CharacterStatsExtension::GetPassiveSkillArmors(const PassiveBuffs& passives) {
  ArmorDictionary result;
  ForEachPassive(passives, [&](const Buff& buff, int16_t level) {
    GameDataHelpers::CombineArmors(result, BuffExtension::GetIncreaseArmors(buff, level));
  });
  return result;
}

DamageDictionary CharacterStatsExtension::GetPassiveSkillIncreaseDamages(const ICharacterData* data) {
  // Gathers the skills anew for this one part, so calling several of these by-character versions
  // repeats the skill and equipment sums.
  const SkillDictionary skills = GetSkills(data, true);
  return GetPassiveSkillIncreaseDamages(&skills);
}

DamageDictionary CharacterStatsExtension::GetPassiveSkillIncreaseDamages(const SkillDictionary* skills) {
  return GetPassiveSkillIncreaseDamages(GetPassiveBuffs(skills));
}

DamageDictionary CharacterStatsExtension::GetPassiveSkillIncreaseDamages(const PassiveBuffs& passives) {
  DamageDictionary result;
  ForEachPassive(passives, [&](const Buff& buff, int16_t level) {
    GameDataHelpers::CombineDamages(result, BuffExtension::GetIncreaseDamages(buff, level));
  });
  return result;
}

CharacterStats CharacterStatsExtension::GetPassiveSkillStats(const ICharacterData* data,
                                                             const CharacterStats& baseStats,
                                                             const AttributeDictionary& baseAttributes) {
  const SkillDictionary skills = GetSkills(data, true);
  return GetPassiveSkillStats(&skills, baseStats, baseAttributes);
}

CharacterStats CharacterStatsExtension::GetPassiveSkillStats(const SkillDictionary* skills,
                                                             const CharacterStats& baseStats,
                                                             const AttributeDictionary& baseAttributes) {
  return GetPassiveSkillStats(GetPassiveBuffs(skills), baseStats, baseAttributes);
}

// Mirrors the four gains of GetBuffStats at each skill's level, so a change to how one counts
// bonuses usually belongs in the other too. An empty list leaves the default stats, which add
// nothing in GetStats.
CharacterStats CharacterStatsExtension::GetPassiveSkillStats(const PassiveBuffs& passives,
                                                             const CharacterStats& baseStats,
                                                             const AttributeDictionary& baseAttributes) {
  CharacterStats result;
  ForEachPassive(passives, [&](const Buff& buff, int16_t level) {
    const AttributeDictionary attributes = BuffExtension::GetIncreaseAttributes(buff, level);
    result = result + BuffExtension::GetIncreaseStats(buff, level);
    result = result + GameDataHelpers::GetStatsFromAttributes(attributes);
    // Measured against the unchanged `baseStats`, not the running `result`, so the order of the
    // skills does not alter what a rate grants.
    result = result + baseStats * BuffExtension::GetIncreaseStatsRate(buff, level);
    result = result + GameDataHelpers::GetStatsFromAttributes(
                          RatedAttributes(baseAttributes, BuffExtension::GetIncreaseAttributesRate(buff, level)));
  });
  return result;
}
