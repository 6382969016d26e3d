/*
 * Checks how ValidateCharacterData brings a stored character back in line with its class and the
 * game data. MakeBroken builds one record with many kinds of damage and ExpectRepaired states the
 * result; the tests send that record through a direct call, a save file and the network form.
 * Amounts removed from attributes and skills come back as points, and known items taken off the
 * body move to the bag if it has room. The remaining tests cover a repeated run, the limits of
 * points and list sizes, both inventory modes and a class that does not exist.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "records/character/rules/NewCharacterTestFixture.h"

namespace NewCharacterTesting {
namespace {

using Stack = std::pair<int32_t, int16_t>;

// Built from a bare data id, so that entries can be made for ids that no definition has.
CharacterAttributePtr Attr(int32_t dataId, int16_t amount) { return CharacterAttribute::Create(dataId, amount); }
CharacterSkillPtr Skl(int32_t dataId, int16_t level) { return CharacterSkill::Create(dataId, level); }

class CharacterDataValidationTest : public NewCharacterTest {
 protected:
  static constexpr int32_t kUnknownId = 4242;

  // A ranger saved under older game data and tampered with: a repeated and an unknown attribute,
  // agility missing; a repeated skill, an unknown one and one the class lacks, slash missing;
  // ore in the right hand; a potion and an unknown item among the worn pieces.
  void MakeBroken(PlayerCharacterData& c) {
    c.SetId("brokenid");
    // The save name also names the file: the tests that go through storage load "Broken.sav".
    c.SetSaveName("Broken");
    c.SetDataId(ranger->DataId());
    c.SetLevel(3);
    c.SetStatPoint(2);
    c.SetSkillPoint(1);
    c.SetAttributes({Attr(strength->DataId(), 3), Attr(kUnknownId, 4), Attr(strength->DataId(), 5)});
    c.SetSkills(
        {Skl(toughness->DataId(), 2), Skl(oldSkill->DataId(), 3), Skl(kUnknownId, 1), Skl(toughness->DataId(), 1)});
    auto hands = std::make_shared<EquipWeapons>();
    hands->rightHand = CharacterItem::Create(*ore, 1, 3);
    hands->leftHand = CharacterItem::Create(*shield, 1, 1);
    c.SetEquipWeapons(hands);
    c.SetEquipItems({CharacterItem::Create(*guardPieces[0], 1, 1), CharacterItem::Create(*stonePotion, 1, 2),
                     CharacterItem::Create(kUnknownId, 1, 1), CharacterItem::Create(*guardPieces[1], 1, 1)});
    c.SetNonEquipItems({CharacterItem::CreateEmptySlot(), CharacterItem::Create(*rock, 1, 1)});
  }

  void ExpectRepaired(IPlayerCharacterData& c) {
    // Of the two strength entries the later (5) stays; 3 and the unknown 4 come back as points.
    EXPECT_EQ(DataIds(c.Attributes()), (std::vector<int32_t>{strength->DataId(), agility->DataId()}));
    // Asserted before indexing. Surviving entries keep their place, and the class's missing
    // attribute is appended with amount 0, so adding it costs no points.
    ASSERT_EQ(c.Attributes().Count(), 2u);
    EXPECT_EQ(c.Attributes()[0]->amount, 5);
    EXPECT_EQ(c.Attributes()[1]->amount, 0);
    EXPECT_EQ(c.StatPoint(), 2 + 3 + 4);
    // The later toughness (1) stays; 2, the class-less 3 and the unknown 1 are refunded.
    EXPECT_EQ(DataIds(c.Skills()), (std::vector<int32_t>{toughness->DataId(), slash->DataId()}));
    ASSERT_EQ(c.Skills().Count(), 2u);
    EXPECT_EQ(c.Skills()[0]->level, 1);
    EXPECT_EQ(c.Skills()[1]->level, 0);
    EXPECT_EQ(c.SkillPoint(), 1 + 2 + 3 + 1);

    const EquipWeaponsPtr hands = c.EquipWeapons();
    ASSERT_TRUE(hands && hands->rightHand && hands->leftHand);
    // An emptied hand holds an item with data id 0, not a null pointer, so the hand can still be
    // dereferenced afterwards.
    EXPECT_EQ(hands->rightHand->dataId, 0);
    EXPECT_EQ(hands->leftHand->dataId, shield->DataId());
    EXPECT_EQ(DataIds(c.EquipItems()), (std::vector<int32_t>{guardPieces[0]->DataId(), guardPieces[1]->DataId()}));
    // The ore fills the empty slot, the potion is appended; the unknown item had no slot to keep.
    EXPECT_EQ(Stacks(c.NonEquipItems()),
              (std::vector<Stack>{{ore->DataId(), 3}, {rock->DataId(), 1}, {stonePotion->DataId(), 2}}));
  }
};

TEST_F(CharacterDataValidationTest, RepairsAttributesSkillsAndEquipment) {
  MakeBroken(data);
  // A null entry in the list must be dropped without a refund: the expected count stays 2 and the
  // points stay 9.
  data.Attributes().Add(nullptr);
  IPlayerCharacterData& result = PlayerCharacterDataExtension::ValidateCharacterData(data);
  EXPECT_EQ(&result, &data);
  ExpectRepaired(data);
  ASSERT_EQ(hooks.validateCalls.size(), 1u);
  EXPECT_EQ(hooks.validateCalls[0], &data);
}

TEST_F(CharacterDataValidationTest, SecondRunChangesNothing) {
  MakeBroken(data);
  PlayerCharacterDataExtension::ValidateCharacterData(data);
  // The vectors hold shared pointers, and comparing those compares addresses. The second run must
  // therefore keep the very same records; replacing them with equal copies would already count as
  // a change.
  const auto attributes = data.Attributes().ToVector();
  const auto skills = data.Skills().ToVector();
  const auto equipItems = data.EquipItems().ToVector();
  const auto nonEquipItems = data.NonEquipItems().ToVector();
  const EquipWeaponsPtr hands = data.EquipWeapons();
  const CharacterItemPtr right = hands->rightHand;

  PlayerCharacterDataExtension::ValidateCharacterData(data);

  EXPECT_EQ(data.Attributes().ToVector(), attributes);
  EXPECT_EQ(data.Skills().ToVector(), skills);
  EXPECT_EQ(data.EquipItems().ToVector(), equipItems);
  EXPECT_EQ(data.NonEquipItems().ToVector(), nonEquipItems);
  EXPECT_EQ(data.EquipWeapons(), hands);
  EXPECT_EQ(data.EquipWeapons()->rightHand, right);
  // The totals of the first run: 2 + 3 + 4 and 1 + 2 + 3 + 1. Refunding a second time would raise
  // them.
  EXPECT_EQ(data.StatPoint(), 9);
  EXPECT_EQ(data.SkillPoint(), 7);
}

TEST_F(CharacterDataValidationTest, AFreshCharacterIsAlreadyValid) {
  PlayerCharacterData fresh;
  // What creation produces must already satisfy validation. If the two disagreed on a class's
  // starting lists, entries would be added or refunded below and the comparisons would fail.
  PlayerCharacterDataExtension::SetNewPlayerCharacterData(fresh, "Mira", ranger->DataId(), 0);
  const auto attributes = fresh.Attributes().ToVector();
  const auto skills = fresh.Skills().ToVector();
  const auto nonEquipItems = fresh.NonEquipItems().ToVector();
  const EquipWeaponsPtr hands = fresh.EquipWeapons();
  PlayerCharacterDataExtension::ValidateCharacterData(fresh);
  EXPECT_EQ(fresh.Attributes().ToVector(), attributes);
  EXPECT_EQ(fresh.Skills().ToVector(), skills);
  EXPECT_EQ(fresh.NonEquipItems().ToVector(), nonEquipItems);
  EXPECT_EQ(fresh.EquipWeapons(), hands);
  EXPECT_EQ(fresh.StatPoint(), 0);
  EXPECT_EQ(fresh.SkillPoint(), 0);
}

TEST_F(CharacterDataValidationTest, RefundsNeverGoNegativeNorWrap) {
  struct Case {
    int16_t points;
    int16_t removedAmount;
    int16_t expected;
  };
  // The last sum would be 32860, which is above the int16_t maximum of 32767 and would wrap to
  // -32676, so it stops at the maximum. The same numbers serve for attribute and skill points,
  // since both are refunded from an unknown entry.
  const std::vector<Case> cases{
      {2, 3, 5},
      {2, -5, 2},  // a negative amount in a broken record takes no points away
      {32760, 100, std::numeric_limits<int16_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.points << " + " << c.removedAmount);
    PlayerCharacterData record;
    record.SetDataId(ranger->DataId());
    record.SetStatPoint(c.points);
    record.SetSkillPoint(c.points);
    record.SetAttributes({Attr(kUnknownId, c.removedAmount)});
    record.SetSkills({Skl(kUnknownId, c.removedAmount)});
    PlayerCharacterDataExtension::ValidateCharacterData(record);
    EXPECT_EQ(record.StatPoint(), c.expected);
    EXPECT_EQ(record.SkillPoint(), c.expected);
  }
}

TEST_F(CharacterDataValidationTest, InSlotLimitModeTheInventoryIsPaddedToTheLimit) {
  gameInstance->inventorySystem = InventorySystem::LimitSlots;
  gameInstance->baseSlotLimit = 6;
  MakeBroken(data);
  PlayerCharacterDataExtension::ValidateCharacterData(data);
  // Three slots are in use after the repair: the ore in the former empty slot, the rock, and the
  // appended potion. Three empty ones fill the list up to 6.
  EXPECT_EQ(data.NonEquipItems().Count(), 6u);
  EXPECT_EQ(Stacks(data.NonEquipItems()).size(), 6u);
  EXPECT_EQ(data.NonEquipItems()[2]->dataId, stonePotion->DataId());
}

TEST_F(CharacterDataValidationTest, RepairsNeverGrowAListPastWhatTheNetworkFormCarries) {
  struct Case {
    std::string name;
    bool oneEmptySlot;
    int32_t rightHand;                // data id left in the right hand
    std::vector<int32_t> equipItems;  // data ids left worn
  };
  const Case cases[] = {
      // No room: the taken-off items stay where they are rather than being lost.
      {"full bag", false, ore->DataId(), {guardPieces[0]->DataId(), stonePotion->DataId(), guardPieces[1]->DataId()}},
      // One empty slot: the ore takes it (hands come first), the potion stays worn.
      {"one empty slot", true, 0, {guardPieces[0]->DataId(), stonePotion->DataId(), guardPieces[1]->DataId()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerCharacterData record;
    MakeBroken(record);
    // As many entries as an int16_t can count. The vector starts out with null pointers, so it is
    // filled before one slot is emptied.
    std::vector<CharacterItemPtr> bag(32767);
    for (CharacterItemPtr& item : bag) item = CharacterItem::Create(*rock, 1, 1);
    if (c.oneEmptySlot) bag[100] = CharacterItem::CreateEmptySlot();
    record.SetNonEquipItems(bag);

    PlayerCharacterDataExtension::ValidateCharacterData(record);

    EXPECT_EQ(record.NonEquipItems().Count(), 32767u);
    EXPECT_EQ(record.EquipWeapons()->rightHand->dataId, c.rightHand);
    // The unknown worn item is gone in both cases, because it is discarded and needs no slot. The
    // potion is a known item, so it stays worn when no slot is left for it.
    EXPECT_EQ(DataIds(record.EquipItems()), c.equipItems);
    if (c.oneEmptySlot) {
      EXPECT_EQ(record.NonEquipItems()[100]->dataId, ore->DataId());
    }
    Engine::NetWriter writer;
    // The purpose of the limit: a list grown by even one entry would no longer fit the form, and
    // the character could not be sent.
    EXPECT_NO_THROW(PlayerCharacterDataNetForm::SerializeCharacterData(record, writer));
  }
}

TEST_F(CharacterDataValidationTest, InSlotLimitModeEveryItemKeepsItsSlotThroughAFile) {
  TempFolder temp;
  world.Service<Engine::StorageService>().SetRoot(temp.Path());
  Engine::PersistentDataFolder& folder = world.Service<Engine::StorageService>().Folder();
  gameInstance->inventorySystem = InventorySystem::LimitSlots;
  gameInstance->baseSlotLimit = 1250;

  struct Case {
    std::string name;
    std::vector<size_t> occupied;  // slots holding an item in a 1500-entry bag
    size_t loadedCount;
  };
  const Case cases[] = {
      {"items past the limit", {0, 3, 700, 1249, 1300, 1499}, 1500},
      // Empty slots after the last item and past the limit hold nothing and are dropped.
      {"empty tail past the limit", {0, 1300}, 1301},
      {"all within the limit", {5, 1000}, 1250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerCharacterData saved;
    MakeBroken(saved);
    std::vector<CharacterItemPtr> bag(1500);
    for (CharacterItemPtr& item : bag) item = CharacterItem::CreateEmptySlot();
    // Amounts vary with the slot, so a shifted item is noticed: slot 700 gets 1 + 0 = 1 and slot
    // 1300 gets 1 + 5 = 6.
    for (size_t slot : c.occupied) bag[slot] = CharacterItem::Create(*rock, 1, static_cast<int16_t>(1 + slot % 7));
    saved.SetNonEquipItems(bag);
    // Hands and worn items are emptied because the repair on loading would otherwise move the ore
    // and the potion into empty slots of this bag.
    saved.SetEquipWeapons(std::make_shared<EquipWeapons>());
    saved.SetEquipItems({});
    ASSERT_TRUE(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, saved));

    PlayerCharacterData loaded;
    Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, loaded, "Broken.sav");

    const IList<CharacterItemPtr>& back = loaded.NonEquipItems();
    // The expected length is the larger of the limit and the last occupied slot plus one: 1499 + 1
    // = 1500, 1300 + 1 = 1301, and 1250 where the last item sits in slot 1000.
    ASSERT_EQ(back.Count(), c.loadedCount);
    size_t items = 0;
    for (size_t i = 0; i < back.Count(); ++i) {
      if (CharacterRelatesDataExtension::IsEmptySlot(back[i])) continue;
      ++items;
      // Comparing the item's own id at the same index shows that this very item kept its slot; two
      // rocks of equal amount could otherwise change places unnoticed.
      EXPECT_EQ(back[i]->id, bag[i]->id) << "slot " << i;
      EXPECT_EQ(back[i]->amount, bag[i]->amount) << "slot " << i;
    }
    // Counts the items as well, since the loop skips empty slots and would not notice a lost one.
    EXPECT_EQ(items, c.occupied.size());
  }

  // Without slot limits there are no slots to keep: the empty entries go, the order stays.
  gameInstance->inventorySystem = InventorySystem::Simple;
  PlayerCharacterData saved;
  MakeBroken(saved);
  saved.SetNonEquipItems({CharacterItem::CreateEmptySlot(), CharacterItem::Create(*rock, 1, 2),
                          CharacterItem::CreateEmptySlot(), CharacterItem::Create(*ore, 1, 4)});
  saved.SetEquipWeapons(std::make_shared<EquipWeapons>());
  saved.SetEquipItems({});
  ASSERT_TRUE(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, saved));
  PlayerCharacterData loaded;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, loaded, "Broken.sav");
  EXPECT_EQ(Stacks(loaded.NonEquipItems()), (std::vector<Stack>{{rock->DataId(), 2}, {ore->DataId(), 4}}));
}

TEST_F(CharacterDataValidationTest, UnknownClassLeavesTheRecordUntouched) {
  MakeBroken(data);
  // Set after MakeBroken, which assigns a valid class. Without a class there is nothing to measure
  // the lists against, so the broken entries stay: the counts 3, 4 and 4 and the 2 points are
  // those MakeBroken stored, and the hook is not called.
  data.SetDataId(kUnknownId);
  PlayerCharacterDataExtension::ValidateCharacterData(data);
  EXPECT_EQ(data.Attributes().Count(), 3u);
  EXPECT_EQ(data.Skills().Count(), 4u);
  EXPECT_EQ(data.EquipItems().Count(), 4u);
  EXPECT_EQ(data.EquipWeapons()->rightHand->dataId, ore->DataId());
  EXPECT_EQ(data.StatPoint(), 2);
  EXPECT_TRUE(hooks.validateCalls.empty());
}

TEST_F(CharacterDataValidationTest, CharacterLoadedFromAFileComesOutValidated) {
  TempFolder temp;
  world.Service<Engine::StorageService>().SetRoot(temp.Path());
  Engine::PersistentDataFolder& folder = world.Service<Engine::StorageService>().Folder();
  PlayerCharacterData broken;
  MakeBroken(broken);
  ASSERT_TRUE(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, broken));
  ASSERT_TRUE(hooks.validateCalls.empty());  // saving repairs nothing

  PlayerCharacterData loaded;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, loaded, "Broken.sav");

  EXPECT_EQ(loaded.Id(), "brokenid");
  ExpectRepaired(loaded);
  // Loading must validate once, on the caller's own object, so the hook sees the final record and
  // not a temporary one.
  ASSERT_EQ(hooks.validateCalls.size(), 1u);
  EXPECT_EQ(hooks.validateCalls[0], &loaded);
}

TEST_F(CharacterDataValidationTest, CharacterReceivedFromAPeerComesOutValidated) {
  PlayerCharacterData broken;
  MakeBroken(broken);
  Engine::NetWriter writer;
  PlayerCharacterDataNetForm::SerializeCharacterData(broken, writer);
  // Copied out of the writer so that two readers can start from the same bytes.
  const std::vector<uint8_t> bytes(writer.Data(), writer.Data() + writer.Length());

  Engine::NetReader reader(bytes);
  const std::unique_ptr<PlayerCharacterData> received = PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
  // The broken entries must not upset the reading itself: the form is consumed to its last byte.
  EXPECT_TRUE(reader.AtEnd());
  ExpectRepaired(*received);

  // The form copied into an existing record is the validated one.
  Engine::NetReader again(bytes);
  PlayerCharacterData target;
  PlayerCharacterDataNetForm::DeserializeCharacterData(target, again);
  ExpectRepaired(target);
  // One validation per received form. Copying the result into `target` must not trigger a further
  // one, so two readings give two calls.
  EXPECT_EQ(hooks.validateCalls.size(), 2u);
}

}  // namespace
}  // namespace NewCharacterTesting
