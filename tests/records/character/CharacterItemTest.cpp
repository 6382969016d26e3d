/*
 * Checks item records and the helpers that read them: lookup of the definition behind a data id,
 * creation, cloning, timers, wear, ammunition and pet experience. An item stores an id and plain
 * values, and its typed views resolve the definition on request, giving null when the id is
 * unknown or of another kind. Two notions of empty are kept apart: an empty slot is judged by its
 * contents, while IsEmpty on a record asks whether it is null or the one shared empty object. The
 * last test walks rules that read the shared objects and confirms that they remain unchanged.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IPetItem.h"
#include "definitions/items/IPotionItem.h"
#include "definitions/items/IShieldItem.h"
#include "definitions/items/IUsableItem.h"
#include "definitions/items/IWeaponItem.h"
#include "records/character/CharacterTestFixture.h"

namespace {

using CharacterTesting::CharacterRecordsTest;
using Ext = CharacterRelatesDataExtension;

// The shared empty records cannot be handed out for writing.
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterItem::Empty())>>);
// These are settled at compile time; decltype does not call Empty, so nothing is created here.
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterBuff::Empty())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterSkill::Empty())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterSkillUsage::Empty())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterSummon::Empty())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterAttribute::Empty())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterHotkey::Empty())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(CharacterQuest::Empty())>>);

TEST_F(CharacterRecordsTest, UnregisteredItemHasNoDefinition) {
  CharacterItem item;
  item.dataId = 12345;
  item.amount = 1;
  EXPECT_EQ(item.GetItem(), nullptr);
  EXPECT_EQ(item.GetWeaponItem(), nullptr);
  EXPECT_EQ(item.GetEquipmentItem(), nullptr);
  EXPECT_EQ(item.GetPetItem(), nullptr);
  // With no definition both maxima are 0. Such an item is not broken, and its ammunition counts as
  // full rather than empty, so nothing would ask to repair or reload it.
  EXPECT_EQ(item.GetMaxStack(), 0);
  EXPECT_EQ(item.GetMaxDurability(), 0);
  EXPECT_FALSE(item.IsBroken());
  EXPECT_TRUE(item.IsAmmoFull());
  EXPECT_FALSE(item.IsAmmoEmpty());
  EXPECT_FALSE(Ext::NotEmptySlot(&item));
  // Full means that the amount equals the maximum. A test for "at least" would call 1 of 0 full.
  EXPECT_FALSE(item.IsFull()) << "amount 1 against a maximum of 0";
  item.amount = 0;
  EXPECT_TRUE(item.IsFull());
}

TEST_F(CharacterRecordsTest, ViewsFollowTheDataId) {
  CharacterItem item;
  item.dataId = sword->DataId();
  EXPECT_NE(item.GetWeaponItem(), nullptr);
  EXPECT_NE(item.GetEquipmentItem(), nullptr);
  EXPECT_EQ(item.GetShieldItem(), nullptr);
  EXPECT_EQ(item.GetUsableItem(), nullptr);
  // The same object changes its id between lookups. A definition remembered from the sword must be
  // dropped here, or the weapon view would still answer for a shield.
  item.dataId = shield->DataId();
  EXPECT_EQ(item.GetWeaponItem(), nullptr);
  EXPECT_NE(item.GetShieldItem(), nullptr);
  EXPECT_NE(item.GetDefendItem(), nullptr);
  item.dataId = potion->DataId();
  EXPECT_NE(item.GetPotionItem(), nullptr);
  EXPECT_NE(item.GetUsableItem(), nullptr);
  EXPECT_EQ(item.GetEquipmentItem(), nullptr);
  EXPECT_EQ(item.GetMaxStack(), 10);
  item.dataId = petEgg->DataId();
  EXPECT_NE(item.GetPetItem(), nullptr);
  item.dataId = helmet->DataId();
  EXPECT_NE(item.GetArmorItem(), nullptr);
  item.dataId = sword->DataId();
  EXPECT_EQ(item.GetItem(), sword.get());
  // After a lookup, DirtyDataId matches the id that the lookup was made for.
  EXPECT_EQ(item.DirtyDataId(), sword->DataId());
}

TEST_F(CharacterRecordsTest, CreateSetsUpEquipmentOnly) {
  const CharacterItemPtr drink = CharacterItem::Create(*potion, 2, 5);
  EXPECT_EQ(drink->id.size(), 8u);
  EXPECT_EQ(drink->level, 2);
  EXPECT_EQ(drink->amount, 5);
  EXPECT_EQ(drink->durability, 0);
  EXPECT_EQ(drink->lockRemainsDuration, 0);

  const CharacterItemPtr blade = CharacterItem::Create(*sword, 1, 1);
  EXPECT_FLOAT_EQ(blade->durability, 100);
  // Equipment starts with durability and a running lock, while the potion above has 0 for both.
  EXPECT_FLOAT_EQ(blade->lockRemainsDuration, 3);
  EXPECT_TRUE(blade->IsLock());
  EXPECT_NE(blade->id, drink->id);

  // An empty slot is a real object with an id of its own and level 1, unlike the shared empty
  // record, whose id is blank and whose level is 0.
  const CharacterItemPtr slot = CharacterItem::CreateEmptySlot();
  EXPECT_EQ(slot->id.size(), 8u);
  EXPECT_EQ(slot->dataId, 0);
  EXPECT_EQ(slot->level, 1);
  EXPECT_EQ(slot->amount, 0);
  EXPECT_FALSE(Ext::NotEmptySlot(slot));
}

TEST_F(CharacterRecordsTest, CloneCopiesSocketsAndKeepsOrRenewsTheId) {
  const CharacterItemPtr blade = CharacterItem::Create(*sword, 3, 1);
  blade->sockets = {7, 8};
  blade->ammo = 2;
  blade->exp = 40;
  blade->equipSlotIndex = 1;
  const CharacterItemPtr same = blade->Clone(false);
  EXPECT_EQ(same->id, blade->id);
  EXPECT_EQ(same->level, 3);
  EXPECT_EQ(same->ammo, 2);
  EXPECT_EQ(same->exp, 40);
  EXPECT_EQ(same->equipSlotIndex, 1);
  // Adding to the clone must leave the original at two sockets, so the list is copied and not
  // shared.
  same->Sockets().push_back(9);
  EXPECT_EQ(blade->sockets.size(), 2u);
  const CharacterItemPtr renewed = blade->Clone(true);
  EXPECT_NE(renewed->id, blade->id);
  EXPECT_EQ(renewed->id.size(), 8u);
  EXPECT_EQ(renewed->sockets, blade->sockets);
}

TEST_F(CharacterRecordsTest, TimersBrokenAndAmmo) {
  CharacterItem item;
  // The timer is not held at 0: half a second from 0 gives -0.5. Locked therefore means above 0,
  // not different from 0.
  item.Update(0.5f);
  EXPECT_FLOAT_EQ(item.lockRemainsDuration, -0.5f);
  EXPECT_FALSE(item.IsLock());
  item.Lock(2);
  EXPECT_TRUE(item.IsLock());
  EXPECT_FALSE(item.ShouldRemove());

  CharacterItem blade;
  blade.dataId = sword->DataId();
  blade.durability = 0;
  // Being broken needs a known definition as well as durability 0; the unregistered item earlier
  // also has 0 and is not broken.
  EXPECT_TRUE(blade.IsBroken());
  blade.durability = 1;
  EXPECT_FALSE(blade.IsBroken());
  EXPECT_TRUE(blade.IsAmmoFull()) << "a weapon without a magazine";

  CharacterItem gun;
  gun.dataId = rifle->DataId();
  EXPECT_TRUE(gun.IsAmmoEmpty());
  EXPECT_FALSE(gun.IsAmmoFull());
  // The rifle is full at 30 rounds and empty at 0. The sword above has no magazine and counts as
  // full, so it never appears to need a reload.
  gun.ammo = 30;
  EXPECT_TRUE(gun.IsAmmoFull());
  EXPECT_FALSE(gun.IsAmmoEmpty());
}

TEST_F(CharacterRecordsTest, EquipmentStatsRateFollowsWear) {
  struct Case {
    float durability;
    float rate;
  };
  // The pairs sit on both sides of each step. A value on the boundary belongs to the lower band:
  // 51 still gives the full rate and 50 gives 0.75, and at 5 or below nothing is left.
  const Case cases[] = {{100, 1},   {51, 1},     {50, 0.75f}, {31, 0.75f}, {30, 0.5f},
                        {16, 0.5f}, {15, 0.25f}, {6, 0.25f},  {5, 0},      {0, 0}};
  CharacterItem blade;
  blade.dataId = sword->DataId();
  for (const Case& c : cases) {
    blade.durability = c.durability;
    EXPECT_FLOAT_EQ(blade.GetEquipmentStatsRate(), c.rate) << c.durability;
  }
  CharacterItem drink;
  drink.dataId = potion->DataId();
  // Items that are not equipment do not wear, so their rate stays 1 although their durability is
  // 0.
  EXPECT_FLOAT_EQ(drink.GetEquipmentStatsRate(), 1);
}

TEST_F(CharacterRecordsTest, PetNextLevelExp) {
  struct Case {
    int32_t dataId;
    int16_t level;
    int32_t exp;
  };
  // Levels 1 and 3 find an entry in the pet's experience table. Level 4 lies past the last step
  // and level 0 before the first, and both give 0 instead of reading outside the table. An item
  // that is not a pet also gives 0.
  const Case cases[] = {{petEgg->DataId(), 1, 10},
                        {petEgg->DataId(), 3, 30},
                        {petEgg->DataId(), 4, 0},
                        {petEgg->DataId(), 0, 0},
                        {sword->DataId(), 1, 0}};
  for (const Case& c : cases) {
    CharacterItem item;
    item.dataId = c.dataId;
    item.level = c.level;
    EXPECT_EQ(item.GetNextLevelExp(), c.exp) << c.level;
  }
}

TEST_F(CharacterRecordsTest, NotEmptySlotCases) {
  auto make = [](int32_t dataId, int16_t amount) {
    auto item = std::make_shared<CharacterItem>();
    item->dataId = dataId;
    item->amount = amount;
    return item;
  };
  struct Case {
    const char* what;
    const CharacterItem* item;
    bool notEmpty;
  };
  const auto filled = make(potion->DataId(), 1);
  const auto zero = make(potion->DataId(), 0);
  const auto negative = make(potion->DataId(), -1);
  const auto unknown = make(999, 3);
  // Equal to the shared empty record in its fields but stored at another address, which separates
  // the two notions of empty below.
  const auto lookalike = std::make_shared<CharacterItem>(CharacterItem::Empty());
  const Case cases[] = {
      {"null", nullptr, false},
      {"Empty", &CharacterItem::Empty(), false},
      {"filled", filled.get(), true},
      {"amount 0", zero.get(), false},
      {"amount -1", negative.get(), false},
      {"unregistered", unknown.get(), false},
      {"copy of Empty", lookalike.get(), false},
  };
  for (const Case& c : cases) {
    // A filled slot needs a non-null item, an amount above 0 and a registered id. The two helpers
    // must stay exact opposites in each case, null included.
    EXPECT_EQ(Ext::NotEmptySlot(c.item), c.notEmpty) << c.what;
    EXPECT_EQ(Ext::IsEmptySlot(c.item), !c.notEmpty) << c.what;
  }
  // Identity, not field comparison.
  EXPECT_TRUE(Ext::IsEmpty(&CharacterItem::Empty()));
  // The copy is an empty slot by contents, yet it is not the shared object, so IsEmpty denies it.
  EXPECT_FALSE(Ext::IsEmpty(lookalike));
  EXPECT_TRUE(Ext::IsEmpty(CharacterItemPtr{}));
  EXPECT_TRUE(Ext::IsEmpty(&CharacterBuff::Empty()));
  EXPECT_FALSE(Ext::IsEmpty(std::make_shared<CharacterBuff>()));
  EXPECT_TRUE(Ext::IsEmpty(&CharacterQuest::Empty()));
  EXPECT_TRUE(Ext::IsEmpty(static_cast<const CharacterHotkey*>(nullptr)));
  // Stats are passed by value and have no shared instance, so here the contents decide: a single
  // non-zero field makes them not empty.
  EXPECT_TRUE(Ext::IsEmpty(CharacterStats{}));
  CharacterStats stats;
  stats.testStats = 1;
  EXPECT_FALSE(Ext::IsEmpty(stats));
}

TEST_F(CharacterRecordsTest, HandViewsAndValidate) {
  EquipWeapons set;
  set.rightHand = CharacterItem::Create(*sword, 1, 1);
  set.leftHand = CharacterItem::Create(*shield, 1, 1);
  EXPECT_NE(Ext::GetRightHandWeaponItem(&set), nullptr);
  EXPECT_EQ(Ext::GetLeftHandWeaponItem(&set), nullptr) << "a shield is not a weapon";
  EXPECT_NE(Ext::GetLeftHandEquipmentItem(&set), nullptr);
  EXPECT_NE(Ext::GetLeftHandShieldItem(&set), nullptr);
  EXPECT_TRUE(Ext::NotEmptyRightHandSlot(&set));
  EXPECT_FALSE(Ext::NotEmptyRightHandSlot(nullptr));
  EXPECT_TRUE(Ext::IsEmptyLeftHandSlot(nullptr));
  EXPECT_EQ(Ext::GetLeftHandShieldItem(nullptr), nullptr);
  // The hand views check for a filled slot first. The item still names a shield, but with amount 0
  // the view is null.
  set.leftHand->amount = 0;
  EXPECT_EQ(Ext::GetLeftHandShieldItem(&set), nullptr) << "not a filled slot";

  const CharacterItem* right = set.rightHand.get();
  set.leftHand = nullptr;
  // Validate replaces only the missing hand with an empty slot. The right hand must keep the same
  // object, because others may hold a pointer to it.
  set.Validate();
  ASSERT_NE(set.leftHand, nullptr);
  EXPECT_EQ(set.rightHand.get(), right);
  EXPECT_TRUE(Ext::IsEmptyLeftHandSlot(&set));
}

TEST_F(CharacterRecordsTest, EmptyRecordsStayUntouched) {
  // Walk the rules that read empty records; none of them may leave a trace on the shared ones.
  PlayerCharacterData data;
  // Index 2 makes the next read create sets, which is where empty slots are produced and where the
  // shared record could slip in.
  data.SetEquipWeaponSet(2);
  data.EquipWeapons();
  bool left = true;
  CharacterDataExtension::GetAvailableWeapon(data, left);
  CharacterDataExtension::SanitizeReceived(data, 1);
  // Callable on the read-only record, so it is run here to show that looking up a definition
  // leaves the visible fields as they were.
  CharacterItem::Empty().MakeCache();
  EXPECT_FALSE(Ext::NotEmptySlot(&CharacterItem::Empty()));
  CharacterBuff::Empty().GetDuration();
  CharacterQuest::Empty().GetQuest();
  CharacterSummon::Empty().GetPrefab();

  // Each field must still have its initial value. The records are shared by the whole process, so
  // a single stray write would show up in every later reader.
  const CharacterItem& item = CharacterItem::Empty();
  EXPECT_TRUE(item.id.empty());
  EXPECT_EQ(item.dataId, 0);
  EXPECT_EQ(item.amount, 0);
  EXPECT_EQ(item.level, 0);
  EXPECT_TRUE(item.sockets.empty());
  EXPECT_EQ(item.GetItem(), nullptr);
  EXPECT_EQ(CharacterBuff::Empty().buffRemainsDuration, 0);
  EXPECT_EQ(CharacterBuff::Empty().dataId, 0);
  EXPECT_TRUE(CharacterQuest::Empty().killedMonsters.empty());
  EXPECT_EQ(CharacterSummon::Empty().objectId, 0u);
  EXPECT_TRUE(CharacterHotkey::Empty().hotkeyId.empty());
  EXPECT_EQ(CharacterAttribute::Empty().amount, 0);
  EXPECT_EQ(CharacterSkill::Empty().level, 0);
  EXPECT_EQ(CharacterSkillUsage::Empty().coolDownRemainsDuration, 0);
  for (const EquipWeaponsPtr& set : data.SelectableWeaponSets()) {
    // Slots filled by the calls above must be separate objects, since they are meant to be written
    // to.
    EXPECT_NE(set->rightHand.get(), &CharacterItem::Empty());
    EXPECT_NE(set->leftHand.get(), &CharacterItem::Empty());
  }
}

}  // namespace
