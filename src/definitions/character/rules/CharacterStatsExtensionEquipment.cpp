// The equipment part of the derived numbers: worn items, then the right and the left hand of
// the active weapon set, each with its sockets.
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterItemBonuses.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/character/rules/EquippedItems.h"
#include "definitions/stats/GameDataHelpers.h"

namespace {
using Bonus = CharacterItemBonuses;

// What a rate dictionary grants on the base attributes: base x rate for each rated attribute.
AttributeDictionary RatedAttributes(const AttributeDictionary& baseAttributes, const AttributeDictionary& rates) {
  return GameDataHelpers::MultipliedAttributes(baseAttributes, rates);
}
}  // namespace

// Each item adds four things to one sum: its own amounts, its sockets' amounts, and what the rates
// of both grant. The rates work on baseAttributes and never on the running result, so items do not
// compound: with a base of 20, two items at rate 0.1 grant 2 each, 4 in all. Null data gives an
// empty result, here and in the getters below.
AttributeDictionary CharacterStatsExtension::GetEquipmentAttributes(const ICharacterData* data,
                                                                    const AttributeDictionary& baseAttributes) {
  AttributeDictionary result;
  if (!data) return result;
  ForEachEquipped(*data, [&](const CharacterItem& item, bool) {
    GameDataHelpers::CombineAttributes(result, Bonus::GetIncreaseAttributes(item));
    GameDataHelpers::CombineAttributes(result, Bonus::GetSocketsIncreaseAttributes(item));
    // A rate is a factor, not an amount, so it has to pass through RatedAttributes before it is
    // merged; merged as it stands, 0.1 would count as a tenth of a point.
    GameDataHelpers::CombineAttributes(result, RatedAttributes(baseAttributes, Bonus::GetIncreaseAttributesRate(item)));
    GameDataHelpers::CombineAttributes(result,
                                       RatedAttributes(baseAttributes, Bonus::GetSocketsIncreaseAttributesRate(item)));
  });
  return result;
}

SkillDictionary CharacterStatsExtension::GetEquipmentSkills(const ICharacterData* data) {
  SkillDictionary result;
  if (!data) return result;
  ForEachEquipped(*data, [&](const CharacterItem& item, bool) {
    GameDataHelpers::CombineSkills(result, Bonus::GetIncreaseSkills(item));
    GameDataHelpers::CombineSkills(result, Bonus::GetSocketsIncreaseSkills(item));
  });
  return result;
}

// Worn and hand items count alike here, so the flag goes unread; of these getters only
// GetEquipmentArmors tells them apart.
ResistanceDictionary CharacterStatsExtension::GetEquipmentResistances(const ICharacterData* data) {
  ResistanceDictionary result;
  if (!data) return result;
  ForEachEquipped(*data, [&](const CharacterItem& item, bool) {
    GameDataHelpers::CombineResistances(result, Bonus::GetIncreaseResistances(item));
    GameDataHelpers::CombineResistances(result, Bonus::GetSocketsIncreaseResistances(item));
  });
  return result;
}

// With 30 armor of its own, 5 from bonuses and 2 from sockets on one element, a defend item adds
// 37. An item that is no defend item adds 7 when held in a hand and 0 when worn.
ArmorDictionary CharacterStatsExtension::GetEquipmentArmors(const ICharacterData* data) {
  ArmorDictionary result;
  if (!data) return result;
  ForEachEquipped(*data, [&](const CharacterItem& item, bool isHand) {
    const bool isDefend = item.GetDefendItem() != nullptr;
    // A worn piece that is not a defend item adds no armor at all; a hand item always adds its
    // armor bonuses.
    if (!isHand && !isDefend) return;
    // Tested again because a hand item that is no defend item gets this far too, and it has no
    // armor amount of its own to add.
    if (isDefend) GameDataHelpers::CombineArmors(result, Bonus::GetArmorAmount(item));
    GameDataHelpers::CombineArmors(result, Bonus::GetIncreaseArmors(item));
    GameDataHelpers::CombineArmors(result, Bonus::GetSocketsIncreaseArmors(item));
  });
  return result;
}

DamageDictionary CharacterStatsExtension::GetEquipmentIncreaseDamages(const ICharacterData* data) {
  DamageDictionary result;
  if (!data) return result;
  ForEachEquipped(*data, [&](const CharacterItem& item, bool) {
    GameDataHelpers::CombineDamages(result, Bonus::GetIncreaseDamages(item));
    GameDataHelpers::CombineDamages(result, Bonus::GetSocketsIncreaseDamages(item));
  });
  return result;
}

// Covers the same four attribute sources as GetEquipmentAttributes and turns them into stats, so a
// source added to one must be added to the other, or attributes would be shown without their
// stats. As there, the rates apply to the base passed in, not to what earlier items added.
CharacterStats CharacterStatsExtension::GetEquipmentStats(const ICharacterData* data, const CharacterStats& baseStats,
                                                          const AttributeDictionary& baseAttributes) {
  CharacterStats result;
  if (!data) return result;
  ForEachEquipped(*data, [&](const CharacterItem& item, bool) {
    // These eight adds run in the same order as those of AddItem in CharacterStatsTotals.cpp.
    // Float sums depend on their order, so moving one here alone can make the two routes differ in
    // the last digits.
    result = result + Bonus::GetIncreaseStats(item);
    result = result + Bonus::GetSocketsIncreaseStats(item);
    result = result + GameDataHelpers::GetStatsFromAttributes(Bonus::GetIncreaseAttributes(item));
    result = result + GameDataHelpers::GetStatsFromAttributes(Bonus::GetSocketsIncreaseAttributes(item));
    result = result + baseStats * Bonus::GetIncreaseStatsRate(item);
    result = result + baseStats * Bonus::GetSocketsIncreaseStatsRate(item);
    result = result + GameDataHelpers::GetStatsFromAttributes(
                          RatedAttributes(baseAttributes, Bonus::GetIncreaseAttributesRate(item)));
    result = result + GameDataHelpers::GetStatsFromAttributes(
                          RatedAttributes(baseAttributes, Bonus::GetSocketsIncreaseAttributesRate(item)));
  });
  return result;
}
