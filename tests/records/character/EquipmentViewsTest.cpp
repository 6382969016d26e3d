#include <gtest/gtest.h>

#include "data/items/IWeaponItem.h"
#include "records/character/CharacterDataExtension.h"
#include "records/character/CharacterTestFixture.h"
#include "records/character/PlayerCharacterData.h"
#include "records/character/PlayerCharacterDataExtension.h"

namespace {

using CharacterTesting::CharacterRecordsTest;
using Ext = CharacterDataExtension;

class EquipmentViewsTest : public CharacterRecordsTest {
 protected:
  PlayerCharacterData data;
  void Hold(BaseItem* right, BaseItem* left) {
    EquipWeaponsPtr set = data.EquipWeapons();
    set->rightHand = right ? CharacterItem::Create(*right, 1, 1) : std::make_shared<CharacterItem>();
    set->leftHand = left ? CharacterItem::Create(*left, 1, 1) : std::make_shared<CharacterItem>();
  }
};

TEST_F(EquipmentViewsTest, WeaponChoiceByHand) {
  struct Case {
    const char* what;
    BaseItem* right;
    BaseItem* left;
    bool askLeft;
    BaseItem* expected;
    bool usedLeft;
  };
  const Case cases[] = {
      {"shield left, sword right, ask left", sword.get(), shield.get(), true, sword.get(), false},
      {"shield left, sword right, ask right", sword.get(), shield.get(), false, sword.get(), false},
      {"two weapons, ask left", sword.get(), dagger.get(), true, dagger.get(), true},
      {"two weapons, ask right", sword.get(), dagger.get(), false, sword.get(), false},
      {"left only, ask right", nullptr, dagger.get(), false, dagger.get(), true},
      {"right only, ask left", sword.get(), nullptr, true, sword.get(), false},
  };
  for (const Case& c : cases) {
    Hold(c.right, c.left);
    bool isLeftHand = c.askLeft;
    const CharacterItemPtr weapon = Ext::GetAvailableWeapon(data, isLeftHand);
    EXPECT_EQ(weapon->GetItem(), c.expected) << c.what;
    EXPECT_EQ(isLeftHand, c.usedLeft) << c.what;
    EXPECT_EQ(weapon, c.usedLeft ? data.EquipWeapons()->leftHand : data.EquipWeapons()->rightHand) << c.what;
  }
}

TEST_F(EquipmentViewsTest, EmptyHandsFightWithAFreshDefaultWeapon) {
  for (BaseItem* left : {static_cast<BaseItem*>(nullptr), static_cast<BaseItem*>(shield.get())}) {
    Hold(nullptr, left);
    bool isLeftHand = true;
    const CharacterItemPtr first = Ext::GetAvailableWeapon(data, isLeftHand);
    EXPECT_FALSE(isLeftHand);
    isLeftHand = true;
    const CharacterItemPtr second = Ext::GetAvailableWeapon(data, isLeftHand);
    EXPECT_EQ(first->dataId, gameInstance->defaultWeaponItem->DataId());
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->amount, 1);
    EXPECT_NE(first, second);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(data.NonEquipItems().Count(), 0u);
    EXPECT_EQ(data.EquipItems().Count(), 0u);
  }
}

TEST_F(EquipmentViewsTest, DamageAndDeliveryOfTheChosenWeapon) {
  Hold(sword.get(), shield.get());
  data.EquipWeapons()->rightHand->level = 3;
  bool isLeftHand = true;
  const auto [element, range] = Ext::GetWeaponDamage(data, isLeftHand);
  EXPECT_FALSE(isLeftHand);
  EXPECT_FLOAT_EQ(range.min, 12);
  EXPECT_FLOAT_EQ(range.max, 22);
  EXPECT_NE(element, nullptr) << "the default damage element";
  isLeftHand = true;
  EXPECT_FLOAT_EQ(Ext::GetWeaponDamageInfo(data, isLeftHand).missileDistance, 7);

  data.EquipWeapons()->rightHand->durability = 40;  // worn: three quarters
  const auto worn = data.EquipWeapons()->rightHand->GetDamageAmount(data);
  EXPECT_FLOAT_EQ(worn.second.min, 9);
  CharacterItem drink;
  drink.dataId = potion->DataId();
  const auto none = drink.GetDamageAmount(data);
  EXPECT_EQ(none.first, nullptr);
  EXPECT_FLOAT_EQ(none.second.max, 0);
}

// A monster entity that carries its character state, as the live entities do.
class LiveMonster : public Varkendel::BaseMonsterCharacterEntity, public CharacterData {};

