/*
 * Defines the map types that the combining code fills and reads. Keys are raw pointers ordered by
 * address, so iteration order can differ between runs, and the maps own no records.
 */
#pragma once

#include <cstdint>
#include <map>

#include "base/utils/MinMaxFloat.h"

class Attribute;
class BaseItem;
class BaseSkill;
class DamageElement;

// Amounts keyed by the record they refer to (compared by identity).
using AttributeDictionary = std::map<Attribute*, float>;
using ResistanceDictionary = std::map<DamageElement*, float>;
using ArmorDictionary = std::map<DamageElement*, float>;
using DamageDictionary = std::map<DamageElement*, MinMaxFloat>;
using DamageInflictionDictionary = std::map<DamageElement*, float>;
using SkillDictionary = std::map<BaseSkill*, int16_t>;
using ItemDictionary = std::map<BaseItem*, int16_t>;
