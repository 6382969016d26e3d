/*
 * Builds and registers the records that skill tests share, then creates a player and a monster in
 * the world. SetUp runs the base setup first, fills in the records, registers them and only then
 * ties the player to the class by data id. The static helpers write straight into a character's
 * record, so a test can create a state, such as a learned skill or a running cool-down, without
 * going through the rules that would lead to it.
 */
#pragma once

// A hunter class that can learn a bow attack and a passive, with a bow, a sword and an arrow
// on hand, and a player and a monster with a skill side.

#include <memory>
#include <string>
#include <vector>

#include "data/skills/SkillTestFixture.h"
#include "data/skills/SkillUserTestObjects.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/PlayerCharacter.h"

namespace SkillTesting {

class SkillBehaviourFixture : public SkillFixture {
 protected:
  // This pointer and those below are null until SetUp has run, so they cannot be used in a
  // constructor or a member initialiser of a derived fixture.
  PlayerCharacter* hunter = nullptr;
  Attribute* strength = nullptr;
  DamageElement* fire = nullptr;
  WeaponType* bowType = nullptr;
  WeaponType* swordType = nullptr;
  WeaponItem* bow = nullptr;
  WeaponItem* sword = nullptr;
  JunkItem* ore = nullptr;
  JunkItem* gem = nullptr;
  PotionItem* firePotion = nullptr;  // +3..3 fire damage while it lasts
  // Active, Normal attack on the selected target, bows only, 10 MP, hit distance 5.
  Skill* aimedShot = nullptr;
  Skill* toughness = nullptr;  // passive
  TestPlayer* player = nullptr;
  TestMonster* monster = nullptr;

  // A derived fixture that overrides this must call it first, as this one calls its own base, or
  // the records and both characters are missing.
  void SetUp() override {
    SkillFixture::SetUp();
    hunter = Make<PlayerCharacter>("Hunter");
    strength = Make<Attribute>("Strength");
    fire = Make<DamageElement>("Fire");
    bowType = Make<WeaponType>("BowType");
    swordType = Make<WeaponType>("SwordType");
    bow = Make<WeaponItem>("Bow");
    bow->weaponType = bowType;
    // No element is set here, and the damage tests expect the bow's 10 to 20 under the default
    // element.
    bow->damageAmount.amount.baseAmount = {10, 20};
    sword = Make<WeaponItem>("Sword");
    sword->weaponType = swordType;
    ore = Make<JunkItem>("Ore");
    // High enough for the amounts that the tests carry in one stack.
    ore->maxStack = 20;
    gem = Make<JunkItem>("Gem");
    gem->maxStack = 20;
    firePotion = Make<PotionItem>("FirePotion");
    DamageIncremental potionFire;
    potionFire.damageElement = fire;
    potionFire.amount.baseAmount = {3, 3};
    // Works through a potion buff that holds the potion's data id, not by carrying the potion.
    firePotion->buff.increaseDamages = {potionFire};

    aimedShot = Make<Skill>("AimedShot");
    aimedShot->skillType = SkillType::Active;
    aimedShot->skillAttackType = Skill::SkillAttackType::Normal;
    aimedShot->skillBuffType = Skill::SkillBuffType::BuffToTarget;
    // The sword type is left out, so the sword serves as a weapon that does not fit.
    aimedShot->availableWeapons = {bowType};
    aimedShot->consumeMp = {10, 0};
    aimedShot->damageInfo.hitDistance = 5;
    aimedShot->maxLevel = 5;
    toughness = Make<Skill>("Toughness");
    toughness->skillType = SkillType::Passive;
    // Taught at level 0: the class grants nothing until learned.
    hunter->skillLevels = {{aimedShot, 0}, {toughness, 0}};

    using Varkendel::GameInstance;
    // Registration comes after the fields are filled and before any character refers to a record
    // by data id.
    GameInstance::AddAttributes(std::vector<Attribute*>{strength});
    GameInstance::AddDamageElements(std::vector<DamageElement*>{fire});
    GameInstance::AddWeaponTypes(std::vector<WeaponType*>{bowType, swordType});
    GameInstance::AddItems(std::vector<BaseItem*>{bow, sword, ore, gem, firePotion});
    GameInstance::AddSkills(std::vector<BaseSkill*>{aimedShot, toughness});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{hunter});

    player = Engine::GameObject::Create(world, "Player")->AddComponent<TestPlayer>();
    player->record.dataId = hunter->DataId();
    player->record.level = 1;
    monster = Engine::GameObject::Create(world, "Monster")->AddComponent<TestMonster>();
    // Unlike the player, the monster gets a level but no data id, so a test that needs a class for
    // it must set one.
    monster->record.level = 1;
  }

  // A class teaching `skills` at level 0, registered.
  PlayerCharacter* MakeClass(const std::string& name, const std::vector<BaseSkill*>& skills) {
    auto* made = Make<PlayerCharacter>(name);
    for (BaseSkill* skill : skills) made->skillLevels.push_back({skill, 0});
    // Only registers the class. The player stays a hunter until a test puts the new data id into
    // its record.
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{made});
    return made;
  }

  // Adds the entry without asking whether the class teaches the skill or the character can pay for
  // it. It appends, so it is not a way to raise a skill already learned.
  static void Learn(ICharacterData& character, BaseSkill& skill, int16_t level) {
    character.Skills().Add(CharacterSkill::Create(skill, level));
  }
  // Replaces the whole weapon set with a new one that fills only the right hand, so whatever was
  // held before is gone.
  static void Hold(ICharacterData& character, const BaseItem& weapon) {
    auto hands = std::make_shared<EquipWeapons>();
    hands->rightHand = CharacterItem::Create(weapon);
    character.SetEquipWeapons(hands);
  }
  // Adds a separate stack at each call. It neither merges with an earlier stack nor compares the
  // amount with the item's stack limit.
  static void Carry(ICharacterData& character, const BaseItem& item, int16_t amount) {
    character.NonEquipItems().Add(CharacterItem::Create(item, 1, amount));
  }
  // Type and data id together name the usage, so a skill and a guild skill with the same id can
  // cool down separately. Entries are appended, and a test may rely on that order to find one by
  // index.
  static void CoolDown(ICharacterData& character, int32_t dataId, SkillUsageType type, float remains) {
    CharacterSkillUsagePtr usage = CharacterSkillUsage::Create(type, dataId);
    usage->coolDownRemainsDuration = remains;
    character.SkillUsages().Add(usage);
  }
};

}  // namespace SkillTesting