TEST_F(EquipmentViewsTest, MonstersFightWithTheirClass) {
  auto* monster = Engine::GameObject::Create(world, "Rat")->AddComponent<LiveMonster>();
  monster->SetDataId(ratClass->DataId());
  monster->SetLevel(1);
  EquipWeaponsPtr set = monster->EquipWeapons();
  set->rightHand = CharacterItem::Create(*sword, 1, 1);
  bool isLeftHand = true;
  const auto damage = Ext::GetWeaponDamage(*monster, isLeftHand);
  EXPECT_FALSE(isLeftHand);
  EXPECT_FLOAT_EQ(damage.second.min, 2);
  EXPECT_FLOAT_EQ(damage.second.max, 3);
  isLeftHand = true;
  EXPECT_FLOAT_EQ(Ext::GetWeaponDamageInfo(*monster, isLeftHand).missileDistance, 1.5f);
  EXPECT_FALSE(isLeftHand);
}

TEST_F(EquipmentViewsTest, ArmorByEquipPosition) {
  auto first = CharacterItem::Create(*helmet, 1, 1);
  auto second = CharacterItem::Create(*cap, 1, 1);
  second->equipSlotIndex = 1;
  auto blade = CharacterItem::Create(*sword, 1, 1);
  blade->equipSlotIndex = 1;
  auto guard = CharacterItem::Create(*shield, 1, 1);
  data.SetEquipItems({blade, guard, first, second});
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "HEAD", 0), 2);
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "HEAD", 1), 3);
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "HEAD", 2), -1);
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "head", 0), -1) << "ordinal comparison";
  EXPECT_EQ(Ext::IndexOfEquipItemByEquipPosition(data, "", 0), -1);
}

TEST_F(EquipmentViewsTest, LookUps) {
  data.SetAttributes(
      {CharacterAttribute::Create(1, 1), CharacterAttribute::Create(2, 1), CharacterAttribute::Create(2, 5)});
  data.SetSkills({CharacterSkill::Create(3, 1)});
  data.SetSkillUsages({CharacterSkillUsage::Create(SkillUsageType::GuildSkill, 4),
                       CharacterSkillUsage::Create(SkillUsageType::Skill, 4)});
  data.SetBuffs({CharacterBuff::Create(BuffType::SkillBuff, 5, 1), CharacterBuff::Create(BuffType::PotionBuff, 5, 1)});
  auto pet = CharacterSummon::Create(SummonType::Pet, 6);
  pet->objectId = 90;
  auto skillSummon = CharacterSummon::Create(SummonType::Skill, 6);
  skillSummon->objectId = 91;
  data.SetSummons({pet, skillSummon});
  auto hotkey = std::make_shared<CharacterHotkey>();
  auto named = std::make_shared<CharacterHotkey>();
  named->hotkeyId = "slot2";
  data.SetHotkeys({hotkey, named});
  auto quest = std::make_shared<CharacterQuest>();
  quest->dataId = 8;
  data.SetQuests({std::make_shared<CharacterQuest>(), quest});

  using P = PlayerCharacterDataExtension;
  struct Case {
    const char* what;
    int32_t got;
    int32_t expected;
  };
  const Case cases[] = {
      {"attribute first match", Ext::IndexOfAttribute(data, 2), 1},
      {"attribute missing", Ext::IndexOfAttribute(data, 9), -1},
      {"skill", Ext::IndexOfSkill(data, 3), 0},
      {"usage by type", Ext::IndexOfSkillUsage(data, 4, SkillUsageType::Skill), 1},
      {"guild usage", Ext::IndexOfSkillUsage(data, 4, SkillUsageType::GuildSkill), 0},
      {"potion buff", Ext::IndexOfBuff(data, 5, BuffType::PotionBuff), 1},
      {"skill buff", Ext::IndexOfBuff(data, 5, BuffType::SkillBuff), 0},
      {"debuff missing", Ext::IndexOfBuff(data, 5, BuffType::SkillDebuff), -1},
      {"summon by object", Ext::IndexOfSummon(data, uint32_t{91}), 1},
      {"summon by type", Ext::IndexOfSummon(data, SummonType::Pet), 0},
      {"summon by data and type", Ext::IndexOfSummon(data, 6, SummonType::Skill), 1},
      {"summon none", Ext::IndexOfSummon(data, SummonType::None), -1},
      {"hotkey", P::IndexOfHotkey(data, "slot2"), 1},
      {"hotkey empty id", P::IndexOfHotkey(data, ""), -1},
      {"quest", P::IndexOfQuest(data, 8), 1},
      {"quest missing", P::IndexOfQuest(data, 80), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(EquipmentViewsTest, NextLevelExp) {
  struct Case {
    int16_t level;
    int32_t exp;
  };
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 10}, Case{3, 30}, Case{4, 0}}) {
    data.SetLevel(c.level);
    EXPECT_EQ(Ext::GetNextLevelExp(data), c.exp) << c.level;
  }
}

}  // namespace
