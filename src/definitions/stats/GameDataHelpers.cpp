/*
 * Turns amount records into key and value pairs and folds them into maps keyed by pointer. Data
 * runs from a Make method, which applies level and rate, through AddArray to a one-entry Combine
 * method, where AddEntry inserts or sums; whole maps enter through AddDictionary instead. A null
 * key means "skip this entry", and the element-based Make methods replace it with the default
 * element beforehand. No state is kept between calls, but a null element needs a game instance to
 * exist first. The remaining methods scale such maps or reduce them to a total.
 */
#include "definitions/stats/GameDataHelpers.h"

#include <stdexcept>

#include "definitions/core/GameInstance.h"
#include "definitions/stats/Attribute.h"

namespace {

// The default is looked up only for a null element, so data that names its elements works without
// a game instance.
DamageElement* OrDefault(DamageElement* element) { return element ? element : GameDataHelpers::DefaultDamageElement(); }

// The sum is formed as int, then cut to 16 bits through the unsigned type, so it wraps instead of
// saturating: 30000 + 10000 = 40000 becomes -25536.
int16_t Add16(int16_t a, int16_t b) { return static_cast<int16_t>(static_cast<uint16_t>(a + b)); }

// Add entry: a present key sums onto the stored value, a new one is stored as it is.
template <class Dict, class Value, class Sum>
Dict& AddEntry(Dict& target, typename Dict::key_type key, const Value& value, Sum sum) {
  // Null keys stop here, which is what lets the Make methods return a null pair for a record to be
  // skipped.
  if (!key) return target;
  // try_emplace leaves a present value untouched and reports it, so one lookup serves both the
  // insert and the sum. A new key is stored even when its value is 0.
  auto [it, inserted] = target.try_emplace(key, value);
  if (!inserted) it->second = sum(it->second, value);
  return target;
}

// Converts and adds one record at a time, so duplicates in the source sum up. If make throws for a
// missing default element, the records before it stay merged in the target.
template <class Dict, class Array, class Make, class Add>
Dict& AddArray(const Array& source, Dict& target, Make make, Add add) {
  for (const auto& element : source) add(target, make(element));
  return target;
}

// The add step decides what a null key means, so the same loop serves maps that skip it and maps
// that redirect it to the default element.
template <class Dict, class Add>
Dict& AddDictionary(Dict& target, const Dict& other, Add add) {
  // The add step may insert into the map being walked: a null damage key holding 5 would add 5
  // under a new default element, and the loop could then reach that new entry and double it.
  // Walking a copy rules this out.
  if (&target == &other) {
    // Combining a dictionary with itself doubles it, safely.
    const Dict copy = other;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& entry : copy) add(target, entry);
    return target;
  }
  for (const auto& entry : other) add(target, entry);
  return target;
}

float Plus(float a, float b) { return a + b; }

}  // namespace

// Throws both when there is no instance and when the instance has no default element, so callers
// can use the result without a null check.
DamageElement* GameDataHelpers::DefaultDamageElement() {
  Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  DamageElement* element = instance ? instance->DefaultDamageElement() : nullptr;
  if (!element) throw std::logic_error("GameDataHelpers: no game instance with a default damage element");
  return element;
}

