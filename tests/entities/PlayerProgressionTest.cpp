/*
 * Checks how a player's stat points, hotkeys and respawn request behave across a host and the
 * owning side. Requests go in through OnHost on `a` or through OnOwner on `aOwner`, and results
 * are mostly read back from `a` and the recorded notices. Notices pile up within a test, so
 * ClearRecords must run before a step that expects none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "entities/PlayerTradeKit.h"
#include "support/NamedRecord.h"

namespace {

using PlayerTest::TwoPlayerWorlds;
using Strings = std::vector<std::string>;

class PlayerProgressionTest : public ::testing::Test, public TwoPlayerWorlds {
 protected:
  std::unique_ptr<Attribute> strength = TestSupport::Named<Attribute>("Strength");
  std::unique_ptr<Skill> dash = TestSupport::Named<Skill>("Dash");

  void SetUp() override {
    ASSERT_TRUE(Start());
    strength->maxAmount = 1;
    OnHost([&] { Varkendel::GameInstance::AddAttributes(std::vector<Attribute*>{strength.get()}); });
  }
  int16_t Strength() const { return a->Attributes().Count() ? a->Attributes().At(0)->amount : 0; }
  // Flattens each entry to id=type:target, with the type as its number: a skill on key 3 reads
  // "3=1:Dash", an item on key 4 "4=2:Potion".
  Strings Hotkeys() const {
    Strings out;
    for (size_t i = 0; i < a->Hotkeys().Count(); ++i) {
      const CharacterHotkeyPtr& h = a->Hotkeys().At(i);
      out.push_back(h->hotkeyId + "=" + std::to_string(static_cast<int>(h->type)) + ":" + h->relateId);
    }
    return out;
  }
};

TEST_F(PlayerProgressionTest, PointsAreSpentOneAtATimeAndTheRuleSaysWhyNot) {
  OnHost([&] {
    a->SetStatPoint(0);
    a->ServerAddAttribute(strength->DataId());  // no point left
    // The first of these two points raises strength from 0 to its maximum of 1. The second request
    // is refused and costs nothing, so one point is left.
    a->SetStatPoint(2);
    a->ServerAddAttribute(strength->DataId());
    a->ServerAddAttribute(strength->DataId());  // at its maximum
    a->ServerAddAttribute(12345);               // not registered: no notice
    a->ServerAddSkill(12345);
  });
  EXPECT_EQ(Strength(), 1);
  EXPECT_EQ(a->StatPoint(), 1);
  EXPECT_EQ(Notices(), (Strings{"A " + Code(GameMessage::Type::NotEnoughStatPoint),
                                "A " + Code(GameMessage::Type::AttributeReachedMaxAmount)}));
  // A dead player spends nothing, and hears nothing.
  ClearRecords();
  OnHost([&] {
    a->SetCurrentHp(0);
    a->ServerAddSkill(dash->DataId());
    a->ServerAddAttribute(strength->DataId());
  });
  EXPECT_EQ(a->StatPoint(), 1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PlayerProgressionTest, AHotkeyIdKeepsItsPlaceAndTheListAndIdsStaySmall) {
  OnOwner([&] {
    aOwner->CallServerAssignHotkey("1", HotkeyType::Skill, "Dash");
    aOwner->CallServerAssignHotkey("2", HotkeyType::Item, "Potion");
    aOwner->CallServerAssignHotkey("1", HotkeyType::Item, "Ore");
    // Unassigning blanks the entry but keeps it, hence "2=0:" still standing between 1 and 3.
    aOwner->UnAssignHotkey("2");
    aOwner->AssignSkillHotkey("3", *dash);
    aOwner->AssignItemHotkey("4", *CharacterItem::Create(*items.potion, 1, 1));
  });
  EXPECT_EQ(Hotkeys(), (Strings{"1=2:Ore", "2=0:", "3=1:Dash", "4=2:Potion"}));
  // An equipment piece is named by its own id.
  const CharacterItemPtr helmet = CharacterItem::Create(*items.helmet, 1, 1);
  OnOwner([&] { aOwner->AssignItemHotkey("5", *helmet); });
  EXPECT_EQ(Hotkeys().back(), "5=2:" + helmet->id);

  const std::string longest(Varkendel::BasePlayerCharacterEntity::MAX_HOTKEY_ID_LENGTH, 'k');
  OnHost([&] {
    // An id one character too long is dropped whole, not cut short, so only the second call adds
    // an entry, the sixth.
    a->ServerAssignHotkey(longest + "k", HotkeyType::Skill, "Dash");
    a->ServerAssignHotkey(longest, HotkeyType::Skill, "Dash");
  });
  EXPECT_EQ(Hotkeys().size(), 6u);
  EXPECT_EQ(Hotkeys().back(), longest + "=1:Dash");
  OnHost([&] {
    // Six entries exist already, so these new ids overrun the limit whatever its value. The
    // surplus is dropped, yet id 1 still changes from Ore to Dash in first place.
    for (size_t i = 0; i < Varkendel::BasePlayerCharacterEntity::MAX_HOTKEYS + 5; ++i)
      a->ServerAssignHotkey("slot" + std::to_string(i), HotkeyType::Skill, "Dash");
    a->ServerAssignHotkey("1", HotkeyType::Skill, "Dash");  // a known id is still replaced
  });
  EXPECT_EQ(a->Hotkeys().Count(), Varkendel::BasePlayerCharacterEntity::MAX_HOTKEYS);
  EXPECT_EQ(Hotkeys().front(), "1=1:Dash");
}

TEST_F(PlayerProgressionTest, OnlyADeadPlayerAsksToRespawn) {
  OnOwner([&] { EXPECT_FALSE(aOwner->CallServerRespawn()); });
  OnHost([&] { a->SetCurrentHp(0); });
  Settle();
  // The host's zero health takes some steps to reach the owner; asking before that could still
  // find a living player there.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return aOwner->CurrentHp() == 0; }));
  OnOwner([&] { EXPECT_TRUE(aOwner->CallServerRespawn()); });
}

}  // namespace
