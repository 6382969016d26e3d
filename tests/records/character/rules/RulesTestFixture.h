/*
 * Builds a new world with a game instance before each test, fills in the definitions and registers
 * them, so that rules can look them up by data id. The fixture owns the definitions; the game
 * instance is only handed raw pointers to them. `data` is a level 1 warrior that the helpers
 * equip, buff and load directly, and Cache reads the stats that result. A derived fixture has to
 * call this SetUp before its own steps, because the game instance does not exist earlier.
 */
#pragma once

// A small world with a game instance and the records the character rules are tried on: a class
// with hp and move speed, two attributes (one capped at 10), a passive and an active skill, a
// five-piece armor set with two steps, a sword, a shield, a socket gem, two restricting potions,
// a stackable ore and a heavy rock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/SocketEnhancerItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/NamedRecord.h"

namespace RulesTesting {

using TestSupport::Named;

// Member order matters: members are destroyed in reverse, so `scope` ends before the world it was
// made from.
class CharacterRulesTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  // Null until SetUp has run. It points to a component living in the world, so the fixture does
  // not delete it.
  Varkendel::GameInstance* gameInstance = nullptr;

  std::unique_ptr<PlayerCharacter> warrior = Named<PlayerCharacter>("Warrior");
  std::unique_ptr<Attribute> strength = Named<Attribute>("Strength");  // +10 hp a point, max 10
  std::unique_ptr<Attribute> agility = Named<Attribute>("Agility");    // +1 evasion a point, no max
  std::unique_ptr<DamageElement> fire = Named<DamageElement>("Fire");
  std::unique_ptr<Skill> toughness = Named<Skill>("Toughness");  // passive: +5 hp a level
  std::unique_ptr<Skill> slash = Named<Skill>("Slash");          // active: its buff never counts
  std::unique_ptr<EquipmentSet> guardSet = Named<EquipmentSet>("GuardSet");
  std::vector<std::unique_ptr<ArmorItem>> guardPieces;  // five pieces of the set
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<ShieldItem> shield = Named<ShieldItem>("Shield");
  std::unique_ptr<SocketEnhancerItem> gem = Named<SocketEnhancerItem>("Gem");  // +7 hp a socket
  std::unique_ptr<PotionItem> stonePotion = Named<PotionItem>("StonePotion");  // disallows attacking
  std::unique_ptr<PotionItem> cloakPotion = Named<PotionItem>("CloakPotion");  // hides
  std::unique_ptr<JunkItem> ore = Named<JunkItem>("Ore");                      // stack 20, weight 1
  std::unique_ptr<JunkItem> rock = Named<JunkItem>("Rock");                    // stack 1, weight 50
  std::unique_ptr<JunkItem> sand = Named<JunkItem>("Sand");                    // stack 32767

  PlayerCharacterData data;

  void SetUp() override {
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();

    strength->statsIncreaseEachLevel.hp = 10;
    strength->maxAmount = 10;
    agility->statsIncreaseEachLevel.evasion = 1;

    warrior->stats.baseStats.hp = 100;
    warrior->stats.baseStats.moveSpeed = 5;
    warrior->stats.baseStats.weightLimit = 100;
    // Counts only for levels above the first: a level 1 warrior has 100 hp, not 110.
    warrior->stats.statsIncreaseEachLevel.hp = 10;

    toughness->skillType = SkillType::Passive;
    toughness->maxLevel = 5;
    toughness->buff.increaseStats.baseStats.hp = 5;
    // The base 5 covers level 1 and this adds 5 for each level beyond it, so level 3 gives 5 + 2 *
    // 5 = 15.
    toughness->buff.increaseStats.statsIncreaseEachLevel.hp = 5;
    slash->skillType = SkillType::Active;
    slash->maxLevel = 3;
    // Far larger than the other hp sources of a bare warrior, so a total that wrongly includes an
    // active skill stands out.
    slash->buff.increaseStats.baseStats.hp = 1000;

    EquipmentBonus two;
    two.stats.hp = 100;
    EquipmentBonus three;
    three.stats.hp = 1000;
    // The steps add up: three worn members of the set give 100 + 1000 = 1100 hp. The different
    // sizes let a total tell which steps were counted.
    guardSet->effects = {two, three};
    for (int i = 0; i < 5; ++i) {
      auto piece = Named<ArmorItem>("Guard" + std::to_string(i));
      piece->equipmentSet = guardSet.get();
      // Each piece gets a position of its own, so the pieces do not compete for one slot when worn
      // together.
      piece->equipPosition = "SLOT" + std::to_string(i);
      guardPieces.push_back(std::move(piece));
    }

    sword->weaponType = swordType.get();
    sword->weight = 3;
    // The sword belongs to the set as well and counts toward its steps beside the five armor
    // pieces.
    sword->equipmentSet = guardSet.get();
    shield->weight = 4;
    gem->socketEnhanceEffect.stats.hp = 7;
    stonePotion->maxStack = 10;
    stonePotion->buff.disallowAttack = true;
    cloakPotion->maxStack = 10;
    cloakPotion->buff.isHide = true;
    ore->maxStack = 20;
    ore->weight = 1;
    rock->weight = 50;
    // The largest signed 16-bit value, so one stack can hold any amount an int16_t can express.
    sand->maxStack = 32767;

    using Varkendel::GameInstance;
    std::vector<BaseItem*> items{sword.get(),       shield.get(), gem.get(),  stonePotion.get(),
                                 cloakPotion.get(), ore.get(),    rock.get(), sand.get()};
    for (auto& piece : guardPieces) items.push_back(piece.get());
    GameInstance::AddItems(items);
    GameInstance::AddAttributes(std::vector<Attribute*>{strength.get(), agility.get()});
    GameInstance::AddDamageElements(std::vector<DamageElement*>{fire.get()});
    GameInstance::AddSkills(std::vector<BaseSkill*>{toughness.get(), slash.get()});
    GameInstance::AddEquipmentSets(std::vector<EquipmentSet*>{guardSet.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{warrior.get()});
    // A fatal failure in SetUp keeps the test body from running, so a definition that could not be
    // registered is reported here and not as a wrong number in some later check.
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);

    data.dataId = warrior->DataId();
    data.level = 1;
  }

  const CharacterDataCache& Cache() { return *CharacterDataCacheManager::GetCaches(&data); }

  // Puts the item straight into the list without asking the equip rules. The returned pointer is
  // the one stored, so a test can go on changing the worn item through it.
  CharacterItemPtr Equip(const BaseItem& item) {
    CharacterItemPtr record = CharacterItem::Create(item, 1, 1);
    data.equipItems.Add(record);
    return record;
  }
  void AddBuff(const BaseItem& potion) {
    data.buffs.Add(CharacterBuff::Create(BuffType::PotionBuff, potion.DataId(), 1));
  }
  // Adds one entry with the whole amount: nothing is split at the maximum stack or checked against
  // slots or weight.
  void Carry(const BaseItem& item, int16_t amount) { data.nonEquipItems.Add(CharacterItem::Create(item, 1, amount)); }
};

}  // namespace RulesTesting
