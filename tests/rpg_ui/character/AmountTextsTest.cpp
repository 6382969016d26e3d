// The amount texts: joined lines of the non-zero amounts, the per-key texts with their zero
// lines and reset rules, bonus signs, requirement forms and the single-amount views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/UIArmorAmounts.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UIDamageElementAmounts.h"
#include "screens/character/UIDamageElementInflictions.h"
#include "screens/character/UIResistanceAmounts.h"
#include "screens/character/UISingleAmounts.h"
#include "screens/character/UISkillLevels.h"

namespace CharacterViewsTesting {
namespace {

// Adds a way to read a joined text together with its visibility, so that a single string
// comparison covers both.
class AmountTextsTest : public CharacterViewsTest {
 protected:
  // The joined text, or "(hidden)" while its object is inactive.
  static std::string Joined(TextWrapper* text) {
    // An inactive object yields the marker whatever its text holds, so a test does not depend on
    // old text left in a hidden label.
    return text->GetGameObject().ActiveSelf() ? text->Text() : std::string("(hidden)");
  }
};

TEST_F(AmountTextsTest, AttributeAmountsWriteJoinedAndCachedLinesByDisplayType) {
  struct Case {
    const char* name;
    AttributeDictionary data;
    bool isBonus;
    UIAttributeAmounts::DisplayType type;
    std::string joined, strengthText, agilityText, vitalityText;
  };
  using D = UIAttributeAmounts::DisplayType;
  // The dictionaries are keyed by the address of the definition, so the data and the text list
  // must use the same objects. These plain pointers do not own them; the fixture does.
  Attribute* s = strength.get();
  Attribute* a = agility.get();
  // The joined text leaves out zero amounts, while a per-key text is written even when its key is
  // not in the data: with only Strength given, Vitality still reads 0. Rate multiplies by 100 and
  // keeps two decimals, so 0.125 becomes 12.50%. A bonus puts a plus before zero and positive
  // amounts, and a negative one keeps just its minus.
  const Case cases[] = {
      {"simple", {{s, 5}, {a, 0}}, false, D::Simple, "Strength: 5", "Strength: 5", "Agility: 0", "Vitality: 0"},
      {"simple bonus",
       {{s, 1500}},
       true,
       D::Simple,
       "Strength: +1 500",
       "Strength: +1 500",
       "Agility: +0",
       "Vitality: +0"},
      {"simple bonus negative",
       {{s, -2}},
       true,
       D::Simple,
       "Strength: -2",
       "Strength: -2",
       "Agility: +0",
       "Vitality: +0"},
      {"rate",
       {{s, 0.125f}, {a, 0.5f}},
       false,
       D::Rate,
       "Strength: 12.50%\nAgility: 50.00%",
       "Strength: 12.50%",
       "Agility: 50.00%",
       "Vitality: 0.00%"},
      {"rate bonus",
       {{a, 0.5f}},
       true,
       D::Rate,
       "Agility: +50.00%",
       "Strength: +0.00%",
       "Agility: +50.00%",
       "Vitality: +0.00%"},
      {"empty", {}, false, D::Simple, "(hidden)", "Strength: 0", "Agility: 0", "Vitality: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh view per case: the cache is built once per object.
    auto* view = Child("Attributes")->AddComponent<UIAttributeAmounts>();
    view->uiTextAllAmounts = Label("All");
    TextWrapper* strengthText = Label("Strength");
    TextWrapper* agilityText = Label("Agility");
    TextWrapper* vitalityText = Label("Vitality");
    // The last entry has no attribute. The view must get past it without disturbing the other
    // three texts.
    view->textAmounts = {{s, strengthText}, {a, agilityText}, {vitality.get(), vitalityText}, {nullptr, Label("No")}};
    view->isBonus = c.isBonus;
    view->displayType = c.type;
    // The texts are checked without stepping the world, so SetData has to redraw before it
    // returns.
    view->SetData(c.data);
    EXPECT_EQ(Joined(view->uiTextAllAmounts.Get()), c.joined);
    EXPECT_EQ(strengthText->Text(), c.strengthText);
    EXPECT_EQ(agilityText->Text(), c.agilityText);
    EXPECT_EQ(vitalityText->Text(), c.vitalityText);
  }
}

TEST_F(AmountTextsTest, RequirementsCompareWithTheOwningCharacterWhateverTheBonusFlag) {
  struct Case {
    const char* name;
    int16_t owned;  // -1: no owning character
    float required;
    bool isBonus;
    std::string line;
  };
  // The line reads owned/required and turns red only when owned is the smaller: 9/10 is red, 10/10
  // is not. With no owning character the owned amount counts as 0, so 0/10 is red but 0/0 is met.
  // The bonus flag set in the second case must add no plus.
  const Case cases[] = {
      {"met", 10, 10, false, "Strength: 10/10"},
      {"one short", 9, 10, true, "Strength: <color=red>9/10</color>"},
      {"no owning character", -1, 10, false, "Strength: <color=red>0/10</color>"},
      {"no owning character, nothing required", -1, 0, false, "Strength: 0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the record and the controller, so both are reset here. Otherwise the cases
    // without an owning character would still see the amount set by the case before them.
    data.attributes.Clear();
    controller.record = nullptr;
    if (c.owned >= 0) OwningHolds(*strength, c.owned);
    auto* view = Child("Requirement")->AddComponent<UIAttributeAmounts>();
    view->uiTextAllAmounts = Label("All");
    view->displayType = UIAttributeAmounts::DisplayType::Requirement;
    view->isBonus = c.isBonus;
    view->SetData({{strength.get(), c.required}});
    // A zero requirement is no line of the joined text.
    EXPECT_EQ(Joined(view->uiTextAllAmounts.Get()), c.required == 0 ? "(hidden)" : c.line);
    // A second view with only a per-key text, because this is where a requirement of zero does
    // show, as 0/0. It also runs the view without any joined text set.
    TextWrapper* cached = Label("Cached");
    auto* cachedView = Child("Cached")->AddComponent<UIAttributeAmounts>();
    cachedView->textAmounts = {{strength.get(), cached}};
    cachedView->displayType = UIAttributeAmounts::DisplayType::Requirement;
    cachedView->SetData({{strength.get(), c.required}});
    EXPECT_EQ(cached->Text(), c.line);
  }
}

TEST_F(AmountTextsTest, ElementTablesFormatTheirAmountsAndSkipEmptyKeys) {
  auto* resistances = Child("Resistances")->AddComponent<UIResistanceAmounts>();
  resistances->uiTextAllAmounts = Label("All");
  TextWrapper* physicalResistance = Label("PhysicalResistance");
  // The null key stands for the default element, here physical, so the 0.3 given for physical
  // lands in this text as 30.00%.
  resistances->textAmounts = {{nullptr, physicalResistance}};  // no element: the default one
  resistances->SetData({{fire.get(), 0.125f}, {physical.get(), 0.3f}});
  EXPECT_EQ(physicalResistance->Text(), "Physical: 30.00%");
  const std::string joined = resistances->uiTextAllAmounts->Text();
  // Each line is searched for separately, so the test does not rely on the order in which the
  // dictionary yields the two elements.
  EXPECT_NE(joined.find("Fire: 12.50%"), std::string::npos);
  EXPECT_NE(joined.find("Physical: 30.00%"), std::string::npos);
  resistances->isBonus = true;
  // In the data a null key is skipped and not taken as the default element: the 4.0 appears in
  // neither text. As this data has no physical entry, that text goes back from 30.00% to a zero
  // line.
  resistances->SetData({{fire.get(), 0.125f}, {nullptr, 4.0f}});
  EXPECT_EQ(resistances->uiTextAllAmounts->Text(), "Fire: +12.50%");
  EXPECT_EQ(physicalResistance->Text(), "Physical: +0.00%");

  auto* armors = Child("Armors")->AddComponent<UIArmorAmounts>();
  armors->uiTextAllAmounts = Label("All");
  // Armor is not multiplied by 100: 1234.4 is rounded to 1234, grouped and given a percent sign.
  // The zero for fire adds no line.
  armors->SetData({{ice.get(), 1234.4f}, {fire.get(), 0}});
  EXPECT_EQ(armors->uiTextAllAmounts->Text(), "Ice: 1 234%");
  armors->isBonus = true;
  armors->SetData({{ice.get(), 3}});
  EXPECT_EQ(armors->uiTextAllAmounts->Text(), "Ice: +3%");
}

TEST_F(AmountTextsTest, DamageAmountsSumEveryRangeAndResetTheSumWithoutData) {
  struct Case {
    const char* name;
    DamageDictionary data;
    bool isBonus;
    std::string joinedFire, sum, fireText;
    size_t lines;
  };
  // The sum adds the lower and upper ends separately: 10~20 and 5~5 give 15~25. A bonus puts its
  // plus before the lower end only, and the two ends are grouped differently, as in +1,500~2 500.
  // Without data the sum is still written, as 0~0, while the joined text is hidden.
  const Case cases[] = {
      {"two elements",
       {{fire.get(), {10, 20}}, {ice.get(), {5, 5}}},
       false,
       "Fire : 10~20",
       "Damage: 15~25",
       "Fire : 10~20",
       2},
      {"zero range kept out of the joined text",
       {{fire.get(), {0, 0}}, {ice.get(), {1, 2}}},
       false,
       "",
       "Damage: 1~2",
       "Fire : 0~0",
       1},
      {"bonus keeps its grouping",
       {{fire.get(), {1500, 2500}}},
       true,
       "Fire : +1,500~2 500",
       "Damage: +1,500~2 500",
       "Fire : +1,500~2 500",
       1},
      {"empty", {}, false, "", "Damage: 0~0", "Fire : 0~0", 0},
      {"empty bonus", {}, true, "", "Damage: +0~0", "Fire : +0~0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* view = Child("Damages")->AddComponent<UIDamageElementAmounts>();
    view->uiTextAllDamages = Label("All");
    view->uiTextSumDamage = Label("Sum");
    TextWrapper* fireText = Label("Fire");
    view->textDamages = {{fire.get(), fireText}};
    view->isBonus = c.isBonus;
    view->SetData(c.data);
    const std::string joined = Joined(view->uiTextAllDamages.Get());
    if (c.lines == 0) {
      EXPECT_EQ(joined, "(hidden)");
    } else {
      // Lines are separated by a newline with none at the end, so the count is newlines plus one.
      // In the zero range case, this count of 1 is what shows that fire was left out.
      EXPECT_EQ(static_cast<size_t>(std::count(joined.begin(), joined.end(), '\n')) + 1, c.lines) << joined;
      if (!c.joinedFire.empty()) {
        EXPECT_NE(joined.find(c.joinedFire), std::string::npos) << joined;
      }
    }
    EXPECT_EQ(view->uiTextSumDamage->Text(), c.sum);
    EXPECT_EQ(fireText->Text(), c.fireText);
  }
}

TEST_F(AmountTextsTest, InflictionsAndSkillLevelsKeepLinesOfKeysTheNewDataLacks) {
  auto* inflictions = Child("Inflictions")->AddComponent<UIDamageElementInflictions>();
  inflictions->uiTextAllInflictions = Label("All");
  TextWrapper* fireText = Label("Fire");
  TextWrapper* physicalText = Label("Physical");
  inflictions->textInflictions = {{fire.get(), fireText}, {nullptr, physicalText}};
  inflictions->SetData({{fire.get(), 0.5f}});
  EXPECT_EQ(fireText->Text(), "Inflict as Fire damage: 50%");
  // A new cache writes the elemental form for every key, the default element's included.
  EXPECT_EQ(physicalText->Text(), "Inflict as Physical damage: 0%");
  // Fire is missing from the new data, yet its text must keep the earlier 50%. The physical amount
  // reaches the text with the null key and switches it to the plain form, which names no element.
  inflictions->SetData({{ice.get(), 0.2f}, {physical.get(), 1.0f}});
  EXPECT_EQ(fireText->Text(), "Inflict as Fire damage: 50%");
  EXPECT_EQ(physicalText->Text(), "Inflict damage: 100%");
  EXPECT_EQ(inflictions->uiTextAllInflictions->GetGameObject().ActiveSelf(), true);
  // An empty dictionary is the one case that resets the per-key texts. The default element now
  // gets the plain form for its zero too, unlike in the new cache above.
  inflictions->SetData(DamageInflictionDictionary{});
  EXPECT_EQ(fireText->Text(), "Inflict as Fire damage: 0%");
  EXPECT_EQ(physicalText->Text(), "Inflict damage: 0%");
  EXPECT_FALSE(inflictions->uiTextAllInflictions->GetGameObject().ActiveSelf());

  slash = Named<BaseSkill>("Slash");
  slash->entityName = "Slash";
  auto kick = Named<BaseSkill>("Kick");
  kick->entityName = "Kick";
  auto* levels = Child("Levels")->AddComponent<UISkillLevels>();
  levels->uiTextAllLevels = Label("All");
  TextWrapper* slashText = Label("Slash");
  levels->textLevels = {{slash.get(), slashText}};
  levels->SetData({{slash.get(), 3}});
  EXPECT_EQ(slashText->Text(), "Slash: 3");
  // The same rule for skills: Slash keeps its 3 although the data now names only Kick, and the
  // joined text lists just the new data. The empty dictionary below brings Slash to 0.
  levels->SetData({{kick.get(), 1}});
  EXPECT_EQ(slashText->Text(), "Slash: 3");
  EXPECT_EQ(levels->uiTextAllLevels->Text(), "Kick: 1");
  levels->SetData(SkillDictionary{});
  EXPECT_EQ(slashText->Text(), "Slash: 0");

  // The requirement form against the owning character's cached skill level.
  levels->displayType = UISkillLevels::DisplayType::Requirement;
  // The record has been given no Slash level, so the owned side counts as 0 and 0/3 is shown in
  // red.
  controller.record = &data;
  levels->SetData({{slash.get(), 3}});
  EXPECT_EQ(slashText->Text(), "Slash: <color=red>0/3</color>");
}

TEST_F(AmountTextsTest, SingleViewsWriteOneElementAndNothingWithoutAText) {
  auto* damage = Child("Damage")->AddComponent<UIDamageElementAmount>();
  damage->uiTextAmount = Label("Text");
  // Both ends are rounded to whole numbers before grouping, so 3400.6 becomes 3 401.
  damage->SetData(UIDamageElementAmountData(fire.get(), 1200, 3400.6f));
  EXPECT_EQ(damage->uiTextAmount->Text(), "Fire : 1 200~3 401");
  auto* armor = Child("Armor")->AddComponent<UIArmorAmount>();
  armor->uiTextAmount = Label("Text");
  armor->SetData(UIArmorAmountData(ice.get(), 12));
  EXPECT_EQ(armor->uiTextAmount->Text(), "Ice: 12%");
  auto* infliction = Child("Infliction")->AddComponent<UIDamageElementInfliction>();
  infliction->uiTextInfliction = Label("Text");
  infliction->SetData(UIDamageElementInflictionData(physical.get(), 0.25f));
  EXPECT_EQ(infliction->uiTextInfliction->Text(), "Inflict damage: 25%");
  // The same view changes from the plain to the elemental form, so the wording is chosen on each
  // redraw from the element given.
  infliction->SetData(UIDamageElementInflictionData(fire.get(), 0.25f));
  EXPECT_EQ(infliction->uiTextInfliction->Text(), "Inflict as Fire damage: 25%");
  auto* bare = Child("Bare")->AddComponent<UIArmorAmount>();
  bare->SetData(UIArmorAmountData(ice.get(), 12));  // no text: nothing happens
}

}  // namespace
}  // namespace CharacterViewsTesting
