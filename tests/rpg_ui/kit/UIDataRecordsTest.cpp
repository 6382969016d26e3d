/*
 * Checks the small records that carry items, attributes, buffs and sockets to UI entries, and how
 * an entry tells whether it shows the owning character. The first test looks at which level each
 * record shows and what it shares with its source. The second registers a controller in the world
 * and swaps the character under one row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/items/ItemOperationsFixture.h"
#include "definitions/character/PlayerCharacterData.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "ui/kit/UIDataForCharacter.h"
#include "ui/kit/UIDataRecords.h"

namespace Varkendel {
namespace {

using ItemOpsTesting::ItemOperationsTest;

TEST_F(ItemOperationsTest, UiRecordsShowTheirLevelsAndShareWhatTheyReferTo) {
  auto owned = CharacterItem::Create(*sword, 3, 1);
  const UICharacterItemData ownLevel(owned, InventoryType::EquipItems);
  EXPECT_EQ(ownLevel.characterItem, owned);
  EXPECT_EQ(ownLevel.targetLevel, 3);
  EXPECT_EQ(ownLevel.inventoryType, InventoryType::EquipItems);
  // An explicit level replaces the item's own level of 3 in the record.
  EXPECT_EQ(UICharacterItemData(owned, 7, InventoryType::StorageItems).targetLevel, 7);

  const UICharacterItemData fresh(*ore, 2, InventoryType::NonEquipItems);
  ASSERT_NE(fresh.characterItem, nullptr);
  EXPECT_EQ(fresh.characterItem->dataId, ore->DataId());
  EXPECT_EQ(fresh.characterItem->amount, 1);
  EXPECT_EQ(fresh.characterItem->level, 2);
  EXPECT_EQ(fresh.targetLevel, 2);
  // Each record built from a definition makes its own item, so two equal calls give different ids.
  EXPECT_NE(fresh.characterItem->id, UICharacterItemData(*ore, 2, InventoryType::NonEquipItems).characterItem->id);

  // A level kept in 16 bits keeps its low 16 bits: 70000 becomes 4464.
  const UICharacterAttributeData attribute(*strength, 70000);
  // 70000 - 65536 = 4464, and a float holds that number exactly.
  EXPECT_EQ(attribute.targetAmount, 4464.0f);
  EXPECT_EQ(attribute.characterAttribute->amount, 4464);
  EXPECT_EQ(UICharacterAttributeData(attribute.characterAttribute).targetAmount, 4464.0f);
  EXPECT_EQ(UIBuffData(Buff{}, 70000).targetLevel, 4464);

  // The sockets are the item's own list, seen alike through every copy.
  const UIEquipmentSocketsData sockets(std::shared_ptr<std::vector<int32_t>>(owned, &owned->sockets), 2);
  // The pointer inside the record aims at the socket list but shares ownership of the whole item.
  // The item therefore lives as long as a copy of the record does, and a push through the copy
  // shows up in the item itself.
  UIEquipmentSocketsData copy = sockets;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the case
  copy.sockets->push_back(ruby->DataId());
  EXPECT_EQ(*sockets.sockets, std::vector<int32_t>{ruby->DataId()});
  EXPECT_EQ(owned->sockets, std::vector<int32_t>{ruby->DataId()});
}

// The live player entity, which is also its record.
using PlayerEntity = PlayerCharacterEntity;

// Both lookups return the same pointer, because a live player entity also serves as its own data
// record.
class Controller : public IOwningCharacterController {
 public:
  BasePlayerCharacterEntity* owning = nullptr;
  BasePlayerCharacterEntity* OwningCharacter() const override { return owning; }
  const ICharacterData* OwningCharacterData() const override { return owning; }
};

class QuestRow : public UIDataForCharacter<int> {
 public:
  void UpdateData() override {}
};

TEST_F(ItemOperationsTest, AnEntryKnowsWhetherItShowsTheOwningCharacter) {
  auto* row = Engine::GameObject::Create(world, "Row")->AddComponent<QuestRow>();
  auto* mine = Engine::GameObject::Create(world, "Me")->AddComponent<PlayerEntity>();
  auto* theirs = Engine::GameObject::Create(world, "Other")->AddComponent<PlayerEntity>();
  EXPECT_EQ(QuestRow::OwningCharacter(), nullptr);
  row->Setup(1, mine, 0);
  EXPECT_FALSE(row->IsOwningCharacter());  // no controller yet

  Controller controller;
  controller.owning = mine;
  // The world is given the address of a local object, so it must be unregistered before this
  // function ends.
  world.RegisterSingle<IOwningCharacterController>(&controller);
  EXPECT_EQ(QuestRow::OwningCharacter(), mine);
  EXPECT_TRUE(row->IsOwningCharacter());
  // Both characters have the same type; what decides is whether the row holds the very object the
  // controller returns.
  row->Setup(1, theirs, 0);
  EXPECT_FALSE(row->IsOwningCharacter());
  row->Setup(1, &data, 0);  // a plain record never is
  EXPECT_FALSE(row->IsOwningCharacter());
  EXPECT_EQ(row->Character(), &data);
  world.UnregisterSingle<IOwningCharacterController>(&controller);
}

}  // namespace
}  // namespace Varkendel
