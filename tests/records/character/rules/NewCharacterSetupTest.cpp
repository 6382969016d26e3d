/*
 * Checks what SetNewPlayerCharacterData makes of a record: the skills, equipment, start items,
 * vitals, gold and position a new character begins with. Each test adjusts the definitions or the
 * game instance that the base fixture has set up, makes a character from a class id and compares
 * its fields with numbers worked out from those definitions. Edits made after registration still
 * count, because the game instance was given pointers to the same definitions. The recorded hook
 * calls show whether the hook fired and with which arguments.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/NewCharacterSetting.h"
#include "records/character/rules/NewCharacterTestFixture.h"

namespace NewCharacterTesting {
namespace {

using Varkendel::GameInstance;
using Stack = std::pair<int32_t, int16_t>;

class NewCharacterSetupTest : public NewCharacterTest {
 protected:
  // Kept apart from the base fixture's `data`, which is already a level 1 warrior; this record
  // starts blank in each test.
  PlayerCharacterData fresh;

  IPlayerCharacterData& MakeNew(const PlayerCharacter& playerClass, int32_t entityId = 77) {
    return PlayerCharacterDataExtension::SetNewPlayerCharacterData(fresh, "Mira", playerClass.DataId(), entityId);
  }
};

TEST_F(NewCharacterSetupTest, ClassGivesSkillsEquipmentStartItemsGoldMapAndPosition) {
  gameInstance->startGold = 150;
  // Entries without item or with an amount below 1 add nothing.
  gameInstance->startItems = {{ore.get(), 5}, {nullptr, 3}, {sand.get(), 0}, {ore.get(), -2}};
  // Set before the setup runs, so the checks below can tell the fields it leaves alone from those
  // it fills.
  fresh.SetId("abcdefgh");
  fresh.SetSaveName("Keep");
  fresh.SetPrefabName("Walker");
  fresh.SetFactionId(4);

  IPlayerCharacterData& made = MakeNew(*ranger);

  EXPECT_EQ(&made, &fresh);
  EXPECT_EQ(fresh.DataId(), ranger->DataId());
  EXPECT_EQ(fresh.EntityId(), 77);
  EXPECT_EQ(fresh.CharacterName(), "Mira");
  EXPECT_EQ(fresh.Level(), 1);
  // The caller's fields stay as the caller set them.
  EXPECT_EQ(fresh.Id(), "abcdefgh");
  EXPECT_EQ(fresh.SaveName(), "Keep");
  EXPECT_EQ(fresh.PrefabName(), "Walker");
  EXPECT_EQ(fresh.FactionId(), 4);

  EXPECT_EQ(DataIds(fresh.Attributes()), (std::vector<int32_t>{strength->DataId(), agility->DataId()}));
  for (const CharacterAttributePtr& a : fresh.Attributes()) EXPECT_EQ(a->amount, 0);
  const std::vector<int32_t> skillIds = DataIds(fresh.Skills());
  // Compared as a set, so the order is left open; the size check after it catches a skill listed
  // twice, which a set would hide.
  EXPECT_EQ(std::set<int32_t>(skillIds.begin(), skillIds.end()),
            (std::set<int32_t>{toughness->DataId(), slash->DataId()}));
  EXPECT_EQ(skillIds.size(), 2u);
  // The class gives toughness level 1 and slash level 2, yet the records hold 0: the class's own
  // levels are not stored here but still count in the stats, as the +5 hp below shows.
  for (const CharacterSkillPtr& s : fresh.Skills()) EXPECT_EQ(s->level, 0);

  const EquipWeaponsPtr hands = fresh.EquipWeapons();
  EXPECT_EQ(hands->rightHand->dataId, sword->DataId());
  EXPECT_EQ(hands->leftHand->dataId, shield->DataId());
  for (const CharacterItemPtr& hand : {hands->rightHand, hands->leftHand}) {
    EXPECT_EQ(hand->level, 1);
    EXPECT_EQ(hand->amount, 1);
    EXPECT_EQ(hand->id.size(), 8u);
  }
  // The missing armor entry is skipped.
  EXPECT_EQ(DataIds(fresh.EquipItems()), (std::vector<int32_t>{guardPieces[0]->DataId(), guardPieces[1]->DataId()}));
  // Game-wide items first, then the class's, split at the maximum stack.
  EXPECT_EQ(
      Stacks(fresh.NonEquipItems()),
      (std::vector<Stack>{{ore->DataId(), 5}, {arrow->DataId(), 99}, {arrow->DataId(), 99}, {arrow->DataId(), 52}}));

  // Full vitals, counted with the start equipment: 120 of the class, +100 and +1000 of the two
  // guard-set steps the sword and two guard pieces complete, +5 of the class's passive skill.
  const CharacterDataCache& cache = *CharacterDataCacheManager::GetCaches(&fresh);
  EXPECT_EQ(fresh.CurrentHp(), 1225);
  EXPECT_EQ(fresh.CurrentHp(), cache.MaxHp());
  EXPECT_EQ(fresh.CurrentMp(), 30);
  EXPECT_EQ(fresh.CurrentMp(), cache.MaxMp());
  // The cache comparisons show that the vitals are full; the fixed numbers after them show that
  // the cache itself took the class's values.
  EXPECT_EQ(fresh.CurrentStamina(), cache.MaxStamina());
  EXPECT_EQ(fresh.CurrentFood(), cache.MaxFood());
  EXPECT_EQ(fresh.CurrentWater(), cache.MaxWater());
  EXPECT_EQ(fresh.CurrentStamina(), 50);
  EXPECT_EQ(fresh.CurrentFood(), 40);
  EXPECT_EQ(fresh.CurrentWater(), 35);

  EXPECT_EQ(fresh.Gold(), 150);
  EXPECT_EQ(fresh.CurrentMapName(), "Harbor");
  EXPECT_EQ(fresh.RespawnMapName(), "Harbor");
  EXPECT_EQ(fresh.CurrentPosition(), Engine::Vector3(1, 2, 3));
  EXPECT_EQ(fresh.RespawnPosition(), Engine::Vector3(1, 2, 3));

  ASSERT_EQ(hooks.newCalls.size(), 1u);
  EXPECT_EQ(hooks.newCalls[0].record, &fresh);
  EXPECT_EQ(hooks.newCalls[0].characterName, "Mira");
  EXPECT_EQ(hooks.newCalls[0].dataId, ranger->DataId());
  EXPECT_EQ(hooks.newCalls[0].entityId, 77);
}

TEST_F(NewCharacterSetupTest, NewCharacterSettingReplacesTheGameInstancesStartGoldAndItems) {
  NewCharacterSetting setting;
  setting.startGold = 700;
  setting.startItems = {{rock.get(), 1}};
  gameInstance->newCharacterSetting = &setting;
  gameInstance->startGold = 150;
  gameInstance->startItems = {{ore.get(), 5}};

  MakeNew(*ranger);

  EXPECT_EQ(fresh.Gold(), 700);
  // No ore in the list: the setting's items take the place of the game instance's, while the
  // class's arrows still follow.
  EXPECT_EQ(
      Stacks(fresh.NonEquipItems()),
      (std::vector<Stack>{{rock->DataId(), 1}, {arrow->DataId(), 99}, {arrow->DataId(), 99}, {arrow->DataId(), 52}}));
  // `setting` ends with this test body while the game instance lives until the fixture is torn
  // down, so the pointer is cleared first.
  gameInstance->newCharacterSetting = nullptr;
}

TEST_F(NewCharacterSetupTest, ClassWithoutHandsKeepsBlankHandsAndOverrideStartPositionWins) {
  warrior->startMap = harbor.get();
  // The map still supplies the map name; only its position (1, 2, 3) gives way to the override.
  warrior->useOverrideStartPosition = true;
  warrior->overrideStartPosition = Engine::Vector3(9, 8, 7);

  MakeNew(*warrior);

  const EquipWeaponsPtr hands = fresh.EquipWeapons();
  ASSERT_TRUE(hands->rightHand && hands->leftHand);
  EXPECT_EQ(hands->rightHand->dataId, 0);
  EXPECT_EQ(hands->leftHand->dataId, 0);
  // A blank hand must be an object of its own: were it the shared empty item, a write to this
  // character's hand would reach everything else that uses that item.
  EXPECT_NE(hands->rightHand.get(), &CharacterItem::Empty());
  EXPECT_TRUE(fresh.EquipItems().Empty());
  EXPECT_TRUE(fresh.Skills().Empty());
  EXPECT_EQ(fresh.CurrentMapName(), "Harbor");
  EXPECT_EQ(fresh.CurrentPosition(), Engine::Vector3(9, 8, 7));
  EXPECT_EQ(fresh.RespawnPosition(), Engine::Vector3(9, 8, 7));
  // Base hp alone: the warrior's 10 hp a level adds nothing at level 1.
  EXPECT_EQ(fresh.CurrentHp(), 100);
}

TEST_F(NewCharacterSetupTest, StartItemEntriesSplitAtTheMaximumStack) {
  struct Case {
    int16_t amount;
    int16_t maxStack;
    std::vector<int16_t> stacks;
  };
  // Full stacks come first and the rest last: 250 at 99 gives 99, 99 and 250 - 198 = 52, while 99
  // fits exactly and leaves no empty stack behind.
  const std::vector<Case> cases{
      {250, 99, {99, 99, 52}}, {99, 99, {99}},    {100, 99, {99, 1}}, {1, 99, {1}},
      {3, 1, {1, 1, 1}},       {3, 0, {1, 1, 1}},  // a maximum stack below 1 counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " of stack " << c.maxStack);
    arrow->maxStack = c.maxStack;
    ranger->startItems = {{arrow.get(), c.amount}};
    PlayerCharacterData record;
    PlayerCharacterDataExtension::SetNewPlayerCharacterData(record, "Mira", ranger->DataId(), 0);
    std::vector<int16_t> stacks;
    for (const CharacterItemPtr& item : record.NonEquipItems()) stacks.push_back(item->amount);
    EXPECT_EQ(stacks, c.stacks);
  }
}

TEST_F(NewCharacterSetupTest, StacksThatDoNotFitAreDroppedAndTheRestStillTried) {
  // Of the three slots the ore takes one, which leaves two for the arrow's stacks of 99, 99 and
  // 52.
  gameInstance->inventorySystem = InventorySystem::LimitSlots;
  gameInstance->baseSlotLimit = 3;
  gameInstance->startItems = {{ore.get(), 1}};
  ranger->startItems = {{arrow.get(), 250}, {rock.get(), 1}};

  MakeNew(*ranger);

  // The third arrow stack and the rock find no fourth slot.
  EXPECT_EQ(Stacks(fresh.NonEquipItems()),
            (std::vector<Stack>{{ore->DataId(), 1}, {arrow->DataId(), 99}, {arrow->DataId(), 99}}));
}

TEST_F(NewCharacterSetupTest, UnknownClassLeavesTheRecordUntouched) {
  // A setup would write the name Mira and level 1, so these two values reveal one that was partly
  // applied.
  fresh.SetCharacterName("Before");
  fresh.SetLevel(5);
  // No class is registered under the id after the ranger's; the call still returns the record
  // passed in but fires no hook.
  IPlayerCharacterData& made =
      PlayerCharacterDataExtension::SetNewPlayerCharacterData(fresh, "Mira", ranger->DataId() + 1, 77);
  EXPECT_EQ(&made, &fresh);
  EXPECT_EQ(fresh.CharacterName(), "Before");
  EXPECT_EQ(fresh.DataId(), 0);
  EXPECT_EQ(fresh.Level(), 5);
  EXPECT_TRUE(fresh.Attributes().Empty());
  EXPECT_TRUE(fresh.NonEquipItems().Empty());
  EXPECT_TRUE(hooks.newCalls.empty());
}

}  // namespace
}  // namespace NewCharacterTesting