// ---- make ------------------------------------------------------------------------------------
std::pair<Attribute*, float> GameDataHelpers::MakeAttribute(const AttributeAmount& source, float rate) {
  // The null key makes the one-entry CombineAttributes drop this pair; the 0 beside it is not used
  // there.
  if (!source.attribute) return {nullptr, 0.0f};
  return {source.attribute, source.amount * rate};
}
std::pair<Attribute*, float> GameDataHelpers::MakeAttribute(const AttributeIncremental& source, int16_t level,
                                                            float rate) {
  // Returning first also means no amount is worked out for a record that will be skipped.
  if (!source.attribute) return {nullptr, 0.0f};
  return {source.attribute, source.amount.GetAmount(level) * rate};
}
// Unlike an attribute, a missing element is no reason to skip: the amount is kept under the
// default element, so the returned key is not null.
std::pair<DamageElement*, float> GameDataHelpers::MakeResistance(const ResistanceAmount& source, float rate) {
  return {OrDefault(source.damageElement), source.amount * rate};
}
// The amount is resolved for the level first and the rate scales that result: if the level gives
// 10, a rate of 1.5 returns 15.
std::pair<DamageElement*, float> GameDataHelpers::MakeResistance(const ResistanceIncremental& source, int16_t level,
                                                                 float rate) {
  return {OrDefault(source.damageElement), source.amount.GetAmount(level) * rate};
}
std::pair<DamageElement*, float> GameDataHelpers::MakeArmor(const ArmorAmount& source, float rate) {
  return {OrDefault(source.damageElement), source.amount * rate};
}
std::pair<DamageElement*, float> GameDataHelpers::MakeArmor(const ArmorIncremental& source, int16_t level, float rate) {
  return {OrDefault(source.damageElement), source.amount.GetAmount(level) * rate};
}
// Effectiveness is added after the rate and so is not scaled by it: with plain numbers, 10 at rate
// 2 with effectiveness 5 gives 25, not 30.
std::pair<DamageElement*, MinMaxFloat> GameDataHelpers::MakeDamage(const DamageAmount& source, float rate,
                                                                   float effectiveness) {
  return {OrDefault(source.damageElement), source.amount * rate + effectiveness};
}
std::pair<DamageElement*, MinMaxFloat> GameDataHelpers::MakeDamage(const DamageIncremental& source, int16_t level,
                                                                   float rate, float effectiveness) {
  return {OrDefault(source.damageElement), source.amount.GetAmount(level) * rate + effectiveness};
}
// The stored value is itself a rate, so there is no extra rate parameter to scale it by.
std::pair<DamageElement*, float> GameDataHelpers::MakeDamageInfliction(const DamageInflictionAmount& source) {
  return {OrDefault(source.damageElement), source.rate};
}
std::pair<DamageElement*, float> GameDataHelpers::MakeDamageInfliction(const DamageInflictionIncremental& source,
                                                                       int16_t level) {
  return {OrDefault(source.damageElement), source.rate.GetAmount(level)};
}
// The level is passed on as stored, without a range check; a record without a skill becomes the
// null pair that CombineSkills skips.
std::pair<BaseSkill*, int16_t> GameDataHelpers::MakeSkill(const SkillLevel& source) {
  if (!source.skill) return {nullptr, int16_t{0}};
  return {source.skill, source.level};
}
std::pair<BaseSkill*, int16_t> GameDataHelpers::MakeSkill(const MonsterSkill& source) {
  if (!source.skill) return {nullptr, int16_t{0}};
  return {source.skill, source.level};
}
std::pair<BaseItem*, int16_t> GameDataHelpers::MakeItem(const ItemAmount& source) {
  if (!source.item) return {nullptr, int16_t{0}};
  return {source.item, source.amount};
}

