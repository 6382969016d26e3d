/*
 * Judges a character record in two separate steps: Problem returns the first reason to refuse it
 * and changes nothing, while Mend lowers a level or vital that stands above its maximum. Problem
 * works down from the id and name to points and currencies, then hands each list to a helper that
 * looks its entries up in the game data. Mend does not look for negative values, so it relies on
 * Problem having passed the record first. Both measure the record against the shared GameInstance
 * data as it stands at the time of the call.
 */
#include "net/lan/ReadyRecordCheck.h"

#include <algorithm>
#include <limits>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

namespace {

// An empty string means no problem, here and in the two helpers below; the first bad entry ends
// the search.
std::string ItemProblem(const IList<CharacterItemPtr>& items, const char* list) {
  for (const CharacterItemPtr& item : items) {
    if (!item) continue;
    // Tested before empty slots are skipped, so a slot with data id 0 and amount -1 is still
    // refused.
    if (item->amount < 0 || item->level < 0) return std::string("a negative amount or level in ") + list;
    if (item->dataId == 0 || item->amount == 0) continue;
    BaseItem* definition = nullptr;
    // A null definition counts as unknown too, which keeps the calls below from going through a
    // null pointer.
    if (!Varkendel::GameInstance::Items().TryGetValue(item->dataId, definition) || !definition)
      return std::string("an unknown item ") + std::to_string(item->dataId) + " in " + list;
    if (item->amount > definition->GetMaxStack())
      return "a stack of " + std::to_string(item->amount) + " of item " + std::to_string(item->dataId) +
             " past its stack size in " + list;
    // A maximum level of 0 or less sets no limit. With a maximum of 10, level 10 passes and 11 is
    // refused.
    if (definition->GetMaxLevel() > 0 && item->level > definition->GetMaxLevel())
      return "item " + std::to_string(item->dataId) + " past its level limit in " + list;
  }
  return {};
}

std::string AttributeProblem(const IList<CharacterAttributePtr>& attributes) {
  for (const CharacterAttributePtr& entry : attributes) {
    if (!entry || entry->dataId == 0) continue;
    if (entry->amount < 0) return "a negative attribute amount";
    const Attribute* attribute = entry->GetAttribute();
    if (!attribute) return "an unknown attribute " + std::to_string(entry->dataId);
    // A cap of 0 or less means none; otherwise the cap itself is still allowed.
    if (attribute->maxAmount > 0 && entry->amount > attribute->maxAmount)
      return "attribute " + std::to_string(entry->dataId) + " past its cap";
  }
  return {};
}

std::string SkillProblem(const IList<CharacterSkillPtr>& skills) {
  for (const CharacterSkillPtr& entry : skills) {
    if (!entry || entry->dataId == 0) continue;
    if (entry->level < 0) return "a negative skill level";
    const BaseSkill* skill = entry->GetSkill();
    if (!skill) return "an unknown skill " + std::to_string(entry->dataId);
    // As with attributes, a highest level of 0 or less leaves the skill's level unchecked.
    if (skill->maxLevel > 0 && entry->level > skill->maxLevel)
      return "skill " + std::to_string(entry->dataId) + " past its highest level";
  }
  return {};
}

// Brings one vital down to its maximum when it has one; notes what it did.
template <class Get, class Set>
void MendVital(const char* name, int32_t maximum, Get get, Set set, std::vector<std::string>& mended) {
  // Read before the setter runs, so the note can give the old figure: 150 HP with a maximum of 120
  // is noted as "HP 150 brought to its maximum 120".
  const int32_t value = get();
  if (maximum <= 0 || value <= maximum) return;
  set(maximum);
  mended.push_back(std::string(name) + " " + std::to_string(value) + " brought to its maximum " +
                   std::to_string(maximum));
}

}  // namespace

int32_t ReadyRecordCheck::TopLevel() {
  Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  if (!instance) return 1;
  const std::vector<int32_t>& table = instance->ExpTree();
  // Entry i belongs to level i + 1. A table of 100, 200, 0 stops at i = 2 and gives level 3; 100,
  // 200 without the closing 0 runs out and also gives 3.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i] <= 0) return static_cast<int32_t>(i) + 1;
  return static_cast<int32_t>(table.size()) + 1;
}

std::vector<std::string> ReadyRecordCheck::Mend(PlayerCharacterData& record) {
  std::vector<std::string> mended;
  const int32_t top = TopLevel();
  // A top of 1 means there is no usable table, so the level is left alone.
  if (top > 1 && record.Level() > top) {
    mended.push_back("level " + std::to_string(record.Level()) + " brought to the top level " + std::to_string(top));
    // Limits the top to what int16_t holds, since a larger value would change in the cast.
    record.SetLevel(static_cast<int16_t>(std::min<int32_t>(top, std::numeric_limits<int16_t>::max())));
    record.SetExp(0);
  }
  // Built after the level is settled, because the maxima derive from it; a cache made earlier
  // would measure the vitals against the old level.
  CharacterDataCache cache;
  cache.MarkToMakeCaches()->MakeCache(record);
  MendVital(
      "HP", cache.MaxHp(), [&] { return record.CurrentHp(); }, [&](int32_t v) { record.SetCurrentHp(v); }, mended);
  MendVital(
      "MP", cache.MaxMp(), [&] { return record.CurrentMp(); }, [&](int32_t v) { record.SetCurrentMp(v); }, mended);
  MendVital(
      "stamina", cache.MaxStamina(), [&] { return record.CurrentStamina(); },
      [&](int32_t v) { record.SetCurrentStamina(v); }, mended);
  MendVital(
      "food", cache.MaxFood(), [&] { return record.CurrentFood(); }, [&](int32_t v) { record.SetCurrentFood(v); },
      mended);
  MendVital(
      "water", cache.MaxWater(), [&] { return record.CurrentWater(); }, [&](int32_t v) { record.SetCurrentWater(v); },
      mended);
  return mended;
}

std::string ReadyRecordCheck::Problem(const PlayerCharacterData& record) {
  // Sizes are in bytes, not characters: a name of 22 three-byte UTF-8 characters takes 66 bytes
  // and is refused.
  if (record.Id().empty() || record.Id().size() > kMaxIdBytes) return "an empty or over-long character id";
  if (record.CharacterName().empty() || record.CharacterName().size() > kMaxNameBytes)
    return "an empty or over-long character name";
  if (!Varkendel::GameInstance::PlayerCharacters().ContainsKey(record.DataId()))
    return "an unknown character class " + std::to_string(record.DataId());
  if (record.Level() < 1 || record.Exp() < 0) return "a level below 1 or negative experience";
  if (record.CurrentHp() < 0 || record.CurrentMp() < 0 || record.CurrentStamina() < 0 || record.CurrentFood() < 0 ||
      record.CurrentWater() < 0)
    return "a negative vital";
  if (record.StatPoint() < 0 || record.SkillPoint() < 0) return "negative stat or skill points";
  if (record.Gold() < 0 || record.UserGold() < 0 || record.UserCash() < 0) return "a negative currency";
  if (std::string problem = ItemProblem(record.NonEquipItems(), "the carried items"); !problem.empty()) return problem;
  if (std::string problem = ItemProblem(record.EquipItems(), "the equipped items"); !problem.empty()) return problem;
  if (std::string problem = AttributeProblem(record.Attributes()); !problem.empty()) return problem;
  return SkillProblem(record.Skills());
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
