/*
 * Prepares the state that the item operation tests share and gives them short helpers for the
 * inventory. The fixture owns the records, while the game instance and the other records refer to
 * them by raw pointer. SetUp installs the random source, creates the game instance, fills in and
 * links the records, registers them, and at last points the character at its class by id. The
 * helpers change and read the inventory through the same extension functions that the game code
 * offers.
 */
#pragma once

// A small world for the item operation tests: a game instance with its default gameplay rule,
// a warrior class, a refinable sword and shield, a bow needing arrows, a helmet, socket gems,
// ore for costs, a potion, a pet egg and a car, and one player character with gold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/AmmoItem.h"
#include "definitions/items/AmmoType.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/MountItem.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/SocketEnhancerItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/NamedRecord.h"

namespace ItemOpsTesting {

using TestSupport::Named;

// The world and its scope are declared first, so they exist before the records are made and are
// destroyed after them.
class ItemOperationsTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  Varkendel::GameInstance* gameInstance = nullptr;
  // Not owned: the world holds the scripted source, and this pointer lets a test reach it.
  Engine::ScriptedRandom* random = nullptr;

  std::unique_ptr<PlayerCharacter> warrior = Named<PlayerCharacter>("Warrior");
  std::unique_ptr<PlayerCharacter> mage = Named<PlayerCharacter>("Mage");
  std::unique_ptr<Attribute> strength = Named<Attribute>("Strength");
  std::unique_ptr<ItemRefine> rare = Named<ItemRefine>("Rare");
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponType> bowType = Named<WeaponType>("BowType");
  std::unique_ptr<AmmoType> arrowType = Named<AmmoType>("ArrowType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<WeaponItem> bow = Named<WeaponItem>("Bow");
  std::unique_ptr<AmmoItem> arrows = Named<AmmoItem>("Arrows");
  std::unique_ptr<ShieldItem> shield = Named<ShieldItem>("Shield");
  std::unique_ptr<ArmorType> headType = Named<ArmorType>("Head");
  std::unique_ptr<ArmorItem> helmet = Named<ArmorItem>("Helmet");
  std::unique_ptr<SocketEnhancerItem> ruby = Named<SocketEnhancerItem>("Ruby");
  std::unique_ptr<SocketEnhancerItem> opal = Named<SocketEnhancerItem>("Opal");
  std::unique_ptr<JunkItem> ore = Named<JunkItem>("Ore");
  std::unique_ptr<JunkItem> plank = Named<JunkItem>("Plank");
  std::unique_ptr<PotionItem> potion = Named<PotionItem>("Potion");
  std::unique_ptr<PetItem> petEgg = Named<PetItem>("PetEgg");
  std::unique_ptr<MountItem> carKey = Named<MountItem>("CarKey");

  PlayerCharacterData data;

  void SetUp() override {
    auto scripted = std::make_unique<Engine::ScriptedRandom>();
    // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
    random = scripted.get();
    world.SetRandom(std::move(scripted));
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can rely on the rule
    // being there.
    ASSERT_NE(gameInstance->GameplayRule(), nullptr);

    warrior->stats.baseStats.weightLimit = 1000;
    // Counts when the inventory is in LimitSlots mode; a test may lower it to fill the bag with
    // few items.
    warrior->stats.baseStats.slotLimit = 6;

    // Entry i refines level i + 1: each costs 2 ore and 100 gold at even odds. A failure at
    // level 1 loses one level, at level 2 five levels, at level 3 the item. Level 4 is the top.
    for (int i = 0; i < 4; ++i) {
      ItemRefineLevel level;
      level.successRate = 0.5f;
      level.requireItems = {ItemAmount{ore.get(), 2}};
      level.requireGold = 100;
      // Five is more than an item at level 2 has to lose: 2 - 5 would be -3, so this entry reaches
      // the lower limit of the level.
      level.refineFailDecreaseLevels = i == 0 ? 1 : 5;
      level.refineFailDestroyItem = i == 2;
      rare->levels.push_back(level);
    }
    rare->repairPrices = {{0.3f, 30}, {0.6f, 60}, {1.0f, 100}};

    sword->weaponType = swordType.get();
    sword->itemRefine = rare.get();
    sword->maxDurability = 100;
    sword->maxSocket = 2;
    sword->dismantleReturnItems = {ItemAmount{ore.get(), 3}, ItemAmount{plank.get(), 1}};
    // Bow and arrows are linked by sharing one AmmoType record. The sword's type gets none, so the
    // sword can attack without ammunition.
    bowType->requireAmmoType = arrowType.get();
    bow->weaponType = bowType.get();
    arrows->ammoType = arrowType.get();
    arrows->maxStack = 99;
    helmet->armorType = headType.get();
    shield->itemRefine = rare.get();
    shield->maxDurability = 50;
    ore->maxStack = 20;
    plank->maxStack = 20;
    ruby->maxStack = 10;
    opal->maxStack = 10;
    potion->maxStack = 10;

    using Varkendel::GameInstance;
    // A new item in this fixture must be added here too, since the inventory does not accept
    // unregistered ones. The vector type is spelled out because the pointers are of different
    // classes.
    GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), bow.get(), arrows.get(), shield.get(), helmet.get(),
                                                  ruby.get(), opal.get(), ore.get(), plank.get(), potion.get(),
                                                  petEgg.get(), carKey.get()});
    GameInstance::AddAttributes(std::vector<Attribute*>{strength.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{warrior.get(), mage.get()});
    // Stops here if a record was refused, before a test can fail for a less obvious reason.
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);

    // The character names its class by data id, not by pointer, so the class must be registered
    // for the look-up to find it.
    data.dataId = warrior->DataId();
    data.level = 1;
    data.gold = 1000;
  }

  void SetLimitSlots(bool on) {
    // The mode is changed before the slots are filled, so that filling works under the new mode.
    gameInstance->inventorySystem = on ? InventorySystem::LimitSlots : InventorySystem::Simple;
    CharacterInventoryExtension::FillEmptySlots(data, true);
  }

  CharacterItemPtr Carry(const BaseItem& item, int16_t amount = 1, int16_t level = 1) {
    // Mind the order: Create takes the level before the amount, Carry the amount before the level.
    // Carry(*ore, 5) makes a level 1 stack of 5.
    CharacterItemPtr stack = CharacterItem::Create(item, level, amount);
    CharacterInventoryExtension::AddOrSetNonEquipItems(data, stack);
    return stack;
  }
  int32_t Count(const BaseItem& item) const {
    return CharacterInventoryExtension::CountNonEquipItems(&data, item.DataId());
  }
  int32_t IndexOf(const CharacterItemPtr& stack) const {
    for (size_t i = 0; i < data.nonEquipItems.Count(); ++i) {
      // Compares the stack handles and not the items, so two stacks of one item are told apart.
      // The result is -1 when the stack is not in the bag.
      if (data.nonEquipItems.At(i) == stack) return static_cast<int32_t>(i);
    }
    return -1;
  }
  size_t EmptySlots() const {
    size_t n = 0;
    // The bool adds 1 for an empty slot and 0 for a filled one.
    for (const CharacterItemPtr& item : data.nonEquipItems) n += CharacterRelatesDataExtension::IsEmptySlot(item);
    return n;
  }
};

}  // namespace ItemOpsTesting
