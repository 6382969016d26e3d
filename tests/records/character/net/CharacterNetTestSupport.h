#pragma once

// A small world for the character network form tests: registered items of each kind the item
// form looks at, a full character builder and field-by-field comparisons.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/Item.h"
#include "engine/core/Engine.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace CharacterNetTesting {

inline std::vector<uint8_t> Bytes(const Engine::NetWriter& w) { return {w.Data(), w.Data() + w.Length()}; }

// Floats are compared by their bits, so a NaN that travelled reads as the same NaN.
inline bool SameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

class CharacterNetTest : public ::testing::Test {
 protected:
  // Records outlive the world that registers them.
  std::vector<std::unique_ptr<Item>> records;
  Engine::World world;
  Engine::World::Scope scope{world};

  // Registered under small data ids, so that golden bytes stay readable.
  static constexpr int32_t sword = 21;   // a weapon: equipment with ammunition
  static constexpr int32_t plate = 22;   // armor: equipment
  static constexpr int32_t wolf = 23;    // a pet item
  static constexpr int32_t potion = 24;  // usable, not equipment
  static constexpr int32_t gem = 25;     // a socket enhancer

  CharacterNetTest() {
    AddItem("Sword", LegacyItemType::Weapon, sword);
    AddItem("Plate", LegacyItemType::Armor, plate);
    AddItem("WolfPet", LegacyItemType::Pet, wolf);
    AddItem("Potion", LegacyItemType::Potion, potion);
    AddItem("Gem", LegacyItemType::SocketEnhancer, gem);
  }

  void AddItem(const std::string& name, LegacyItemType type, int32_t dataId) {
    auto item = std::make_unique<Item>();
    item->SetName(name);
    item->itemType = type;
    Varkendel::GameInstance::Items().TryAdd(dataId, item.get());
    records.push_back(std::move(item));
  }

  static CharacterItemPtr MakeItem(const std::string& id, int32_t dataId, int16_t level, int16_t amount) {
    auto item = std::make_shared<CharacterItem>();
    item->id = id;
    item->dataId = dataId;
    item->level = level;
    item->amount = amount;
    return item;
  }

  // A character with every field set and every list filled; `items` inventory entries.
  std::unique_ptr<PlayerCharacterData> MakeFullCharacter(int items = 4, int skills = 3, int buffs = 2,
                                                         int quests = 2) const;
};

// Field-by-field comparisons (gtest failures name the differing field).
void ExpectSameItem(const CharacterItem& a, const CharacterItem& b, const std::string& where);
void ExpectSameCharacter(const PlayerCharacterData& a, const PlayerCharacterData& b);

}  // namespace CharacterNetTesting
