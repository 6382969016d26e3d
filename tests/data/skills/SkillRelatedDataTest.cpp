/*
 * Checks what else enters the game instance's registries and its pooling set when a skill is
 * added. One test fills the skill's links and expects each target to be registered, and the other
 * fills links that the skill's settings switch off and expects them to be left out. The registries
 * are reached through static calls, and the zero counts in the second test hold only if they start
 * without characters and vehicles.
 */
#include <gtest/gtest.h>

#include "data/skills/SkillTestFixture.h"
#include "definitions/items/Item.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/DamageDeliveryTypes.h"
#include "entities/monster/MonsterCharacterEntity.h"

namespace SkillTesting {
namespace {

using Varkendel::GameInstance;

class SkillRelatedDataTest : public SkillFixture {
 protected:
  // Effects and missiles both convert to the pool interface, so one helper serves both.
  static bool Pooled(Varkendel::IPoolDescriptor* d) { return GameInstance::PoolingObjectPrefabs().Contains(d); }
};

TEST_F(SkillRelatedDataTest, ASkillRegistersEverythingItRefersTo) {
  auto* sword = Make<WeaponType>("Sword");
  auto* sword2 = Make<WeaponType>("Greatsword");
  auto* castEffect = MakeTemplate<Varkendel::GameEffect>("CastSpark");
  auto* hitEffect = MakeTemplate<Varkendel::GameEffect>("HitSpark");
  auto* buffEffect = MakeTemplate<Varkendel::GameEffect>("BuffGlow");
  auto* debuffEffect = MakeTemplate<Varkendel::GameEffect>("DebuffGlow");
  auto* missile = MakeTemplate<Varkendel::MissileDamageEntity>("Firebolt");
  auto* wolf = MakeTemplate<Varkendel::MonsterCharacterEntity>("WolfRunner");
  auto* horse = MakeTemplate<Varkendel::VehicleEntity>("HorseRunner");
  auto* ironSword = Make<Item>("IronSword");
  auto* ironOre = Make<Item>("IronOre");
  // A template that failed to load would be a null link, which the registration skips, and the
  // failure would then only show much further down.
  ASSERT_TRUE(castEffect && hitEffect && buffEffect && debuffEffect && missile && wolf && horse);

  Skill* skill = Make<Skill>("Everything");
  // The null sits in the middle on purpose: the walk has to step over it and still reach the
  // second weapon type.
  skill->availableWeapons = {sword, nullptr, sword2};
  skill->skillCastEffects = {castEffect, nullptr};
  skill->damageHitEffects = {hitEffect};
  // The attack type opens two paths at once: the missile is in use only for an attack that
  // delivers by missile, and the debuff counts only on an attack.
  skill->skillAttackType = Skill::SkillAttackType::Normal;
  skill->damageInfo.damageType = DamageType::Missile;
  skill->damageInfo.missileDamageEntity = missile;
  skill->isDebuff = true;
  skill->debuff.effects = {debuffEffect};
  skill->skillBuffType = Skill::SkillBuffType::BuffToUser;
  skill->buff.effects = {buffEffect};
  skill->summon.monsterEntity = wolf;
  skill->mount.mountEntity = horse;
  skill->itemCraft.craftingItem = ironSword;
  skill->itemCraft.craftRequirements = {{ironOre, 3}, {nullptr, 1}};

  // Called after all links are set, because the walk takes the skill as it is at this moment.
  GameInstance::AddSkills(std::vector<BaseSkill*>{skill});

  EXPECT_TRUE(GameInstance::Skills().ContainsKey(skill->DataId()));
  EXPECT_TRUE(GameInstance::WeaponTypes().ContainsKey(sword->DataId()));
  EXPECT_TRUE(GameInstance::WeaponTypes().ContainsKey(sword2->DataId()));
  EXPECT_TRUE(Pooled(castEffect));
  EXPECT_TRUE(Pooled(hitEffect));
  EXPECT_TRUE(Pooled(buffEffect));
  EXPECT_TRUE(Pooled(debuffEffect));
  EXPECT_TRUE(Pooled(missile));
  // The wolf has to be in the general character registry and in the monster one. Entities are
  // keyed by asset id, records by data id.
  EXPECT_TRUE(GameInstance::CharacterEntities().ContainsKey(wolf->AssetId()));
  EXPECT_TRUE(GameInstance::MonsterCharacterEntities().ContainsKey(wolf->AssetId()));
  EXPECT_TRUE(GameInstance::VehicleEntities().ContainsKey(horse->AssetId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(ironSword->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(ironOre->DataId()));
}

TEST_F(SkillRelatedDataTest, BuffsTheSkillDoesNotGiveAreNotPooled) {
  auto* buffEffect = MakeTemplate<Varkendel::GameEffect>("BuffGlow");
  auto* debuffEffect = MakeTemplate<Varkendel::GameEffect>("DebuffGlow");
  Skill* skill = Make<Skill>("Plain");
  skill->buff.effects = {buffEffect};      // no buff type, not passive
  skill->debuff.effects = {debuffEffect};  // not an attack
  // The flag alone is not enough: without an attack the skill gives no debuff, so its effect stays
  // out.
  skill->isDebuff = true;

  GameInstance::AddSkills(std::vector<BaseSkill*>{skill});

  // Shows that the registration did run, so the absences below are not the result of a skill that
  // was never added.
  EXPECT_TRUE(GameInstance::Skills().ContainsKey(skill->DataId()));
  EXPECT_FALSE(Pooled(buffEffect));
  EXPECT_FALSE(Pooled(debuffEffect));
  EXPECT_EQ(GameInstance::CharacterEntities().Count(), 0u);
  EXPECT_EQ(GameInstance::VehicleEntities().Count(), 0u);
}

}  // namespace
}  // namespace SkillTesting
