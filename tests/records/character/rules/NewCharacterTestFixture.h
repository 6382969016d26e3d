#pragma once

// The character-rules world plus what new characters are made from: a ranger class with two
// skills, sword and shield, two armor pieces, start items and a start map; an arrow that stacks
// to 99; a skill the ranger does not have. The two character hooks are recorded while a test
// holds a HookRecorder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/world/BaseMapInfo.h"
#include "records/character/rules/RulesTestFixture.h"

namespace NewCharacterTesting {

// What the "SetNewCharacterData" and "ValidateCharacterData" hooks of PlayerCharacterDataExtension
// were fired with, while an instance is alive.
struct HookRecorder {
  struct NewCall {
    IPlayerCharacterData* record = nullptr;
    std::string characterName;
    int32_t dataId = 0;
    int32_t entityId = 0;
  };
  std::vector<NewCall> newCalls;
  std::vector<IPlayerCharacterData*> validateCalls;

  HookRecorder();
  ~HookRecorder();
  HookRecorder(const HookRecorder&) = delete;
  HookRecorder& operator=(const HookRecorder&) = delete;
};

class NewCharacterTest : public RulesTesting::CharacterRulesTest {
 protected:
  std::unique_ptr<PlayerCharacter> ranger = RulesTesting::Named<PlayerCharacter>("Ranger");
  std::unique_ptr<JunkItem> arrow = RulesTesting::Named<JunkItem>("Arrow");  // stack 99, no weight
  std::unique_ptr<Skill> oldSkill = RulesTesting::Named<Skill>("OldSkill");  // no class has it
  std::unique_ptr<BaseMapInfo> harbor = RulesTesting::Named<BaseMapInfo>("Harbor");
  HookRecorder hooks;

  void SetUp() override {
    CharacterRulesTest::SetUp();
    arrow->maxStack = 99;
    oldSkill->maxLevel = 5;
    harbor->startPosition = Engine::Vector3(1, 2, 3);

    ranger->stats.baseStats.hp = 120;
    ranger->stats.baseStats.mp = 30;
    ranger->stats.baseStats.stamina = 50;
    ranger->stats.baseStats.food = 40;
    ranger->stats.baseStats.water = 35;
    ranger->stats.baseStats.weightLimit = 1000;
    ranger->skillLevels = {{toughness.get(), 1}, {slash.get(), 2}};
    ranger->rightHandEquipItem = sword.get();
    ranger->leftHandEquipItem = shield.get();
    ranger->armorItems = {guardPieces[0].get(), nullptr, guardPieces[1].get()};
    ranger->startItems = {{arrow.get(), 250}};
    ranger->startMap = harbor.get();

    using Varkendel::GameInstance;
    GameInstance::AddItems(std::vector<BaseItem*>{arrow.get()});
    GameInstance::AddSkills(std::vector<BaseSkill*>{oldSkill.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{ranger.get()});
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);
  }

  // Data ids of a list's entries, in list order (0 for a missing entry).
  template <class List>
  static std::vector<int32_t> DataIds(const List& list) {
    std::vector<int32_t> ids;
    for (const auto& entry : list) ids.push_back(entry ? entry->dataId : 0);
    return ids;
  }
  // (data id, amount) of every occupied inventory slot, in list order.
  static std::vector<std::pair<int32_t, int16_t>> Stacks(const IList<CharacterItemPtr>& items) {
    std::vector<std::pair<int32_t, int16_t>> out;
    for (const CharacterItemPtr& item : items)
      if (item) out.emplace_back(item->dataId, item->amount);
    return out;
  }
};

}  // namespace NewCharacterTesting
