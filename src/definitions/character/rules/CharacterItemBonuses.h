#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"

class CharacterItem;
class DamageElement;
struct EquipmentBonus;

// What one item record grants its wearer: the equipment item's own bonuses at the record's
// level, and the bonuses of the socket enhancers set into it. Each member resolves the record's
// definition first; an item that is not equipment grants nothing (zero stats, empty
// dictionaries).
class CharacterItemBonuses {
 public:
  static CharacterStats GetIncreaseStats(const CharacterItem& item);
  static CharacterStats GetIncreaseStatsRate(const CharacterItem& item);
  static AttributeDictionary GetIncreaseAttributes(const CharacterItem& item);
  static AttributeDictionary GetIncreaseAttributesRate(const CharacterItem& item);
  static ResistanceDictionary GetIncreaseResistances(const CharacterItem& item);
  static ArmorDictionary GetIncreaseArmors(const CharacterItem& item);
  static DamageDictionary GetIncreaseDamages(const CharacterItem& item);
  // No level: skill bonuses are flat.
  static SkillDictionary GetIncreaseSkills(const CharacterItem& item);
  // A defend item's own armor at the record's level, scaled by its wear (the gameplay rule's
  // equipment stats rate); (null, 0) for anything else.
  static std::pair<DamageElement*, float> GetArmorAmount(const CharacterItem& item);

  // Every socket counts, so two identical enhancers grant twice; unregistered ids are skipped.
  static CharacterStats GetSocketsIncreaseStats(const CharacterItem& item);
  static CharacterStats GetSocketsIncreaseStatsRate(const CharacterItem& item);
  static AttributeDictionary GetSocketsIncreaseAttributes(const CharacterItem& item);
  static AttributeDictionary GetSocketsIncreaseAttributesRate(const CharacterItem& item);
  static ResistanceDictionary GetSocketsIncreaseResistances(const CharacterItem& item);
  static ArmorDictionary GetSocketsIncreaseArmors(const CharacterItem& item);
  static DamageDictionary GetSocketsIncreaseDamages(const CharacterItem& item);
  static SkillDictionary GetSocketsIncreaseSkills(const CharacterItem& item);
  // The effect one socket of an equipment record grants with the enhancer `socketId` names;
  // null for an unregistered id or an item that is no socket enhancer.
  static const EquipmentBonus* GetSocketEffect(int32_t socketId);

  // The gameplay rule's wear factor for the record (1 when no game instance is running).
  static float GetEquipmentStatsRate(const CharacterItem& item);
};