// ---- one entry -------------------------------------------------------------------------------
AttributeDictionary& GameDataHelpers::CombineAttributes(AttributeDictionary& target,
                                                        std::pair<Attribute*, float> entry) {
  return AddEntry(target, entry.first, entry.second, Plus);
}
// A pair with a null element is dropped here. Records without an element still count, because
// MakeResistance has filled in the default before the pair arrives.
ResistanceDictionary& GameDataHelpers::CombineResistances(ResistanceDictionary& target,
                                                          std::pair<DamageElement*, float> entry) {
  return AddEntry(target, entry.first, entry.second, Plus);
}
ArmorDictionary& GameDataHelpers::CombineArmors(ArmorDictionary& target, std::pair<DamageElement*, float> entry) {
  return AddEntry(target, entry.first, entry.second, Plus);
}
DamageDictionary& GameDataHelpers::CombineDamages(DamageDictionary& target,
                                                  std::pair<DamageElement*, MinMaxFloat> entry) {
  // A null element is replaced here as well as in MakeDamage, so hand-built pairs and null keys
  // from another dictionary land on the default element instead of being dropped.
  return AddEntry(target, OrDefault(entry.first), entry.second,
                  [](const MinMaxFloat& a, const MinMaxFloat& b) { return a + b; });
}
DamageInflictionDictionary& GameDataHelpers::CombineDamageInflictions(DamageInflictionDictionary& target,
                                                                      std::pair<DamageElement*, float> entry) {
  return AddEntry(target, OrDefault(entry.first), entry.second, Plus);
}
SkillDictionary& GameDataHelpers::CombineSkills(SkillDictionary& target, std::pair<BaseSkill*, int16_t> entry) {
  // Repeated skills add their levels; the higher one does not win. Levels 2 and 3 of the same
  // skill give 5.
  return AddEntry(target, entry.first, entry.second, Add16);
}
ItemDictionary& GameDataHelpers::CombineItems(ItemDictionary& target, std::pair<BaseItem*, int16_t> entry) {
  return AddEntry(target, entry.first, entry.second, Add16);
}

// ---- arrays ----------------------------------------------------------------------------------
AttributeDictionary& GameDataHelpers::CombineAttributes(const std::vector<AttributeIncremental>& source,
                                                        AttributeDictionary& target, int16_t level, float rate) {
  // The lambdas are needed because the Make and Combine names are overloaded, and a template
  // parameter cannot be deduced from an overloaded name. Level and rate are captured by reference,
  // which holds because AddArray runs the lambda before returning.
  return AddArray(
      source, target, [&](const auto& e) { return MakeAttribute(e, level, rate); },
      [](auto& t, auto e) { CombineAttributes(t, e); });
}
// Records with no element and records naming the default element share one key: amounts 5 and 3 at
// rate 1 become a single entry of 8.
ResistanceDictionary& GameDataHelpers::CombineResistances(const std::vector<ResistanceIncremental>& source,
                                                          ResistanceDictionary& target, int16_t level, float rate) {
  return AddArray(
      source, target, [&](const auto& e) { return MakeResistance(e, level, rate); },
      [](auto& t, auto e) { CombineResistances(t, e); });
}
ArmorDictionary& GameDataHelpers::CombineArmors(const std::vector<ArmorIncremental>& source, ArmorDictionary& target,
                                                int16_t level, float rate) {
  return AddArray(
      source, target, [&](const auto& e) { return MakeArmor(e, level, rate); },
      [](auto& t, auto e) { CombineArmors(t, e); });
}
DamageDictionary& GameDataHelpers::CombineDamages(const std::vector<DamageIncremental>& source,
                                                  DamageDictionary& target, int16_t level, float rate) {
  // Effectiveness is passed as 0, so the array form applies level and rate alone; a caller that
  // wants the flat bonus has to add it separately.
  return AddArray(
      source, target, [&](const auto& e) { return MakeDamage(e, level, rate, 0.0f); },
      [](auto& t, auto e) { CombineDamages(t, e); });
}
AttributeDictionary& GameDataHelpers::CombineAttributes(const std::vector<AttributeAmount>& source,
                                                        AttributeDictionary& target, float rate) {
  return AddArray(
      source, target, [&](const auto& e) { return MakeAttribute(e, rate); },
      [](auto& t, auto e) { CombineAttributes(t, e); });
}
// The rate scales the new records only. Amounts already in the target keep their value: 10 stored
// plus a record of 4 at rate 0.5 gives 12.
ResistanceDictionary& GameDataHelpers::CombineResistances(const std::vector<ResistanceAmount>& source,
                                                          ResistanceDictionary& target, float rate) {
  return AddArray(
      source, target, [&](const auto& e) { return MakeResistance(e, rate); },
      [](auto& t, auto e) { CombineResistances(t, e); });
}
ArmorDictionary& GameDataHelpers::CombineArmors(const std::vector<ArmorAmount>& source, ArmorDictionary& target,
                                                float rate) {
  return AddArray(
      source, target, [&](const auto& e) { return MakeArmor(e, rate); }, [](auto& t, auto e) { CombineArmors(t, e); });
}
DamageDictionary& GameDataHelpers::CombineDamages(const std::vector<DamageAmount>& source, DamageDictionary& target,
                                                  float rate) {
  return AddArray(
      source, target, [&](const auto& e) { return MakeDamage(e, rate, 0.0f); },
      [](auto& t, auto e) { CombineDamages(t, e); });
}
DamageInflictionDictionary& GameDataHelpers::CombineDamageInflictions(
    const std::vector<DamageInflictionIncremental>& source, DamageInflictionDictionary& target, int16_t level) {
  // Rates for the same element add up rather than multiply: 0.5 and 0.25 give 0.75.
  return AddArray(
      source, target, [&](const auto& e) { return MakeDamageInfliction(e, level); },
      [](auto& t, auto e) { CombineDamageInflictions(t, e); });
}
SkillDictionary& GameDataHelpers::CombineSkills(const std::vector<SkillLevel>& source, SkillDictionary& target) {
  return AddArray(
      source, target, [](const auto& e) { return MakeSkill(e); }, [](auto& t, auto e) { CombineSkills(t, e); });
}
SkillDictionary& GameDataHelpers::CombineSkills(const std::vector<MonsterSkill>& source, SkillDictionary& target) {
  return AddArray(
      source, target, [](const auto& e) { return MakeSkill(e); }, [](auto& t, auto e) { CombineSkills(t, e); });
}
// Several stacks of one item merge into a single count, so the result no longer shows how they
// were split.
ItemDictionary& GameDataHelpers::CombineItems(const std::vector<ItemAmount>& source, ItemDictionary& target) {
  return AddArray(
      source, target, [](const auto& e) { return MakeItem(e); }, [](auto& t, auto e) { CombineItems(t, e); });
}

