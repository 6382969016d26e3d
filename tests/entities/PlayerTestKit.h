#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/drops/ItemDropKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "entities/player/PlayerEntityKinds.h"
#include "support/EntityTemplates.h"
#include "support/NamedRecord.h"

namespace PlayerTest {

using Varkendel::BasePlayerCharacterEntity;
using Varkendel::PlayerCharacterEntity;

// The items of the player tests: one weapon of each hand rule, a shield, two armour pieces (a
// helmet and a ring whose type may be worn twice), stackable junk of ten (the pelt dismantling
// into two ores and ten gold) and a potion.
struct TestItems {
  std::unique_ptr<WeaponType> oneHandType = TestSupport::Named<WeaponType>("OneHandType");
  std::unique_ptr<WeaponType> dualType = TestSupport::Named<WeaponType>("DualType");
  std::unique_ptr<WeaponType> twoHandType = TestSupport::Named<WeaponType>("TwoHandType");
  std::unique_ptr<WeaponItem> sword = TestSupport::Named<WeaponItem>("Sword");
  std::unique_ptr<WeaponItem> dagger = TestSupport::Named<WeaponItem>("Dagger");
  std::unique_ptr<WeaponItem> greatsword = TestSupport::Named<WeaponItem>("Greatsword");
  std::unique_ptr<ShieldItem> shield = TestSupport::Named<ShieldItem>("Shield");
  std::unique_ptr<ArmorType> ringType = TestSupport::Named<ArmorType>("RingType");
  std::unique_ptr<ArmorType> helmetType = TestSupport::Named<ArmorType>("HelmetType");
  std::unique_ptr<ArmorItem> helmet = TestSupport::Named<ArmorItem>("Helmet");
  std::unique_ptr<ArmorItem> ring = TestSupport::Named<ArmorItem>("Ring");
  std::unique_ptr<JunkItem> ore = TestSupport::Named<JunkItem>("Ore");
  std::unique_ptr<JunkItem> pelt = TestSupport::Named<JunkItem>("Pelt");
  std::unique_ptr<PotionItem> potion = TestSupport::Named<PotionItem>("Potion");

  TestItems() {
    oneHandType->equipType = WeaponItemEquipType::OneHand;
    dualType->equipType = WeaponItemEquipType::OneHandCanDual;
    twoHandType->equipType = WeaponItemEquipType::TwoHand;
    sword->weaponType = oneHandType.get();
    dagger->weaponType = dualType.get();
    greatsword->weaponType = twoHandType.get();
    helmet->armorType = helmetType.get();
    helmet->equipPosition = "HEAD";
    ringType->equippableSlots = 2;
    ring->armorType = ringType.get();
    ring->equipPosition = "FINGER";
    ore->maxStack = 10;
    pelt->maxStack = 10;
    pelt->dismantleReturnGold = 10;
    pelt->dismantleReturnItems = {ItemAmount{ore.get(), 2}};
    potion->maxStack = 10;
  }
  // Into the current world's registry.
  void Register() const {
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), dagger.get(), greatsword.get(), shield.get(),
                                                             helmet.get(), ring.get(), ore.get(), pelt.get(),
                                                             potion.get()});
  }
};

// The game instance settings the player tests vary: the inventory mode and its slot count, and
// the rule that gives slot and weight limits and the experience lost on death.
inline void ConfigureInstance(Varkendel::GameInstance& instance, DefaultGameplayRule& rule, bool limitSlots,
                              int16_t slots) {
  instance.gameplayRule = &rule;
  instance.inventorySystem = limitSlots ? InventorySystem::LimitSlots : InventorySystem::Simple;
  instance.baseSlotLimit = slots;
}

// A player with a recording movement, as the player template has a movement.
inline TestSupport::EntityTemplate PlayerTemplate() {
  Varkendel::RegisterPlayerEntityKinds();
  return TestSupport::EntityTemplate{"Player", [](Engine::GameObject& go) {
                                       go.AddComponent<PlayerCharacterEntity>();
                                       go.AddComponent<TestSupport::RecordingMovement>();
                                     }};
}

// The item drop template of the game instance.
inline TestSupport::EntityTemplate ItemDropTemplate() {
  Varkendel::RegisterItemDropKinds();
  return TestSupport::EntityTemplate{"ItemDrop",
                                     [](Engine::GameObject& go) { go.AddComponent<Varkendel::ItemDropEntity>(); }};
}

// A living level-1 player whose carried items are `items` (null: an empty slot).
inline void Fill(BasePlayerCharacterEntity& player, const std::vector<const BaseItem*>& items, int16_t amount = 1) {
  player.SetLevel(1);
  player.SetCurrentHp(100);
  std::vector<CharacterItemPtr> carried;
  for (const BaseItem* item : items)
    carried.push_back(item ? CharacterItem::Create(*item, 1, amount) : CharacterItem::CreateEmptySlot());
  player.SetNonEquipItems(carried);
  player.ForceMakeCaches();  // as the next frame would: the limits count what is carried now
}

// The data ids of the carried items, 0 for an empty slot.
inline std::vector<int32_t> CarriedIds(const BasePlayerCharacterEntity& player) {
  std::vector<int32_t> ids;
  for (size_t i = 0; i < player.NonEquipItems().Count(); ++i) {
    const CharacterItemPtr& item = player.NonEquipItems()[i];
    ids.push_back(item && item->amount > 0 ? item->dataId : 0);
  }
  return ids;
}

inline int32_t HandId(BasePlayerCharacterEntity& player, uint8_t set, bool left) {
  if (player.SelectableWeaponSets().Count() <= set) return 0;
  const EquipWeaponsPtr& weapons = player.SelectableWeaponSets()[set];
  const CharacterItemPtr& hand = left ? weapons->leftHand : weapons->rightHand;
  return hand ? hand->dataId : 0;
}

}  // namespace PlayerTest
