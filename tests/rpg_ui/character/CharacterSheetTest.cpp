// The character sheet: gauges stepping toward the real values with their warnings, the texts of
// a player and of another character, the experience gauge at the table's end, both weapon hands,
// following the owning character and letting go of a destroyed one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/character/EquipWeapons.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "rpg_ui/character/CharacterSheetFixture.h"
#include "screens/character/UICharacterClass.h"
#include "screens/character/UICharacterStats.h"

namespace CharacterViewsTesting {
namespace {

TEST_F(CharacterSheetTest, HpStepsOneUnitPerFrameWhileTheWarningsFollowTheRealValues) {
  data.currentHp = 300;
  data.currentMp = 150;
  sheet->ShowCharacter(&data);
  world.Step(kFrame);
  EXPECT_EQ(sheet->ShownHp(), 300);  // a shown 0 takes the real value at once
  EXPECT_EQ(hpText->Text(), "300/500");
  // A loss of 50 takes exactly 50 frames: frame 0 shows 299, frame 1 shows 298 and frame 49 shows
  // 250. The warning is checked on the way because a moving gauge alone must not raise it.
  data.currentHp = 250;
  std::vector<int32_t> shown;
  for (int frame = 0; frame < 50; ++frame) {
    world.Step(kFrame);
    shown.push_back(sheet->ShownHp());
    EXPECT_FALSE(hpWarning->ActiveSelf());
  }
  EXPECT_EQ(shown.front(), 299);
  EXPECT_EQ(shown[1], 298);
  EXPECT_EQ(shown.back(), 250);
  // One frame more, to see the gauge rest on the real value instead of stepping past it.
  world.Step(kFrame);
  EXPECT_EQ(sheet->ShownHp(), 250);

  struct Case {
    int32_t hp, mp;
    bool hpWarned, mpWarned;
  };
  // The first two pairs sit on either side of each limit: 4 health and 99 energy warn, 5 and 100
  // do not. The gauge still shows more than 240 here, so a warning at 4 can only come from the
  // record, not from the shown number.
  for (const Case& c : {Case{4, 99, true, true}, Case{5, 100, false, false}, Case{0, 0, true, true}}) {
    SCOPED_TRACE(c.hp);
    data.currentHp = c.hp;
    data.currentMp = c.mp;
    world.Step(kFrame);
    EXPECT_EQ(hpWarning->ActiveSelf(), c.hpWarned);
    EXPECT_EQ(mpWarning->ActiveSelf(), c.mpWarned);
  }
  // Stepped down to 0 after death, the gauge jumps to the respawned value.
  for (int frame = 0; frame < 300 && sheet->ShownHp() != 0; ++frame) world.Step(kFrame);
  // The three cases took one step each from 250, which leaves 247 to go, so the loop's cap of 300
  // frames is enough. The jump checked below is tied to a shown 0, hence the fatal check.
  ASSERT_EQ(sheet->ShownHp(), 0);
  data.currentHp = 400;
  world.Step(kFrame);
  EXPECT_EQ(sheet->ShownHp(), 400);
}

TEST_F(CharacterSheetTest, ExperienceGaugeAtAndBeyondTheEndOfTheTable) {
  std::vector<int32_t> table = {0, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  gameInstance->SetExpTree(&table);
  struct Case {
    int16_t level;
    int32_t exp;
    std::string gauge;
  };
  // The table is read at level minus one: level 2 takes entry 1, which is 20, and level 10 takes
  // entry 9, which is 100. At level 11 the 999 points are cut to the last entry, and at level 12
  // both numbers fall to 0.
  const Case cases[] = {
      {1, 0, "0/0"},                             // the first entry is 0: nothing to show at level 1
      {2, 7, "7/20"},                            // an ordinary level
      {10, 55, "55/100"}, {11, 999, "100/100"},  // past the table: full with its last entry
      {12, 999, "0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    data.level = c.level;
    data.exp = c.exp;
    sheet->ShowCharacter(&data);
    // Read with no world step in between, because ShowCharacter itself writes this text.
    EXPECT_EQ(expText->Text(), c.gauge);
    EXPECT_EQ(Text(sheet->uiTextLevel), "Level: " + std::to_string(c.level));
  }
}

TEST_F(CharacterSheetTest, PointsGoldWeightAndSlotsOfAPlayerAndOfAnotherCharacter) {
  data.gold = 1234567;
  data.statPoint = 3;
  data.skillPoint = 2;
  data.characterName = "Ann";
  sheet->ShowCharacter(&data);
  EXPECT_EQ(Text(sheet->uiTextGold), "1 234 567");
  EXPECT_EQ(Text(sheet->uiTextStatPoint), "Stat points: 3");
  EXPECT_EQ(Text(sheet->uiTextSkillPoint), "Skill points: 2");
  // The carried weight and the used slots against the class's limits, in the windows' number form.
  EXPECT_EQ(Text(sheet->uiTextWeightLimit), "Weight: 0.00/1 000.00");
  EXPECT_EQ(Text(sheet->uiTextSlotLimit), "Slots: 0/6");
  ore->weight = 2.5f;
  // One stack of three: the weight is 3 times 2.5, so 7.50, but only one slot is used.
  data.nonEquipItems.Add(CharacterItem::Create(*ore, 1, 3));
  // The list was changed directly, so the totals cached for the first drawing have to be marked
  // before the sheet reads them again.
  CharacterDataCacheManager::MarkToMakeCaches(&data);
  sheet->ShowCharacter(&data);
  EXPECT_EQ(Text(sheet->uiTextWeightLimit), "Weight: 7.50/1 000.00");
  EXPECT_EQ(Text(sheet->uiTextSlotLimit), "Slots: 1/6");

  // A plain character record (what a summoned monster is) has no points and no gold.
  CharacterData monster;
  // The warrior's id gives the record a class. What it lacks must read 0 and not keep the 3, 2 and
  // 1 234 567 drawn for the player before it.
  monster.dataId = warrior->DataId();
  monster.level = 1;
  sheet->ShowCharacter(&monster);
  EXPECT_EQ(Text(sheet->uiTextGold), "0");
  EXPECT_EQ(Text(sheet->uiTextStatPoint), "Stat points: 0");
  EXPECT_EQ(Text(sheet->uiTextSkillPoint), "Skill points: 0");

  // Null is a valid argument: the sheet redraws with level 1 and the unknown title instead of
  // keeping the last character.
  sheet->ShowCharacter(nullptr);
  EXPECT_EQ(Text(sheet->uiTextLevel), "Level: 1");
  EXPECT_EQ(Text(sheet->uiTextName), TranslationManager::unknownTitle);
}

TEST_F(CharacterSheetTest, EachHandShowsTheBonusesPlusItsOwnWeaponOnly) {
  gameInstance->defaultWeaponItem = sword.get();
  sword->damageAmount.damageElement = fire.get();
  sword->damageAmount.amount = {{10, 20}, {0, 0}};
  bow->damageAmount.damageElement = ice.get();
  bow->damageAmount.amount = {{3, 4}, {0, 0}};
  // A helmet that adds fire damage: the bonus every hand carries.
  DamageIncremental bonus;
  bonus.damageElement = fire.get();
  bonus.amount.baseAmount = {1, 1};
  helmet->increaseDamages = {bonus};
  // Worn once before the loop, so the same bonus is present in each case, the bare-handed one
  // included.
  data.equipItems.Add(CharacterItem::Create(*helmet, 1, 1));

  struct Case {
    const char* name;
    bool right, left;
    std::string weaponText, rightSum, leftSum;
  };
  // The helmet's 1~1 turns the sword's 10~20 into 11~21 and the bow's 3~4 into 4~5. The bow is ice
  // and the bonus fire, so a hand's sum runs across elements. With both hands empty the default
  // sword keeps its plain 10~20.
  const Case cases[] = {
      {"both hands", true, true, "Damage: 11~21\nDamage: 4~5", "Damage: 11~21", "Damage: 4~5"},
      {"right hand", true, false, "Damage: 11~21", "Damage: 11~21", ""},
      {"left hand", false, true, "Damage: 4~5", "", "Damage: 4~5"},
      {"bare handed: the default weapon without bonuses", false, false, "Damage: 10~20", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = std::make_shared<EquipWeapons>();
    if (c.right) set->rightHand = CharacterItem::Create(*sword, 1, 1);
    if (c.left) set->leftHand = CharacterItem::Create(*bow, 1, 1);
    // The whole list is replaced for each case, so index 0 is the set just built and no weapon is
    // left over from the case before.
    data.selectableEquipWeapons.Clear();
    data.selectableEquipWeapons.Add(set);
    data.equipWeaponSet = 0;
    CharacterDataCacheManager::MarkToMakeCaches(&data);
    sheet->ShowCharacter(&data);
    EXPECT_EQ(Text(sheet->uiTextWeaponDamages), c.weaponText);
    EXPECT_EQ(sheet->uiRightHandDamages->IsVisible(), c.right);
    EXPECT_EQ(sheet->uiLeftHandDamages->IsVisible(), c.left);
    // The sum is compared only for a hand that holds a weapon; for an empty one, being hidden is
    // all that is required.
    if (c.right) {
      EXPECT_EQ(Text(sheet->uiRightHandDamages->uiTextSumDamage), c.rightSum);
    }
    if (c.left) {
      EXPECT_EQ(Text(sheet->uiLeftHandDamages->uiTextSumDamage), c.leftSum);
    }
    // The helmet's bonus alone, whatever the hands hold: weapon damage does not enter this view.
    EXPECT_EQ(Text(sheet->uiCharacterElementalDamages->uiTextSumDamage), "Damage: 1~1");
  }
}

TEST_F(CharacterSheetTest, StatsViewWritesEveryLineAndHidesTheJoinedTextWhenAllAreZero) {
  auto* stats = Child("Stats")->AddComponent<UICharacterStats>();
  stats->uiTextStats = Label("All");
  stats->uiTextHp = Label("Hp");
  stats->uiTextArmor = Label("Armor");
  // Put there before any data arrives; it has to survive both SetData calls below.
  stats->uiTextArmor->SetText("scene armor");
  stats->SetData(CharacterStats{});
  EXPECT_FALSE(stats->uiTextStats->GetGameObject().ActiveSelf());
  EXPECT_EQ(stats->uiTextStats->Text(), "");
  EXPECT_EQ(stats->uiTextHp->Text(), "Health: 0");
  CharacterStats some;
  some.hp = 1500;
  some.mp = 5;
  stats->SetData(some);
  EXPECT_TRUE(stats->uiTextStats->GetGameObject().ActiveSelf());
  // The joined text leaves out stats that are 0, so two lines remain, while the single health
  // label above did write its 0.
  EXPECT_EQ(stats->uiTextStats->Text(), "Health: 1 500\nEnergy: 5");
  EXPECT_EQ(stats->uiTextArmor->Text(), "scene armor");
}

TEST_F(CharacterSheetTest, ClassViewShowsTheClassAtLevelOneAndTheUnknownTitleWithout) {
  warrior->entityName = "Warrior";
  warrior->entityDescription = "Hits hard";
  auto* view = Child("Class")->AddComponent<UICharacterClass>();
  view->uiTextTitle = Label("Title");
  view->uiTextDescription = Label("Description");
  view->uiStats = Child("Stats")->AddComponent<UICharacterStats>();
  view->uiStats->uiTextHp = Label("Hp");
  view->ShowClass(warrior.get());
  EXPECT_EQ(view->uiTextTitle->Text(), "Warrior");
  EXPECT_EQ(view->uiTextDescription->Text(), "Hits hard");
  EXPECT_EQ(view->uiStats->uiTextHp->Text(), "Health: 500");
  view->ShowClass(nullptr);
  EXPECT_EQ(view->uiTextTitle->Text(), TranslationManager::unknownTitle);
  EXPECT_EQ(view->uiStats->uiTextHp->Text(), "Health: 0");
}

TEST_F(CharacterSheetTest, FollowsTheOwningCharacterUntilToldNotTo) {
  auto* me = Child("Me")->AddComponent<PlayerCharacterEntity>();
  me->SetDataId(warrior->DataId());
  me->SetLevel(1);
  me->SetCharacterName("Me");
  me->SetTitle("Me");
  controller.entity = me;
  controller.record = me;
  // BuildSheet activated the sheet while the controller had no record, so it is switched off and
  // on again to pick up the player assigned just above.
  sheet->GetGameObject().SetActive(false);
  sheet->GetGameObject().SetActive(true);  // activation shows the owning character and subscribes
  EXPECT_EQ(sheet->Data(), static_cast<const ICharacterData*>(me));
  EXPECT_EQ(Text(sheet->uiTextName), "Me");
  me->SetTitle("Renamed");
  // Raised by hand and read without a world step: the handler redraws at once. An attribute event
  // brings in the new title too, so more than the attribute entries is redrawn.
  me->onAttributesOperation.Invoke(Engine::SyncListOp::Add, 0);
  EXPECT_EQ(Text(sheet->uiTextName), "Renamed");
  EXPECT_EQ(Text(strengthEntry->uiTextAmount), "0");  // a fresh record for an attribute not held

  // From here the owner's events must no longer reach the sheet, yet what it already shows stays.
  sheet->SetNotForOwningCharacter(true);
  me->SetTitle("Ignored");
  me->onBuffsOperation.Invoke(Engine::SyncListOp::Add, 0);
  EXPECT_EQ(Text(sheet->uiTextName), "Renamed");
}

TEST_F(CharacterSheetTest, ADestroyedCharacterHidesTheSheetAtItsNextRedraw) {
  auto* other = Child("Other")->AddComponent<PlayerCharacterEntity>();
  other->SetDataId(warrior->DataId());
  other->SetLevel(1);
  other->SetCurrentHp(100);
  sheet->ShowCharacter(other);
  world.Step(kFrame);
  EXPECT_EQ(sheet->ShownHp(), 100);
  Engine::Destroy(&other->GetGameObject());
  // The sheet is not told of the destruction; it has to notice during these frames, hide itself
  // and give up its reference.
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_FALSE(sheet->IsVisible());
  EXPECT_EQ(sheet->Character(), nullptr);
}

}  // namespace
}  // namespace CharacterViewsTesting
