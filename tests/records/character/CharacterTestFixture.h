/*
 * Builds a fresh engine world with one game instance and a set of records whose numbers the tests
 * work out their expectations from. SetUp creates the game instance first, then fills in the
 * records, and registers them last, so lookups by data id meet finished records. The fixture owns
 * the records through unique_ptr and hands raw pointers to the registries. Two small helpers read
 * and clear the cache marks that the world's service holds for a character.
 */
#pragma once

// A small world with a game instance and a handful of registered records for the character
// record tests: a sword, a dagger, a shield, two helmets, a potion, a pet item, an attribute, a
// skill with a buff and a mana cost, a guild skill, a quest and a monster class.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterCacheMarks.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/Quest.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/NamedRecord.h"

namespace CharacterTesting {

using TestSupport::Named;

// googletest constructs a new fixture object for every test, so a test may change a record or the
// shared weapon type without the next test seeing it.
class CharacterRecordsTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after world, so it is constructed second and destroyed before it. The records below
  // go earlier still, because members are destroyed in reverse order.
  Engine::World::Scope scope{world};
  Varkendel::GameInstance* gameInstance = nullptr;

  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<WeaponItem> dagger = Named<WeaponItem>("Dagger");
  std::unique_ptr<WeaponItem> rifle = Named<WeaponItem>("Rifle");
  std::unique_ptr<ShieldItem> shield = Named<ShieldItem>("Shield");
  std::unique_ptr<ArmorItem> helmet = Named<ArmorItem>("Helmet");
  std::unique_ptr<ArmorItem> cap = Named<ArmorItem>("Cap");
  std::unique_ptr<PotionItem> potion = Named<PotionItem>("Potion");
  std::unique_ptr<PetItem> petEgg = Named<PetItem>("PetEgg");
  std::unique_ptr<Attribute> strength = Named<Attribute>("Strength");
  std::unique_ptr<Skill> fireball = Named<Skill>("Fireball");
  std::unique_ptr<GuildSkill> rally = Named<GuildSkill>("Rally");
  std::unique_ptr<Quest> ratHunt = Named<Quest>("RatHunt");
  std::unique_ptr<MonsterCharacter> ratClass = Named<MonsterCharacter>("Rat");

  void SetUp() override {
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    // Experience by level, starting at level 1: level 1 needs 10, level 3 needs 30, and level 4 is
    // past the end.
    gameInstance->expTree = {10, 20, 30};

    sword->weaponType = swordType.get();
    sword->maxDurability = 100;
    sword->lockDuration = 3;
    sword->damageAmount.amount.baseAmount = MinMaxFloat{10, 20};
    // Growth counts from level 2 on, so a level 3 sword deals 10 + 2 * 1 = 12 to 20 + 2 * 1 = 22.
    sword->damageAmount.amount.amountIncreaseEachLevel = MinMaxFloat{1, 1};
    dagger->weaponType = swordType.get();
    dagger->damageAmount.amount.baseAmount = MinMaxFloat{3, 4};
    rifle->weaponType = swordType.get();
    rifle->ammoCapacity = 30;
    // Sword, dagger and rifle point to this one type, so a change here reaches all three.
    swordType->damageInfo.missileDistance = 7;
    shield->maxDurability = 50;
    // Helmet and cap share a position, which leaves the equip slot index to tell them apart.
    helmet->equipPosition = "HEAD";
    cap->equipPosition = "HEAD";
    potion->maxStack = 10;
    // Base and growth per level: level 1 lasts 5, level 2 lasts 6.
    potion->buff.duration = {5, 1};

    fireball->skillBuffType = Skill::SkillBuffType::BuffToUser;
    fireball->skillAttackType = Skill::SkillAttackType::Normal;
    // The skill carries a buff and a debuff, so one data id gives 10 or 3 at level 1 depending on
    // the buff type asked for.
    fireball->isDebuff = true;
    fireball->consumeMp = {30, 0};
    fireball->coolDownDuration = {4, 1};
    fireball->buff.duration = {10, 2};
    fireball->debuff.duration = {3, 0};
    rally->coolDownDuration = {60, 0};
    rally->buff.duration = {20, 0};

    QuestTask kill;
    kill.taskType = QuestTaskType::KillMonster;
    kill.monsterCharacterAmount = {ratClass.get(), 5};
    QuestTask collect;
    collect.taskType = QuestTaskType::CollectItem;
    collect.itemAmount = {potion.get(), 2};
    ratHunt->tasks = {kill, collect};
    ratClass->damageAmount.amount.baseAmount = MinMaxFloat{2, 3};
    ratClass->damageInfo.missileDistance = 1.5f;

    using Varkendel::GameInstance;
    GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), dagger.get(), rifle.get(), shield.get(), helmet.get(),
                                                  cap.get(), potion.get(), petEgg.get(),
                                                  gameInstance->defaultWeaponItem});
    GameInstance::AddAttributes(std::vector<Attribute*>{strength.get()});
    GameInstance::AddSkills(std::vector<BaseSkill*>{fireball.get()});
    GameInstance::AddGuildSkills(std::vector<GuildSkill*>{rally.get()});
    GameInstance::AddQuests(std::vector<Quest*>{ratHunt.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{ratClass.get()});
    // A fatal failure in SetUp keeps the test body from running, so no test works with a
    // half-registered set.
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);
  }

  int32_t Marks(const ICharacterData& data) {
    return static_cast<int32_t>(world.Service<CharacterCacheMarks>().MarkCount(data));
  }
  void ClearMarks(const ICharacterData& data) { world.Service<CharacterCacheMarks>().TakeMark(data); }
};

}  // namespace CharacterTesting