// ---- dictionaries ----------------------------------------------------------------------------
DamageDictionary& GameDataHelpers::CombineDamages(DamageDictionary& target, const DamageDictionary& other) {
  // Entries go through the one-entry form, so a null key in the other dictionary adds to the
  // default element here.
  return AddDictionary(target, other, [](auto& t, auto e) { CombineDamages(t, e); });
}
DamageInflictionDictionary& GameDataHelpers::CombineDamageInflictions(DamageInflictionDictionary& target,
                                                                      const DamageInflictionDictionary& other) {
  return AddDictionary(target, other, [](auto& t, auto e) { CombineDamageInflictions(t, e); });
}
// Null keys in the other dictionary are skipped, and nothing is rescaled: its values count as
// already having their level and rate applied.
AttributeDictionary& GameDataHelpers::CombineAttributes(AttributeDictionary& target, const AttributeDictionary& other) {
  return AddDictionary(target, other, [](auto& t, auto e) { CombineAttributes(t, e); });
}
ResistanceDictionary& GameDataHelpers::CombineResistances(ResistanceDictionary& target,
                                                          const ResistanceDictionary& other) {
  return AddDictionary(target, other, [](auto& t, auto e) { CombineResistances(t, e); });
}
ArmorDictionary& GameDataHelpers::CombineArmors(ArmorDictionary& target, const ArmorDictionary& other) {
  return AddDictionary(target, other, [](auto& t, auto e) { CombineArmors(t, e); });
}
SkillDictionary& GameDataHelpers::CombineSkills(SkillDictionary& target, const SkillDictionary& other) {
  return AddDictionary(target, other, [](auto& t, auto e) { CombineSkills(t, e); });
}
ItemDictionary& GameDataHelpers::CombineItems(ItemDictionary& target, const ItemDictionary& other) {
  return AddDictionary(target, other, [](auto& t, auto e) { CombineItems(t, e); });
}

