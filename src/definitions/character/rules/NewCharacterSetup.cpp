// New player characters: a fresh record filled from its class and the game's new-character
// settings.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/ItemAmount.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/Log.h"

namespace {

using Varkendel::GameInstance;

// Truncation toward zero; a value past the int32 range (a broken stat) saturates and NaN gives 0
// instead of being undefined.
int32_t TruncateToInt32(float value) {
  // NaN is tested first because it compares false with both limits below and would otherwise reach
  // the cast.
  if (std::isnan(value)) return 0;
  // As a float this limit rounds up to 2147483648, so the test catches each value the cast could
  // not hold; the next float below it, 2147483520, still converts exactly.
  if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Both hands go into one weapon set, which is stored even when the class has no weapon, so a
// bare-handed character still gets a set with two empty hands. Each piece is created with 1 for
// both numbers. Armor is appended to the worn items without clearing them, so the record is
// expected to come in fresh.
void AddEquipment(IPlayerCharacterData& record, const PlayerCharacter& playerClass) {
  auto weapons = std::make_shared<EquipWeapons>();
  if (playerClass.rightHandEquipItem) weapons->rightHand = CharacterItem::Create(*playerClass.rightHandEquipItem, 1, 1);
  if (playerClass.leftHandEquipItem) weapons->leftHand = CharacterItem::Create(*playerClass.leftHandEquipItem, 1, 1);
  record.SetEquipWeapons(weapons);
  for (BaseItem* armor : playerClass.armorItems)
    if (armor) record.EquipItems().Add(CharacterItem::Create(*armor, 1, 1));
}

// One entry is split into stacks of at most the item's maximum stack; a stack that does not fit
// is dropped and the next ones are still tried.
void AddStartItem(IPlayerCharacterData& record, const ItemAmount& entry) {
  // An entry without an item or with an amount below 1 adds nothing.
  if (!entry.item || entry.amount < 1) return;
  // GetMaxStack is never below 1, so every pass takes at least one off and the loop ends.
  const int16_t maxStack = std::max<int16_t>(1, entry.item->GetMaxStack());
  // With an amount of 25 and a maximum stack of 10 the passes add 10, 10 and 5.
  int16_t remaining = entry.amount;
  while (remaining > 0) {
    const int16_t stack = std::min(maxStack, remaining);
    // The capacity question is asked again for each stack because the stacks added before it
    // already take up room in the record.
    if (!CharacterInventoryExtension::IncreasingItemsWillOverwhelming(record, entry.item->DataId(), stack))
      CharacterInventoryExtension::AddOrSetNonEquipItems(record, CharacterItem::Create(*entry.item, 1, stack));
    // The stack is taken off whether or not it was added, since a dropped stack would otherwise
    // keep the loop running forever. `stack` is never above `remaining`, so the result stops at
    // exactly 0.
    remaining = static_cast<int16_t>(remaining - stack);
  }
}

// Game-wide items go in before the class's own, so they get the room first when the inventory
// cannot hold everything. A new-character setting replaces the instance's own list rather than
// adding to it. Without an instance only the class items are given.
void AddStartItems(IPlayerCharacterData& record, const PlayerCharacter& playerClass, const GameInstance* instance) {
  if (instance) {
    const std::vector<ItemAmount>& gameWide =
        instance->HasNewCharacterSetting() ? instance->newCharacterSetting->startItems : instance->startItems;
    for (const ItemAmount& entry : gameWide) AddStartItem(record, entry);
  }
  for (const ItemAmount& entry : playerClass.startItems) AddStartItem(record, entry);
}

// Sets the current values from the computed stats, so it has to run after the attributes, skills
// and equipment are in the record. The record is marked before its cache is fetched so that the
// stats reflect what was just added. Without a cache the current values stay as they were.
void FillVitals(IPlayerCharacterData& record) {
  CharacterDataCacheManager::MarkToMakeCaches(&record);
  const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(&record);
  if (!cache) return;
  const CharacterStats& stats = cache->Stats();
  record.SetCurrentHp(TruncateToInt32(stats.hp));
  record.SetCurrentMp(TruncateToInt32(stats.mp));
  record.SetCurrentStamina(TruncateToInt32(stats.stamina));
  record.SetCurrentFood(TruncateToInt32(stats.food));
  record.SetCurrentWater(TruncateToInt32(stats.water));
}

// The start place is written as both the current and the respawn place, so a character that falls
// before reaching another respawn point returns to where it began.
void SetStartPlace(IPlayerCharacterData& record, const PlayerCharacter& playerClass) {
  const BaseMapInfo* map = playerClass.StartMap();
  if (!map && !playerClass.useOverrideStartPosition) {
    // No map anywhere to start on is a data fault; the character is still made, placed nowhere,
    // rather than failing its creation.
    Engine::Log::Write(Engine::LogLevel::Warning, playerClass.Name(), "No start map for a new character");
    return;
  }
  // The map can be null here only when the class overrides the start position; the position is
  // then still stored, with an empty map name.
  const std::string mapName = map ? map->Id() : std::string();
  const Engine::Vector3 position = playerClass.StartPosition();
  record.SetCurrentMapName(mapName);
  record.SetRespawnMapName(mapName);
  record.SetCurrentPosition(position);
  record.SetRespawnPosition(position);
}

}  // namespace

// Moves a record whose current map is not among the known maps to its class's start map and
// returns true only if it did. False therefore covers two cases: the map is known, or no class or
// start map was found and the record is unchanged. The respawn place is not touched.
bool PlayerCharacterDataExtension::PlaceOnStartMapIfLost(IPlayerCharacterData& record) {
  if (GameInstance::MapInfos().ContainsKey(record.CurrentMapName())) return false;
  const PlayerCharacter* playerClass = GameInstance::PlayerCharacters().Find(record.DataId());
  const BaseMapInfo* map = playerClass ? playerClass->StartMap() : nullptr;
  if (!map) return false;
  record.SetCurrentMapName(map->Id());
  record.SetCurrentPosition(playerClass->StartPosition());
  return true;
}

// An unknown `dataId` returns the record untouched, without running the add-on hook. Otherwise the
// order matters: identity and level first, then attributes, skills and equipment, then the vitals
// computed from them. Lists are appended to, not cleared, so passing a record that already has
// entries would leave it with both.
IPlayerCharacterData& PlayerCharacterDataExtension::SetNewPlayerCharacterData(IPlayerCharacterData& record,
                                                                              const std::string& characterName,
                                                                              int32_t dataId, int32_t entityId) {
  PlayerCharacter* playerClass = GameInstance::PlayerCharacters().Find(dataId);
  if (!playerClass) return record;
  const GameInstance* instance = GameInstance::Instance();

  record.SetDataId(dataId);
  record.SetEntityId(entityId);
  record.SetCharacterName(characterName);
  record.SetLevel(1);
  // Each known attribute gets a record at amount 0, so later raises find an entry to work on.
  for (const auto& [id, attribute] : GameInstance::Attributes())
    if (attribute) record.Attributes().Add(CharacterAttribute::Create(*attribute, 0));
  // Only the class's choice of skills is used; the record starts at level 0 and the class's level
  // for the skill is not copied into it.
  for (const auto& [skill, level] : playerClass->CacheSkillLevels())
    if (skill) record.Skills().Add(CharacterSkill::Create(*skill, 0));
  AddEquipment(record, *playerClass);
  AddStartItems(record, *playerClass, instance);
  FillVitals(record);
  if (instance)
    record.SetGold(instance->HasNewCharacterSetting() ? instance->newCharacterSetting->startGold : instance->startGold);
  SetStartPlace(record, *playerClass);

  // The hook runs last so that add-ons see the finished record and can overwrite anything set
  // above.
  Varkendel::DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>(
      "SetNewCharacterData", {&record, characterName, dataId, entityId});
  return record;
}
