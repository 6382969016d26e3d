/*
 * Loads the game's real content into a fresh world for every test and compares the character,
 * monster, element and harvestable records with the planned set. SetUp fills the world and stops
 * on an unclean report, so the test bodies start from records that loaded without complaint. They
 * then fetch records by type and check identity, starting gear, combat values and drops. A content
 * change that adds or renames a record of a listed type needs the same change here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/stats/Harvestable.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

namespace Varkendel {
namespace {

class StatsContentTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after the world, so it is destroyed before the world it refers to.
  Engine::World::Scope scope{world};

  void SetUp() override {
    const Engine::ContentReport report =
        GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    // A fatal failure in SetUp keeps the test body from running, so a broken load shows its report
    // and not a string of follow-on failures.
    ASSERT_TRUE(report.Clean()) << report.ToString();
  }

  template <class T>
  std::set<std::string> Ids() {
    std::set<std::string> ids;
    // Only records below this path are counted. The other tests pass no path to LoadAll. Going
    // through a set makes load order irrelevant to the comparison.
    for (T* r : Engine::Resources::LoadAll<T>(world, "data/rpg/stats")) ids.insert(r->Id());
    return ids;
  }
};

TEST_F(StatsContentTest, ShipsExactlyThePlannedClassesMonstersAndResources) {
  EXPECT_EQ(Ids<Attribute>(), (std::set<std::string>{"Strength", "Dexterity", "Vitality", "Intelligence"}));
  EXPECT_EQ(Ids<DamageElement>(), (std::set<std::string>{"Fire", "Ice", "Lightning"}));
  EXPECT_EQ(Ids<PlayerCharacter>(), (std::set<std::string>{"Warrior", "Ranger", "Mage", "Driver"}));
  EXPECT_EQ(Ids<MonsterCharacter>(), (std::set<std::string>{"Wolf", "Goblin", "GoblinChief"}));
  EXPECT_EQ(Ids<Harvestable>(), (std::set<std::string>{"Tree", "IronVein"}));
}

// The fighting classes start equipped on the first map; the driving game's own class starts in the
// open world with a full day's energy and nothing in its hands.
TEST_F(StatsContentTest, ClassesNeedNoRepairAndStartEquipped) {
  // Must exist before the loop, because the count at the end covers what Validate and the cache
  // calls log for every class.
  Engine::LogCapture log;
  for (PlayerCharacter* c : Engine::Resources::LoadAll<PlayerCharacter>(world)) {
    // Validate returns true when it had to change the record, so false means the data was right as
    // written.
    EXPECT_FALSE(c->Validate()) << c->Id();
    if (c->Id() == "Driver") {
      ASSERT_NE(c->startMap, nullptr);
      EXPECT_EQ(c->startMap->Id(), "OpenWorld");
      EXPECT_GE(c->stats.baseStats.mp, 100);
      EXPECT_EQ(c->rightHandEquipItem, nullptr);
      continue;
    }
    EXPECT_TRUE(ItemExtension::IsWeapon(c->rightHandEquipItem)) << c->Id();
    EXPECT_FALSE(c->CacheSkillLevels().empty()) << c->Id();
    EXPECT_FALSE(c->startItems.empty()) << c->Id();
    ASSERT_NE(c->startMap, nullptr) << c->Id();
    EXPECT_EQ(c->startMap->Id(), "Meadow");
    for (BaseItem* armor : c->armorItems) EXPECT_TRUE(ItemExtension::IsArmor(armor)) << c->Id();
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(StatsContentTest, MonstersHaveTheirWrittenValuesAtTheirDefaultLevelAndSomethingToDrop) {
  for (MonsterCharacter* m : Engine::Resources::LoadAll<MonsterCharacter>(world)) {
    EXPECT_FALSE(m->Validate()) << m->Id();
    // The written base values hold at the monster's default level, not at level 1, so level 1 is
    // only required to stay above zero.
    EXPECT_FLOAT_EQ(m->GetCharacterStats(m->defaultLevel).hp, m->stats.baseStats.hp) << m->Id();
    EXPECT_GT(m->GetCharacterStats(1).hp, 0) << m->Id();
    EXPECT_GT(m->GetDamageAmount().amount.GetAmount(1).min, 0) << m->Id();
    EXPECT_GT(m->GetDamageInfo().GetDistance(), 0) << m->Id();
    EXPECT_LT(m->randomExpMin, m->randomExpMax) << m->Id();
    EXPECT_FALSE(m->CacheRandomItems().empty()) << m->Id();
    for (const ItemDrop& drop : m->CacheRandomItems()) EXPECT_NE(drop.item, nullptr) << m->Id();
  }
}

TEST_F(StatsContentTest, HarvestablesYieldTheirPlannedItems) {
  // An id that matches no record gives an empty set, so a missing harvestable fails the comparison
  // below.
  auto yields = [this](const char* id) {
    std::set<std::string> items;
    for (Harvestable* h : Engine::Resources::LoadAll<Harvestable>(world))
      if (h->Id() == id)
        for (const auto& [type, effectiveness] : h->CacheHarvestEffectivenesses())
          for (const ItemDropByWeight& drop : effectiveness.items) items.insert(drop.item->Id());
    return items;
  };
  EXPECT_EQ(yields("Tree"), (std::set<std::string>{"Wood"}));
  EXPECT_EQ(yields("IronVein"), (std::set<std::string>{"IronOre"}));
}

}  // namespace
}  // namespace Varkendel
