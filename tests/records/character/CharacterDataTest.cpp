/*
 * Checks how character records behave when they are read, written, copied and destroyed. Reading
 * the active weapon set can create missing sets, while list changes and certain setters leave
 * marks in the world's CharacterCacheMarks service, which the tests count after clearing earlier
 * ones. CloneTo copies a record through the destination's own setters, so these side effects apply
 * there as well. SanitizeReceived resets the fields of a record that must not be taken over as
 * received. World, definitions and mark helpers come from the shared fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "definitions/character/CharacterData.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "records/character/CharacterTestFixture.h"

namespace {

using CharacterTesting::CharacterRecordsTest;
using Ext = CharacterDataExtension;

TEST_F(CharacterRecordsTest, ReadingTheActiveSetFillsTheWeaponSets) {
  struct Case {
    uint8_t set;
    size_t expected;
  };
  // Reading index n fills the list up to n + 1 sets: index 0 gives one, index 3 gives four. The
  // active set is then the last of them.
  for (const Case c : {Case{0, 1}, Case{3, 4}}) {
    CharacterData data;
    data.SetEquipWeaponSet(c.set);
    EXPECT_EQ(data.SelectableWeaponSets().Count(), 0u) << "writing the index makes no set";
    const EquipWeaponsPtr active = data.EquipWeapons();
    ASSERT_EQ(data.SelectableWeaponSets().Count(), c.expected);
    EXPECT_EQ(active, data.SelectableWeaponSets()[c.expected - 1]);
    for (const EquipWeaponsPtr& set : data.SelectableWeaponSets()) {
      ASSERT_TRUE(set->rightHand && set->leftHand);
      EXPECT_NE(set->rightHand.get(), set->leftHand.get());
      // A created slot must be an object of its own. The shared empty record is read-only and
      // common to all users, so handing it out here would tie unrelated characters together.
      EXPECT_NE(set->rightHand.get(), &CharacterItem::Empty());
      EXPECT_TRUE(CharacterRelatesDataExtension::IsEmptySlot(set->rightHand));
    }
  }
}

TEST_F(CharacterRecordsTest, FillingKeepsExistingSetsAndWritingReplacesTheActiveOne) {
  CharacterData data;
  auto first = std::make_shared<EquipWeapons>();
  first->rightHand = CharacterItem::Create(*sword, 1, 1);
  data.SelectableWeaponSets().Add(first);
  // The argument is an index, not a count: index 2 needs three sets, so two are added behind the
  // existing one. The later call with 1 finds enough and must not shrink the list.
  Ext::FillWeaponSetsIfNeeded(data, 2);
  ASSERT_EQ(data.SelectableWeaponSets().Count(), 3u);
  EXPECT_EQ(data.SelectableWeaponSets()[0], first);
  Ext::FillWeaponSetsIfNeeded(data, 1);
  EXPECT_EQ(data.SelectableWeaponSets().Count(), 3u);

  data.SetEquipWeaponSet(1);
  auto replacement = std::make_shared<EquipWeapons>();
  // Filling the list and changing the index have left marks already, so they are cleared to count
  // the replacement alone.
  ClearMarks(data);
  data.SetEquipWeapons(replacement);
  EXPECT_EQ(data.SelectableWeaponSets()[1], replacement);
  EXPECT_EQ(data.EquipWeapons(), replacement);
  EXPECT_EQ(Marks(data), 1) << "a replace is a membership change";
}

TEST_F(CharacterRecordsTest, ListsAreNeverNullAndKeepTheirObject) {
  CharacterData data;
  // The address is kept to show that the list object survives a write. Callers may therefore hold
  // a reference to the list while its contents are replaced.
  const IList<CharacterItemPtr>* items = &data.NonEquipItems();
  EXPECT_EQ(items->Count(), 0u);
  EXPECT_EQ(&data.NonEquipItems(), items);
  data.SetNonEquipItems({CharacterItem::Create(*potion, 1, 2)});
  EXPECT_EQ(&data.NonEquipItems(), items) << "a list write keeps the record's list object";
  EXPECT_EQ(items->Count(), 1u);

  // Title and character name are two names for one stored value, so writing either changes both.
  data.SetTitle("Rider");
  EXPECT_EQ(data.CharacterName(), "Rider");
  data.SetCharacterName("Driver");
  EXPECT_EQ(data.Title(), "Driver");
}

TEST_F(CharacterRecordsTest, MembershipChangesMarkTheCache) {
  CharacterData data;
  EXPECT_EQ(Marks(data), 0);
  const std::vector<CharacterItemPtr> three = {
      CharacterItem::Create(*potion, 1, 1), CharacterItem::Create(*sword, 1, 1), CharacterItem::Create(*shield, 1, 1)};
  data.SetNonEquipItems(three);
  EXPECT_EQ(Marks(data), 4) << "one clear and three appends";

  ClearMarks(data);
  data.NonEquipItems().RemoveAt(0);
  data.Buffs().Add(CharacterBuff::Create(BuffType::SkillBuff, fireball->DataId(), 1));
  data.Attributes().Insert(0, CharacterAttribute::Create(*strength, 1));
  data.Skills().Add(CharacterSkill::Create(*fireball, 1));
  data.Summons().Add(CharacterSummon::Create(SummonType::Pet, petEgg->DataId()));
  data.EquipItems().Add(CharacterItem::Create(*helmet, 1, 1));
  data.EquipItems().Set(0, CharacterItem::Create(*cap, 1, 1));
  data.EquipItems().Clear();
  // Eight calls, eight marks: one removal, five additions or inserts, one replacement and one
  // clear. SetNonEquipItems above costs more because it is made up of several list changes.
  EXPECT_EQ(Marks(data), 8);

  struct Write {
    const char* what;
    void (*write)(CharacterData&);
  };
  // Each setter here must mark exactly once. The lambdas capture nothing, so they convert to the
  // plain function pointer in Write.
  const Write marking[] = {
      {"DataId", [](CharacterData& d) { d.SetDataId(5); }},
      {"EntityId", [](CharacterData& d) { d.SetEntityId(5); }},
      {"Level", [](CharacterData& d) { d.SetLevel(5); }},
      {"EquipWeaponSet", [](CharacterData& d) { d.SetEquipWeaponSet(1); }},
  };
  for (const Write& w : marking) {
    ClearMarks(data);
    w.write(data);
    EXPECT_EQ(Marks(data), 1) << w.what;
  }
}

// The counterpart of the marking test. Experience, health, gold, skill usages, hotkeys and quests
// can change without invalidating the cache, whether the list is edited in place or replaced as a
// whole.
TEST_F(CharacterRecordsTest, ElementChangesAndPlainListsMarkNothing) {
  PlayerCharacterData data;
  data.SetNonEquipItems({CharacterItem::Create(*potion, 1, 1)});
  ClearMarks(data);

  data.NonEquipItems()[0]->amount = 9;  // inside an element: not a membership change
  data.SetExp(100);
  data.SetCurrentHp(3);
  data.SetGold(10);
  data.SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, fireball->DataId()));
  data.SkillUsages().RemoveAt(0);
  data.SetSkillUsages({CharacterSkillUsage::Create(SkillUsageType::Skill, 1)});
  data.Hotkeys().Add(std::make_shared<CharacterHotkey>());
  data.Quests().Add(CharacterQuest::Create(*ratHunt));
  data.SetHotkeys({});
  data.SetQuests({CharacterQuest::Create(*ratHunt)});
  EXPECT_EQ(Marks(data), 0);
  EXPECT_FALSE(world.Service<CharacterCacheMarks>().IsMarked(data));
  EXPECT_EQ(data.Hotkeys().Count(), 0u);
  EXPECT_EQ(data.Quests().Count(), 1u);
}

TEST_F(CharacterRecordsTest, MarksGoThroughTheHookAndLeaveWithTheRecord) {
  std::vector<const ICharacterData*> seen;
  std::vector<const ICharacterData*> gone;
  world.Service<CharacterCacheMarks>().onMark = [&](const ICharacterData& d) { seen.push_back(&d); };
  world.Service<CharacterCacheMarks>().onForget = [&](const ICharacterData& d) { gone.push_back(&d); };
  const ICharacterData* address = nullptr;
  {
    CharacterData data;
    data.SetLevel(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], &data);
    // Taking a mark also clears it, so the second call returns false.
    EXPECT_TRUE(world.Service<CharacterCacheMarks>().TakeMark(data));
    EXPECT_FALSE(world.Service<CharacterCacheMarks>().TakeMark(data));
    // Marks the record again, so that it is destroyed with a mark still pending.
    data.SetLevel(3);
    address = &data;
  }
  ASSERT_EQ(gone.size(), 1u);
  // The address belongs to a destroyed object by now and is only compared, never followed.
  EXPECT_EQ(gone[0], address);
  // The destroyed record's marks are gone, so a new record at that address starts clean.
  CharacterData next;
  EXPECT_EQ(Marks(next), 0);
  // The hooks capture lists local to this test, while the world belongs to the fixture and lives
  // longer. They are removed before those lists go out of scope.
  world.Service<CharacterCacheMarks>().onMark = nullptr;
  world.Service<CharacterCacheMarks>().onForget = nullptr;
}

TEST_F(CharacterRecordsTest, CloneToSharesElementsButNotLists) {
  PlayerCharacterData from;
  from.SetId("c1");
  from.SetSaveName("Racer");
  from.SetCharacterName("Ada");
  from.SetLevel(7);
  from.SetGold(500);
  from.SetGuildRole(2);
  from.SetCurrentPosition({1, 2, 3});
  from.SetEquipWeaponSet(2);
  // Only one set exists although the active index is 2. A copy that read EquipWeapons would fill
  // the source up to three, so the count of 1 checked below shows that it reads the list directly.
  from.SelectableWeaponSets().Add(std::make_shared<EquipWeapons>());
  auto potionStack = CharacterItem::Create(*potion, 1, 3);
  from.SetNonEquipItems({potionStack, CharacterItem::Create(*shield, 1, 1)});
  from.Hotkeys().Add(std::make_shared<CharacterHotkey>());
  from.Quests().Add(CharacterQuest::Create(*ratHunt));
  from.Summons().Add(CharacterSummon::Create(SummonType::Pet, petEgg->DataId()));

  PlayerCharacterData to;
  ClearMarks(to);
  IPlayerCharacterData& result = PlayerCharacterDataExtension::CloneTo(from, to);
  EXPECT_EQ(&result, &to);
  EXPECT_EQ(to.Id(), "c1");
  EXPECT_EQ(to.SaveName(), "Racer");
  EXPECT_EQ(to.CharacterName(), "Ada");
  EXPECT_EQ(to.Level(), 7);
  EXPECT_EQ(to.Gold(), 500);
  EXPECT_EQ(to.GuildRole(), 2);
  EXPECT_EQ(to.CurrentPosition().y, 2);
  EXPECT_EQ(to.EquipWeaponSet(), 2);
  EXPECT_EQ(to.SelectableWeaponSets().Count(), 1u) << "the copy adds no sets";
  ASSERT_EQ(to.NonEquipItems().Count(), 2u);
  EXPECT_EQ(to.NonEquipItems()[0], potionStack) << "element records are shared";
  EXPECT_EQ(to.Hotkeys().Count(), 1u);
  EXPECT_EQ(to.Quests()[0], from.Quests()[0]);
  EXPECT_EQ(to.Summons()[0], from.Summons()[0]);
  EXPECT_GT(Marks(to), 0) << "the destination applies its own side effects";

  // The stack is one object seen from both records, so its new amount shows up in the copy.
  // Removing it from the source list leaves the copy's list at two entries.
  potionStack->amount = 8;
  EXPECT_EQ(to.NonEquipItems()[0]->amount, 8);
  from.NonEquipItems().RemoveAt(0);
  EXPECT_EQ(to.NonEquipItems().Count(), 2u) << "lists are separate";
  // Reading the active set at index 2 fills the copy to three sets, and the source keeps its one.
  to.EquipWeapons();
  EXPECT_EQ(to.SelectableWeaponSets().Count(), 3u);
  EXPECT_EQ(from.SelectableWeaponSets().Count(), 1u);
}

// A list write clears the list and then appends. When source and destination are the same record,
// clearing first would lose the entries that are about to be copied, so each kind of list must
// survive the call.
TEST_F(CharacterRecordsTest, CloneIntoItselfKeepsEveryList) {
  PlayerCharacterData data;
  data.SetNonEquipItems({CharacterItem::Create(*potion, 1, 1), CharacterItem::Create(*sword, 1, 1)});
  data.SetAttributes({CharacterAttribute::Create(*strength, 4)});
  data.Hotkeys().Add(std::make_shared<CharacterHotkey>());
  data.SetSkillUsages({CharacterSkillUsage::Create(SkillUsageType::Skill, 1)});
  // A snapshot of the element pointers, so the comparison below also shows that the same objects
  // remain in the same order.
  const auto items = data.NonEquipItems().ToVector();
  PlayerCharacterDataExtension::CloneTo(data, data);
  EXPECT_EQ(data.NonEquipItems().ToVector(), items);
  EXPECT_EQ(data.Attributes().Count(), 1u);
  EXPECT_EQ(data.Hotkeys().Count(), 1u);
  EXPECT_EQ(data.SkillUsages().Count(), 1u);
}

TEST_F(CharacterRecordsTest, SanitizeReceivedClearsSummonIdsAndClampsTheWeaponSet) {
  struct Case {
    uint8_t set;
    uint8_t max;
    uint8_t expected;
  };
  // The index is limited to max - 1, so 2 and 255 become 1 under a maximum of 2, and 3 stays under
  // 5. With a maximum of 0 the result is 0 and not a wrapped value.
  const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 1}, {255, 2, 1}, {7, 0, 0}, {3, 5, 3}};
  for (const Case& c : cases) {
    PlayerCharacterData data;
    data.SetEquipWeaponSet(c.set);
    auto pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
    pet->objectId = 77;
    auto summon = CharacterSummon::Create(SummonType::Skill, fireball->DataId());
    summon->objectId = 78;
    summon->summonRemainsDuration = 5;
    data.SetSummons({pet, summon});
    Ext::SanitizeReceived(data, c.max);
    EXPECT_EQ(data.EquipWeaponSet(), c.expected) << int(c.set) << " below " << int(c.max);
    // The summons are changed in place, and the test sees it through the pointers it still shares
    // with the record.
    EXPECT_EQ(pet->objectId, 0u);
    EXPECT_EQ(summon->objectId, 0u);
    EXPECT_FLOAT_EQ(summon->summonRemainsDuration, 5) << "only the link is cleared";
  }
  PlayerCharacterData data;
  data.SetEquipWeaponSet(9);
  gameInstance->maxEquipWeaponSet = 3;
  // Without an explicit maximum the limit comes from the game instance: 3 sets make 2 the highest
  // index.
  Ext::SanitizeReceived(data);
  EXPECT_EQ(data.EquipWeaponSet(), 2);
}

}  // namespace
