/*
 * Tries the rules that raise and reset attributes and skills on the base fixture's `data`. Each
 * raise returns whether it was applied and reports a message code through a reference; the code is
 * Type::None on success but also on some refusals, so the two are checked separately. The last
 * argument picks the payment: -1 stands for the character's points, 0 for the item in the first
 * inventory slot.
 */
#include <string>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/rules/PlayerCharacterProgression.h"
#include "records/character/rules/RulesTestFixture.h"

namespace RulesTesting {
namespace {

using Progression = PlayerCharacterProgression;
using Type = GameMessage::Type;

class ProgressionTest : public CharacterRulesTest {
 protected:
  // A missing record counts as 0, since an attribute without points may have no entry in the list
  // at all.
  int16_t StrengthAmount() {
    for (const CharacterAttributePtr& a : data.attributes)
      if (a->dataId == strength->DataId()) return a->amount;
    return 0;
  }
};

struct AddCase {
  std::string name;
  // Zero means that no record is added, not that a record with amount 0 is.
  int16_t held;
  int16_t adding;
  int16_t statPoint;
  bool ok;
  Type code;
};

TEST_F(ProgressionTest, AddAttributeWithPoints) {
  const AddCase cases[] = {
      {"at the maximum", 10, 1, 5, false, Type::AttributeReachedMaxAmount},
      {"one below, adding one", 9, 1, 5, true, Type::None},
      {"one below, adding two", 9, 2, 5, false, Type::AttributeReachedMaxAmount},
      {"no points left", 0, 1, 0, false, Type::NotEnoughStatPoint},
      {"maximum is reported before points", 10, 1, 0, false, Type::AttributeReachedMaxAmount},
      {"first point makes the record", 0, 1, 1, true, Type::None},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.name);
    data.SetAttributes({});
    if (c.held > 0) data.attributes.Add(CharacterAttribute::Create(*strength, c.held));
    data.statPoint = c.statPoint;
    // Starts at a code no case expects, so the check fails if the rule leaves the code unwritten,
    // even where None is expected.
    Type code = Type::InvalidItemData;
    EXPECT_EQ(Progression::AddAttribute(data, code, strength->DataId(), c.adding, -1), c.ok);
    EXPECT_EQ(code, c.code);
    // A refusal changes nothing: 9 plus 2 would be 11, so the amount stays 9 and is not filled up
    // to 10.
    EXPECT_EQ(StrengthAmount(), c.ok ? c.held + c.adding : c.held);
    EXPECT_EQ(data.statPoint, c.statPoint);  // the rule spends no points
  }
  Type code = Type::InvalidItemData;
  EXPECT_FALSE(Progression::AddAttribute(data, code, 777, 1, -1));
  EXPECT_EQ(code, Type::None);
}

TEST_F(ProgressionTest, AddAttributeThroughAnItemNeedsNoPointsAndConsumesIt) {
  data.statPoint = 0;
  Carry(*ore, 2);
  Type code = Type::None;
  EXPECT_TRUE(Progression::AddAttribute(data, code, strength->DataId(), 1, 0));
  EXPECT_EQ(StrengthAmount(), 1);
  EXPECT_EQ(data.nonEquipItems.At(0)->amount, 1);

  // With the slot emptied there is nothing to use up, so the same call is now refused.
  data.nonEquipItems.Set(0, CharacterItem::CreateEmptySlot());
  EXPECT_FALSE(Progression::AddAttribute(data, code, strength->DataId(), 1, 0));
  EXPECT_EQ(code, Type::None);
  EXPECT_EQ(StrengthAmount(), 1);
}

TEST_F(ProgressionTest, ResetAttributesRefundsEveryPoint) {
  data.SetAttributes({CharacterAttribute::Create(*strength, 5), CharacterAttribute::Create(*agility, 3),
                      CharacterAttribute::Create(*agility, 2)});
  // 1 held plus 5, 3 and 2 makes 11; both agility entries are refunded.
  data.statPoint = 1;
  EXPECT_TRUE(Progression::ResetAttributes(data, -1));
  EXPECT_EQ(data.statPoint, 11);
  EXPECT_EQ(data.attributes.Count(), 0u);

  // A refund beyond 16 bits stops at the maximum instead of turning negative.
  data.SetAttributes({CharacterAttribute::Create(*agility, 30000)});
  // 30000 + 30000 = 60000, past the 16-bit maximum of 32767.
  data.statPoint = 30000;
  EXPECT_TRUE(Progression::ResetAttributes(data, -1));
  EXPECT_EQ(data.statPoint, 32767);
}

TEST_F(ProgressionTest, AddAndResetSkills) {
  // Only skills the class teaches can be raised; at level 0 the class grants nothing itself.
  auto teacher = Named<PlayerCharacter>("SkillTeacher");
  teacher->skillLevels = {{toughness.get(), 0}, {slash.get(), 0}};
  Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{teacher.get()});
  data.dataId = teacher->DataId();
  data.skillPoint = 1;
  Type code = Type::None;
  EXPECT_TRUE(Progression::AddSkill(data, code, toughness->DataId(), 1, -1));
  data.skillPoint = 0;
  EXPECT_FALSE(Progression::AddSkill(data, code, toughness->DataId(), 1, -1));
  EXPECT_EQ(code, Type::NotEnoughSkillPoint);
  // Level 5 is toughness's maximum, and the three points set next make sure the refusal is not for
  // want of points.
  data.SetSkills({CharacterSkill::Create(*toughness, 5)});
  data.skillPoint = 3;
  EXPECT_FALSE(Progression::AddSkill(data, code, toughness->DataId(), 1, -1));
  EXPECT_EQ(code, Type::SkillReachedMaxLevel);

  data.skills.Add(CharacterSkill::Create(*slash, 2));
  EXPECT_TRUE(Progression::ResetSkills(data, -1));
  // 3 held, plus 5 for toughness and 2 for slash.
  EXPECT_EQ(data.skillPoint, 10);
  EXPECT_EQ(data.skills.Count(), 0u);
}

}  // namespace
}  // namespace RulesTesting