// ---- rates -----------------------------------------------------------------------------------
AttributeDictionary& GameDataHelpers::MultiplyAttributes(AttributeDictionary& target,
                                                         std::pair<Attribute*, float> rate) {
  if (!rate.first) return target;
  // Uses find rather than operator[], which would insert the attribute with amount 0 and break the
  // rule that no key is added.
  if (auto it = target.find(rate.first); it != target.end()) it->second *= rate.second;
  return target;
}

AttributeDictionary& GameDataHelpers::MultiplyAttributes(AttributeDictionary& target,
                                                         const AttributeDictionary& rates) {
  // Attributes without a rate are removed, not kept at their old amount. With amounts 10 and 8 and
  // a rate of 0.5 for the first alone, the target ends as one entry of 5; empty rates empty it.
  std::erase_if(target, [&](const auto& entry) { return !rates.contains(entry.first); });
  // Rates whose attribute is not in the target change nothing, since the one-entry form adds no
  // key.
  for (const auto& rate : rates) MultiplyAttributes(target, rate);
  return target;
}

AttributeDictionary GameDataHelpers::MultipliedAttributes(const AttributeDictionary& source,
                                                          const AttributeDictionary& rates) {
  AttributeDictionary result;
  // Walks the rates rather than the source, so keys come out in ascending order and the end of the
  // result is the right insertion hint for each new entry.
  for (const auto& [attribute, rate] : rates) {
    auto it = source.find(attribute);
    // A rated attribute the source lacks is left out of the result, not stored as 0.
    if (it == source.end()) continue;
    // A rate without its attribute record scales nothing, as in MultiplyAttributes.
    result.emplace_hint(result.end(), attribute, attribute ? it->second * rate : it->second);
  }
  return result;
}

// ---- summaries -------------------------------------------------------------------------------
AttributeDictionary& GameDataHelpers::CombineDamageEffectivenessAttributes(
    const std::vector<DamageEffectivenessAttribute>& source, AttributeDictionary& target) {
  for (const DamageEffectivenessAttribute& e : source) {
    // operator[] starts a new attribute at 0, so first and repeated entries take the same path and
    // their effectiveness sums.
    if (e.attribute) target[e.attribute] += e.effectiveness;
  }
  return target;
}

// Attributes found in just one of the maps add nothing, so no overlap gives 0. With effectiveness
// 0.5 and 2 against amounts 20 and 3, the result is 10 + 6 = 16.
float GameDataHelpers::GetEffectivenessDamage(const AttributeDictionary& effectivenessAttributes,
                                              const AttributeDictionary& characterAttributes) {
  float sum = 0;
  for (const auto& [attribute, amount] : characterAttributes) {
    // A null key could match a null key in the other map, so it is skipped before the lookup.
    if (!attribute) continue;
    if (auto it = effectivenessAttributes.find(attribute); it != effectivenessAttributes.end())
      sum += it->second * amount;
  }
  return sum;
}

// Scales the per-level increase of each attribute by its amount and adds the results. Amounts are
// floats and are not rounded first, so 2.5 counts as two and a half levels; an empty dictionary
// returns default-constructed stats.
CharacterStats GameDataHelpers::GetStatsFromAttributes(const AttributeDictionary& attributeAmounts) {
  CharacterStats stats;
  for (const auto& [attribute, amount] : attributeAmounts) {
    if (attribute) stats = stats + attribute->statsIncreaseEachLevel * amount;
  }
  return stats;
}

// Adds the ranges of different elements as they are, with no weighting by element. An empty
// dictionary returns a default-constructed range. Entries are added in pointer order, so the last
// digits of the float result may vary between runs.
MinMaxFloat GameDataHelpers::GetSumDamages(const DamageDictionary& damages) {
  MinMaxFloat sum;
  for (const auto& entry : damages) sum = sum + entry.second;
  return sum;
}
