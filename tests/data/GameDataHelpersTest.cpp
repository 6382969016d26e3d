/*
 * Exercises the GameDataHelpers functions that build key and value pairs from records and merge
 * them into dictionaries keyed by record pointer. Equal keys add up, and a null damage element
 * usually stands for the default element, which belongs to the GameInstance of the current world.
 * The fixture therefore sets up a world, a scope and an instance before any helper runs, while the
 * last test leaves the instance out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// A world whose game instance supplies the default damage element.
class GameDataHelpersTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after the world it refers to, so it is destroyed first.
  Engine::World::Scope scope{world};
  DamageElement* defaultElement = nullptr;
  DamageElement fire;
  Attribute a, b;
  BaseSkill skill;

  void SetUp() override {
    Engine::GameObject* go = Engine::GameObject::Create(world, "GameInstance");
    // The object is active, so the default element can be read at once, without stepping the
    // world.
    go->AddComponent<Varkendel::GameInstance>();
    defaultElement = GameDataHelpers::DefaultDamageElement();
  }
};

void ExpectRange(const MinMaxFloat& r, float min, float max) {
  EXPECT_FLOAT_EQ(r.min, min);
  EXPECT_FLOAT_EQ(r.max, max);
}

TEST_F(GameDataHelpersTest, DefaultElementIsTheInstancesOwn) {
  ASSERT_NE(defaultElement, nullptr);
  EXPECT_EQ(defaultElement->Id(), "<DEFAULT_DAMAGE>");
}

TEST_F(GameDataHelpersTest, ElementLessEntriesCountForTheDefaultElement) {
  DamageDictionary damages;
  // Both null entries fold into one key: min 1 + 3 = 4, max 2 + 4 = 6. The last argument is a
  // rate, here 1.
  GameDataHelpers::CombineDamages(std::vector<DamageAmount>{{{nullptr, {1, 2}}}, {{nullptr, {3, 4}}}}, damages, 1);
  ASSERT_EQ(damages.size(), 1u);
  ExpectRange(damages.at(defaultElement), 4, 6);

  ArmorDictionary armors;
  // Rate 2 scales each amount: 5 becomes 10 under the default element and 2 becomes 4 under fire.
  GameDataHelpers::CombineArmors(std::vector<ArmorAmount>{{{nullptr, 5}}, {{&fire, 2}}}, armors, 2);
  EXPECT_FLOAT_EQ(armors.at(defaultElement), 10);
  EXPECT_FLOAT_EQ(armors.at(&fire), 4);

  DamageInflictionDictionary inflictions;
  GameDataHelpers::CombineDamageInflictions(inflictions, {nullptr, 0.5f});
  EXPECT_FLOAT_EQ(inflictions.at(defaultElement), 0.5f);

  ResistanceDictionary resistances;
  GameDataHelpers::CombineResistances(resistances, {nullptr, 0.5f});  // a bare pair without key is skipped
  EXPECT_TRUE(resistances.empty());
  // Level 3 adds the per-level part twice: 0.1 + 0.1 * 2 = 0.3. Here the null key does resolve to
  // the default element.
  GameDataHelpers::CombineResistances(std::vector<ResistanceIncremental>{{{nullptr, {0.1f, 0.1f}}}}, resistances, 3, 1);
  EXPECT_FLOAT_EQ(resistances.at(defaultElement), 0.3f);
}

TEST_F(GameDataHelpersTest, MakeRules) {
  // The rate applies before the flat bonus: 10 * 1.5 + 3 = 18 and 20 * 1.5 + 3 = 33.
  ExpectRange(GameDataHelpers::MakeDamage(DamageAmount{{&fire, {10, 20}}}, 1.5f, 3).second, 18, 33);
  // Level 3 gives 10 + 1 * 2 = 12 and 20 + 2 * 2 = 24; rate 1 leaves them and the bonus adds 0.5.
  ExpectRange(GameDataHelpers::MakeDamage(DamageIncremental{{&fire, {{10, 20}, {1, 2}}}}, 3, 1, 0.5f).second, 12.5f,
              24.5f);
  // Attributes have no default record, so a null key stays null.
  EXPECT_EQ(GameDataHelpers::MakeAttribute(AttributeAmount{nullptr, 4}, 1).first, nullptr);
  // Growth comes first, then the rate: (1 + 1 * 3) * 2 = 8.
  EXPECT_FLOAT_EQ(GameDataHelpers::MakeAttribute(AttributeIncremental{&a, {1, 1}}, 4, 2).second, 8);
  EXPECT_FLOAT_EQ(GameDataHelpers::MakeDamageInfliction(DamageInflictionIncremental{&fire, {1, 0.5f}}, 3).second, 2);
  EXPECT_EQ(GameDataHelpers::MakeSkill(MonsterSkill{&skill, 4, 0.5f, 1}).second, 4);
}

TEST_F(GameDataHelpersTest, AttributeAndSkillArrays) {
  AttributeDictionary attributes{{&a, 1}};
  // The existing entry for a grows from 1 to 3, b is added with 3 and the null entry is dropped.
  // The result is the dictionary passed in, so calls can be chained.
  AttributeDictionary& same =
      GameDataHelpers::CombineAttributes(std::vector<AttributeAmount>{{nullptr, 4}, {&a, 2}, {&b, 3}}, attributes, 1);
  EXPECT_EQ(&same, &attributes);
  EXPECT_EQ(attributes, (AttributeDictionary{{&a, 3}, {&b, 3}}));
  GameDataHelpers::CombineAttributes(std::vector<AttributeAmount>{}, attributes, 1);  // nothing to add
  EXPECT_EQ(attributes.size(), 2u);

  SkillDictionary skills;
  // Levels are summed in int16_t: 30000 + 30000 = 60000, and 60000 - 65536 = -5536. The null skill
  // is skipped.
  GameDataHelpers::CombineSkills(std::vector<SkillLevel>{{&skill, 30000}, {&skill, 30000}, {nullptr, 3}}, skills);
  EXPECT_EQ(skills, (SkillDictionary{{&skill, int16_t{-5536}}}));  // 16-bit wrap

  ItemDictionary items;
  GameDataHelpers::CombineItems(items, ItemDictionary{{nullptr, 2}});
  EXPECT_TRUE(items.empty());
}

TEST_F(GameDataHelpersTest, CombineDictionaries) {
  DamageDictionary target{{&fire, {1, 1}}};
  const DamageDictionary other{{&fire, {2, 3}}, {nullptr, {1, 1}}};
  GameDataHelpers::CombineDamages(target, other);
  ExpectRange(target.at(&fire), 3, 4);
  ExpectRange(target.at(defaultElement), 1, 1);
  EXPECT_EQ(other.size(), 2u);
  // The sum runs over all elements: 3 + 1 = 4 for min and 4 + 1 = 5 for max. An empty dictionary
  // gives zeros.
  ExpectRange(GameDataHelpers::GetSumDamages(target), 4, 5);
  ExpectRange(GameDataHelpers::GetSumDamages({}), 0, 0);

  AttributeDictionary self{{&a, 2}};
  // Source and target are the same object here, so merging has to cope with reading the entries it
  // writes.
  GameDataHelpers::CombineAttributes(self, self);
  EXPECT_FLOAT_EQ(self.at(&a), 4);
}

TEST_F(GameDataHelpersTest, MultiplyAttributes) {
  struct Case {
    AttributeDictionary rates;
    AttributeDictionary expected;
  };
  // With a rate dictionary, an attribute that has no rate is removed instead of kept: rates of {a:
  // 0.5} leave only a, at 10 * 0.5 = 5. In the last row a goes, b becomes 20 * 2 = 40 and the null
  // entry stays at 1.
  const Case cases[] = {
      {{{&a, 0.5f}}, {{&a, 5}}},
      {{}, {}},
      {{{&a, 2}, {&b, 0.5f}}, {{&a, 20}, {&b, 10}}},
      {{{nullptr, 3}, {&b, 2}}, {{nullptr, 1}, {&b, 40}}},  // a rate without its record scales nothing
  };
  for (const Case& c : cases) {
    const AttributeDictionary source{{nullptr, 1}, {&a, 10}, {&b, 20}};
    AttributeDictionary target = source;
    EXPECT_EQ(GameDataHelpers::MultiplyAttributes(target, c.rates), c.expected);
    EXPECT_EQ(GameDataHelpers::MultipliedAttributes(source, c.rates), c.expected);
  }
  AttributeDictionary target{{&a, 10}};
  // The single-pair overload differs from the dictionary one: a has no rate here, yet it keeps its
  // 10.
  GameDataHelpers::MultiplyAttributes(target, {&b, 3});
  EXPECT_EQ(target, (AttributeDictionary{{&a, 10}}));  // no key added
}

TEST_F(GameDataHelpersTest, AttributeSummaries) {
  AttributeDictionary effectiveness;
  GameDataHelpers::CombineDamageEffectivenessAttributes(
      std::vector<DamageEffectivenessAttribute>{{&a, 0.25f}, {nullptr, 9}, {&a, 0.25f}}, effectiveness);
  EXPECT_EQ(effectiveness, (AttributeDictionary{{&a, 0.5f}}));
  // Only attributes with an effectiveness count: 10 * 0.5 = 5, and the 4 points of b add nothing.
  EXPECT_FLOAT_EQ(GameDataHelpers::GetEffectivenessDamage(effectiveness, {{&a, 10}, {&b, 4}}), 5);
  EXPECT_FLOAT_EQ(GameDataHelpers::GetEffectivenessDamage(effectiveness, {}), 0);

  a.statsIncreaseEachLevel.hp = 10;
  a.statsIncreaseEachLevel.testStats = 1;
  b.statsIncreaseEachLevel.mp = 2;
  // Each attribute's per-level stats are multiplied by its amount, then added: hp 10 * 3, mp 2 *
  // 4, testStats 1 * 3. The null key is ignored.
  const CharacterStats stats = GameDataHelpers::GetStatsFromAttributes({{&a, 3}, {&b, 4}, {nullptr, 7}});
  EXPECT_FLOAT_EQ(stats.hp, 30);
  EXPECT_FLOAT_EQ(stats.mp, 8);
  EXPECT_FLOAT_EQ(stats.testStats, 3);
}

TEST(GameDataHelpersNoInstanceTest, DefaultElementWithoutAnInstanceIsAFault) {
  Engine::World world;
  Engine::World::Scope scope{world};
  DamageDictionary damages;
  // The null key needs the default element, and this world has no instance to supply one.
  EXPECT_THROW(GameDataHelpers::CombineDamages(damages, {nullptr, {1, 2}}), std::logic_error);
}

}  // namespace
