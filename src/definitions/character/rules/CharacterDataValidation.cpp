// Repairing a player character record against the current game data: run on every character
// read from a file or received from a peer, so a record made with older game data (or a forged
// one) never carries attributes, skills or equipment the game no longer has.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterListLimits.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/PlayerCharacter.h"

namespace {

using Varkendel::GameInstance;
using Relates = CharacterRelatesDataExtension;

// Points come back worked wide: a negative amount in a broken record refunds nothing, and the
// sum stops at the int16 maximum instead of wrapping.
int16_t AddPoints(int16_t points, int32_t refund) {
  const int32_t sum = static_cast<int32_t>(points) + refund;
  return static_cast<int16_t>(std::min<int32_t>(sum, std::numeric_limits<int16_t>::max()));
}

int32_t Refundable(int16_t value) { return std::max<int32_t>(0, value); }

void ValidateAttributes(IPlayerCharacterData& record) {
  IList<CharacterAttributePtr>& attributes = record.Attributes();
  std::set<int32_t> kept;
  int32_t refund = 0;
  // From the last entry, so of two entries of one attribute the later one stays.
  for (size_t i = attributes.Count(); i-- > 0;) {
    const CharacterAttributePtr entry = attributes.At(i);
    if (entry && entry->GetAttribute() && kept.insert(entry->dataId).second) continue;
    if (entry) refund += Refundable(entry->amount);
    attributes.RemoveAt(i);
  }
  if (refund > 0) record.SetStatPoint(AddPoints(record.StatPoint(), refund));
  for (const auto& [id, attribute] : GameInstance::Attributes()) {
    if (attributes.Count() >= CharacterListLimits::kMaxByteCount) break;
    if (attribute && !kept.count(attribute->DataId())) attributes.Add(CharacterAttribute::Create(*attribute, 0));
  }
}

void ValidateSkills(IPlayerCharacterData& record, const PlayerCharacter& playerClass) {
  const SkillDictionary& classSkills = playerClass.CacheSkillLevels();
  IList<CharacterSkillPtr>& skills = record.Skills();
  std::set<int32_t> kept;
  int32_t refund = 0;
  for (size_t i = skills.Count(); i-- > 0;) {
    const CharacterSkillPtr entry = skills.At(i);
    BaseSkill* skill = entry ? entry->GetSkill() : nullptr;
    if (skill && classSkills.count(skill) && kept.insert(entry->dataId).second) continue;
    if (entry) refund += Refundable(entry->level);
    skills.RemoveAt(i);
  }
  if (refund > 0) record.SetSkillPoint(AddPoints(record.SkillPoint(), refund));
  for (const auto& [skill, level] : classSkills) {
    if (skills.Count() >= CharacterListLimits::kMaxShortCount) break;
    if (skill && !kept.count(skill->DataId())) skills.Add(CharacterSkill::Create(*skill, 0));
  }
}

bool IsEquipment(const CharacterItemPtr& item) { return item && item->GetEquipmentItem(); }

// How many taken-off items the carried list can still take: its empty slots, then new entries up
// to the longest list the network form can carry. An item that finds no room stays where it is,
// so the character can still be written and nothing is lost.
class BagRoom {
 public:
  explicit BagRoom(const IList<CharacterItemPtr>& bag) {
    for (const CharacterItemPtr& item : bag)
      if (Relates::IsEmptySlot(item)) ++left_;
    if (bag.Count() < CharacterListLimits::kMaxShortCount) left_ += CharacterListLimits::kMaxShortCount - bag.Count();
  }
  bool Take() {
    if (left_ == 0) return false;
    --left_;
    return true;
  }

 private:
  size_t left_ = 0;
};

// A hand that holds something other than equipment is emptied; a hand already holding a blank
// record (no data id) is left alone, so a second run changes nothing. The shared empty item is
// const and never goes into a hand, so a new blank record stands for it.
bool ValidateHand(CharacterItemPtr& hand, std::vector<CharacterItemPtr>& removed, BagRoom& room) {
  if (IsEquipment(hand)) return false;
  if (hand && hand->dataId == 0) return false;
  if (Relates::NotEmptySlot(hand)) {
    if (!room.Take()) return false;
    removed.push_back(hand);
  }
  hand = std::make_shared<CharacterItem>();
  return true;
}

void ValidateWeapons(IPlayerCharacterData& record, std::vector<CharacterItemPtr>& removed, BagRoom& room) {
  const EquipWeaponsPtr current = record.EquipWeapons();
  // A new set, so a copy of this character that shares the old set keeps its own hands.
  auto weapons = current ? std::make_shared<EquipWeapons>(*current) : std::make_shared<EquipWeapons>();
  bool changed = !current;
  changed = ValidateHand(weapons->rightHand, removed, room) || changed;
  changed = ValidateHand(weapons->leftHand, removed, room) || changed;
  if (changed) record.SetEquipWeapons(weapons);
}

void ValidateEquipItems(IPlayerCharacterData& record, std::vector<CharacterItemPtr>& removed, BagRoom& room) {
  IList<CharacterItemPtr>& equipItems = record.EquipItems();
  for (size_t i = equipItems.Count(); i-- > 0;) {
    const CharacterItemPtr item = equipItems.At(i);
    if (IsEquipment(item)) continue;
    if (Relates::NotEmptySlot(item)) {
      if (!room.Take()) continue;
      removed.push_back(item);
    }
    equipItems.RemoveAt(i);
  }
}

// The carried list's shape after the repair. In slot-limit mode every item keeps its slot: the
// list is padded to the limit and only empty slots after the last item are dropped, so a
// character read from a file or a peer has its items where they were. Otherwise no empty slot
// is kept, as everywhere.
void TidyCarriedItems(IPlayerCharacterData& record) {
  if (!CharacterInventoryExtension::IsLimitInventorySlot()) {
    CharacterInventoryExtension::FillEmptySlots(record, false);
    return;
  }
  const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(&record);
  const size_t limit = cache && cache->LimitItemSlot() > 0 ? static_cast<size_t>(cache->LimitItemSlot()) : 0;
  IList<CharacterItemPtr>& bag = record.NonEquipItems();
  while (bag.Count() < limit) bag.Add(CharacterItem::CreateEmptySlot());
  while (bag.Count() > limit && Relates::IsEmptySlot(bag.At(bag.Count() - 1))) bag.RemoveAt(bag.Count() - 1);
}

}  // namespace

IPlayerCharacterData& PlayerCharacterDataExtension::ValidateCharacterData(IPlayerCharacterData& record) {
  const PlayerCharacter* playerClass = GameInstance::PlayerCharacters().Find(record.DataId());
  if (!playerClass) return record;

  ValidateAttributes(record);
  ValidateSkills(record, *playerClass);
  std::vector<CharacterItemPtr> removed;
  BagRoom room(record.NonEquipItems());
  ValidateWeapons(record, removed, room);
  ValidateEquipItems(record, removed, room);
  // Taken-off items go back to the inventory whatever its slot and weight limits: dropping them
  // would lose them.
  for (const CharacterItemPtr& item : removed) CharacterInventoryExtension::AddOrSetNonEquipItems(record, item);
  TidyCarriedItems(record);

  Varkendel::DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>("ValidateCharacterData", {&record});
  return record;
}
