/*
 * Loads the built game content into a fresh world for each test and checks that the skills in it
 * arrive with the right settings and links. The first test looks records up by id and compares
 * their kind, attack type and the data special to each. The second follows references from a
 * skill, a pet item and a spawn area to the live entities they should lead to. A failure can
 * therefore come from the content as well as from the code that reads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessGameStart.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/skills/SimpleAreaAttackSkill.h"
#include "definitions/skills/SimpleAreaBuffSkill.h"
#include "definitions/skills/SimpleResurrectionSkill.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/Harvestable.h"
#include "definitions/world/HarvestableSpawnArea.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "entities/harvestable/HarvestableEntity.h"
#include "kinds/types/GameEntityTypes.h"

namespace {

// Owns the world that the content is loaded into. Records found by a test belong to that world and
// must not be kept beyond it.
class SkillContentTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after the world because it is built from it; members are destroyed in reverse order,
  // so the scope ends while the world still exists.
  Engine::World::Scope scope{world};

  void SetUp() override {
    // Cleanliness of the whole load is the shipped-content test's; this one reads the skills.
    GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  }
  // Walks all loaded records of type T and returns the first with this id, or nullptr if there is
  // none. Callers must rule out null before they use the result.
  template <class T>
  T* Get(const std::string& id) {
    for (T* r : Engine::Resources::LoadAll<T>(world))
      if (r->Id() == id) return r;
    return nullptr;
  }
};

TEST_F(SkillContentTest, EveryKindOfSkillShips) {
  using AttackType = Skill::SkillAttackType;
  // The expected kind of one shipped skill; the id is also printed on failure, since the loop
  // shares its lines between all rows.
  struct Case {
    const char* id;
    SkillType type;
    AttackType attack;
    bool buffs, debuffs;
  };
  // Toughness counts as a buff through being passive, while Heal is an active skill that gives
  // one. Weaken is a normal attack, which a debuff needs in order to count.
  const Case cases[] = {
      {"Slash", SkillType::Active, AttackType::BasedOnWeapon, false, false},
      {"Fireball", SkillType::Active, AttackType::Normal, false, false},
      {"Heal", SkillType::Active, AttackType::None, true, false},
      {"Weaken", SkillType::Active, AttackType::Normal, false, true},
      {"Toughness", SkillType::Passive, AttackType::None, true, false},
      {"SummonWolf", SkillType::Active, AttackType::None, false, false},
      {"RideHorse", SkillType::Active, AttackType::None, false, false},
      {"CraftIronSword", SkillType::CraftItem, AttackType::None, false, false},
  };
  for (const Case& c : cases) {
    Skill* skill = Get<Skill>(c.id);
    // Ends the whole test on a missing record, so the later lookups of ids from this table can be
    // used without another null check.
    ASSERT_NE(skill, nullptr) << c.id;
    EXPECT_EQ(skill->GetSkillType(), c.type) << c.id;
    EXPECT_EQ(skill->skillAttackType, c.attack) << c.id;
    EXPECT_EQ(skill->IsBuff(), c.buffs) << c.id;
    EXPECT_EQ(skill->IsDebuff(), c.debuffs) << c.id;
    EXPECT_FALSE(skill->entityName.empty()) << c.id;
    EXPECT_FALSE(skill->Validate()) << c.id;  // nothing legacy to repair
  }

  Skill* slash = Get<Skill>("Slash");
  // The size is asserted first because indexing an empty list would be undefined behaviour.
  ASSERT_EQ(slash->availableWeapons.size(), 1u);
  ASSERT_NE(slash->availableWeapons[0], nullptr);
  EXPECT_EQ(slash->availableWeapons[0]->Id(), "Sword");
  Skill* fireball = Get<Skill>("Fireball");
  EXPECT_EQ(fireball->damageInfo.damageType, DamageType::Missile);
  ASSERT_NE(fireball->damageAmount.damageElement, nullptr);
  EXPECT_EQ(fireball->damageAmount.damageElement->Id(), "Fire");
  // A fresh Skill answers 1 here, so the shipped record has to bring the 0 itself.
  EXPECT_EQ(fireball->GetUseAmmoAmount(), 0);  // a spell spends no ammunition
  Skill* craft = Get<Skill>("CraftIronSword");
  ASSERT_NE(craft->itemCraft.craftingItem, nullptr);
  EXPECT_EQ(craft->itemCraft.craftingItem->Id(), "IronSword");
  ASSERT_EQ(craft->itemCraft.craftRequirements.size(), 1u);
  ASSERT_NE(craft->itemCraft.craftRequirements[0].item, nullptr);
  EXPECT_EQ(craft->itemCraft.craftRequirements[0].item->Id(), "IronOre");
  // Checked at level 1, where a summon amount of 0 would make the skill call nothing.
  EXPECT_GE(Get<Skill>("SummonWolf")->summon.amountEachTime.GetAmount(1), 1);

  // The area and resurrection skills are fetched by their own classes, so a record with the right
  // id but another class would not be accepted.
  SimpleAreaAttackSkill* rain = Get<SimpleAreaAttackSkill>("FireRain");
  ASSERT_NE(rain, nullptr);
  EXPECT_GT(rain->GetAreaDuration(1), 0);
  SimpleAreaBuffSkill* circle = Get<SimpleAreaBuffSkill>("HealingCircle");
  ASSERT_NE(circle, nullptr);
  EXPECT_GT(circle->GetApplyDuration(1), 0);
  ASSERT_NE(Get<SimpleResurrectionSkill>("Resurrection"), nullptr);

  for (const char* id : {"GuildExpBoost", "GuildGoldBoost"}) {
    GuildSkill* guild = Get<GuildSkill>(id);
    ASSERT_NE(guild, nullptr) << id;
    // More than one level, so that a guild has something to raise after the first.
    EXPECT_GT(guild->maxLevel, 1) << id;
  }
  // Both records were found in the loop above, so the results are used directly. The bonus must
  // already be above zero at level 1.
  EXPECT_GT(Get<GuildSkill>("GuildExpBoost")->GetIncreaseExpGainPercentage(1), 0);
  EXPECT_GT(Get<GuildSkill>("GuildGoldBoost")->GetIncreaseGoldGainPercentage(1), 0);
}

}  // namespace

namespace {

// The wolf's summon and pet both call the live wolf of the wolf's template, and the tree grove
// keeps harvestable trees of the tree record.
TEST_F(SkillContentTest, TheSummonThePetAndTheGroveHoldTheLiveKinds) {
  Skill* summon = Get<Skill>("SummonWolf");
  ASSERT_NE(summon, nullptr);
  auto* petItem = Get<PetItem>("WolfWhistle");
  ASSERT_NE(petItem, nullptr);
  // Both getters must return the same pointer type, or the braced list would not compile. Running
  // one loop over both holds the summon and the pet to the same wolf.
  for (Varkendel::BaseCharacterEntity* wolf : {summon->summon.MonsterEntity(), petItem->GetPetEntity()}) {
    ASSERT_NE(wolf, nullptr);
    // Not null only if the entity really is a monster; the name below then ties it to the wolf's
    // template.
    EXPECT_NE(wolf->AsMonsterCharacterEntity(), nullptr);
    EXPECT_EQ(wolf->GetGameObject().Name(), "WolfMonster");
  }
  auto* grove = Engine::Resources::Load<Varkendel::HarvestableSpawnArea>(world, "TreeGrove");
  ASSERT_NE(grove, nullptr);
  ASSERT_NE(grove->asset, nullptr);
  // The area stores its asset under a more general type, and the conversion gives null for
  // anything that is not harvestable. Hence the assert before the tree's record is read.
  Varkendel::HarvestableEntity* tree = grove->asset->AsHarvestableEntity();
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->harvestable, nullptr);
  EXPECT_EQ(tree->harvestable->Id(), "Tree");
  // The shown title is checked apart from the id, although both read "Tree" here.
  EXPECT_EQ(tree->Title(), "Tree");
}

}  // namespace
