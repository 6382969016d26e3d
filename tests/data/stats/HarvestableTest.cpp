/*
 * Checks how a harvestable turns its authored entries into two lookups by weapon type, one for
 * effectiveness and one for a weighted choice of yields. The yields are drawn through a generator
 * shared by the whole randomizer type, so the fixture swaps in a scripted one and puts the
 * previous one back afterwards. A test therefore fills scriptedWeights before it calls TakeOne.
 */
#include <gtest/gtest.h>

#include <deque>

#include "data/stats/StatsTestSupport.h"
#include "definitions/stats/Harvestable.h"

namespace Varkendel::StatsTesting {
namespace {

class HarvestableTest : public StatsTest {
 protected:
  // The yields' draws come from the randomizer's own generator: script it for the test.
  std::deque<int32_t> scriptedWeights;
  // Member initializers run before the constructor body, so this holds the previous generator by
  // the time the body replaces it.
  Harvestable::ItemRandomizer::Generator saved = Harvestable::ItemRandomizer::Random();

  HarvestableTest() {
    Harvestable::ItemRandomizer::Random() = [this](int32_t maxExclusive) {
      EXPECT_FALSE(scriptedWeights.empty());
      // Calling front on an empty deque is undefined, so an unexpected draw is reported as a
      // failure and then answered with 0.
      if (scriptedWeights.empty()) return 0;
      const int32_t v = scriptedWeights.front();
      scriptedWeights.pop_front();
      EXPECT_LT(v, maxExclusive);
      return v;
    };
  }
  // The installed lambda captures this fixture and must not outlive it, or a draw in a later test
  // would reach a destroyed object.
  ~HarvestableTest() override { Harvestable::ItemRandomizer::Random() = saved; }

  WeaponType* axe = Make<WeaponType>("Axe");
  WeaponType* pick = Make<WeaponType>("Pick");
  WeaponType* sword = Make<WeaponType>("Sword");
  BaseItem* wood = MakeItem("Wood");
  BaseItem* resin = MakeItem("Resin");
  BaseItem* ore = MakeItem("IronOre");
};

TEST_F(HarvestableTest, OnlyWeaponTypesThatHarvestAreCachedAndALaterEntryWins) {
  Harvestable* tree = Make<Harvestable>("Tree");
  tree->harvestEffectivenesses = {
      {axe, 1, {{wood, 0.5f, 10}}},
      {pick, 0, {{ore, 1, 10}}},        // no effectiveness: left out
      {nullptr, 2, {{wood, 1, 10}}},    // no weapon type: left out
      {axe, 1.5f, {{resin, 0.1f, 1}}},  // replaces the first axe entry
      {sword, -1, {}},
  };
  const auto& effectivenesses = tree->CacheHarvestEffectivenesses();
  ASSERT_EQ(effectivenesses.size(), 1u);
  EXPECT_FLOAT_EQ(effectivenesses.at(axe).damageEffectiveness, 1.5f);
  const auto& items = tree->CacheHarvestItems();
  ASSERT_EQ(items.size(), 1u);
  // Resin has weight 1 and is the one yield left, so 0 is the one draw below the total.
  scriptedWeights = {0};
  EXPECT_EQ(items.at(axe).TakeOne()->item, resin);
  EXPECT_EQ(&tree->CacheHarvestEffectivenesses(), &effectivenesses) << "built once";
}

TEST_F(HarvestableTest, YieldsNeedAnItemAnAmountPerDamageAndAWeightAndIdenticalOnesCollapse) {
  Harvestable* tree = Make<Harvestable>("Tree");
  tree->harvestEffectivenesses = {{axe,
                                   1,
                                   {{wood, 0.5f, 3},
                                    {wood, 0.5f, 3},  // identical: one entry of weight 3
                                    {resin, 0.2f, 1},
                                    {nullptr, 1, 5},
                                    {ore, 0, 5},
                                    {ore, 1, 0}}},
                                  {pick, 1, {{ore, 0, 5}}}};
  const auto& items = tree->CacheHarvestItems();
  // Total weight 4: resin (weight 1) is tried first, then wood.
  scriptedWeights = {0, 1, 3};
  EXPECT_EQ(items.at(axe).TakeOne()->item, resin);
  EXPECT_EQ(items.at(axe).TakeOne()->item, wood);
  EXPECT_EQ(items.at(axe).TakeOne()->item, wood);
  // A weapon type whose yields all fall out still has its (empty) choice: no result, no draw.
  ASSERT_EQ(items.count(pick), 1u);
  // The script is used up here, so a draw for the pick would fail inside the generator.
  EXPECT_FALSE(items.at(pick).TakeOne().has_value());
  EXPECT_TRUE(scriptedWeights.empty());
}

TEST_F(HarvestableTest, ACopyOfTheRecordBuildsItsOwnCaches) {
  auto tree = std::make_unique<Harvestable>();
  tree->harvestEffectivenesses = {{axe, 1, {{wood, 1, 1}}}};
  ASSERT_EQ(tree->CacheHarvestItems().size(), 1u);
  Harvestable copy = *tree;
  // The caches were filled before the copy was made. Destroying their owner first shows that the
  // copy depends on nothing inside it.
  tree.reset();
  scriptedWeights = {0};
  EXPECT_EQ(copy.CacheHarvestItems().at(axe).TakeOne()->item, wood);
}

TEST_F(HarvestableTest, RegistrationBringsTheItemsOfEveryEntry) {
  Harvestable* vein = Make<Harvestable>("IronVein");
  // The axe entry has effectiveness 0 and stays out of the caches, yet its resin is registered.
  // Wood appears in no entry, which makes it the counterexample.
  vein->harvestEffectivenesses = {{pick, 1, {{ore, 1, 1}}}, {axe, 0, {{resin, 1, 1}}}};
  GameInstance::AddHarvestables(std::vector<Harvestable*>{vein});
  EXPECT_TRUE(GameInstance::Harvestables().ContainsKey(vein->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(ore->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(resin->DataId())) << "every entry, harvesting or not";
  EXPECT_FALSE(GameInstance::Items().ContainsKey(wood->DataId()));
}

}  // namespace
}  // namespace Varkendel::StatsTesting
