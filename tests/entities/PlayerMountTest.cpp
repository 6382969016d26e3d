// Mounting end to end: the owning client uses a mount item, the server spawns the item's vehicle
// where the player stands, turned to the player's heading, owned by the player's connection, and
// seats the player as its driver; a second mount within the delay is ignored, and one later leaves
// the ridden vehicle for a new one where that vehicle stands.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "definitions/items/MountItem.h"
#include "entities/PlayerTestKit.h"
#include "support/HostClientWorlds.h"
#include "support/NamedRecord.h"
#include "support/TestMountEntity.h"

namespace {

using TestSupport::TestMountEntity;
using Varkendel::BasePlayerCharacterEntity;

// Holds a host and one client whose player carries a mount item. Tests act through Whistle on the
// client and look at the outcome on the host through Mounts and Ridden.
class PlayerMountTest : public ::testing::Test {
 protected:
  TestSupport::EntityTemplate playerTemplate = PlayerTest::PlayerTemplate();
  TestSupport::EntityTemplate horseTemplate = TestMountEntity::Template("Horse", 2);
  // Built from the two templates, so it has to be declared after them.
  TestSupport::HostClientWorlds worlds{{playerTemplate, horseTemplate}};
  std::unique_ptr<MountItem> horseItem = TestSupport::Named<MountItem>("HorseWhistle");
  DefaultGameplayRule rule;
  BasePlayerCharacterEntity* player = nullptr;  // the host's copy
  BasePlayerCharacterEntity* mine = nullptr;    // the owning client's copy

  void SetUp() override {
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.client}) {
      Engine::World::Scope scope(peer->world);
      PlayerTest::ConfigureInstance(*peer->gameInstance, rule, false, 0);
      // One item object serves both peers, but it is added once in each peer's scope so that both
      // sides know it.
      Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{horseItem.get()});
    }
    // The vehicle is set on the shared item before the worlds start. It is a prototype, and the
    // server spawns a new horse from it for each mount.
    horseItem->mountEntity = horseTemplate.BuildPrototype(worlds.host.world)->GetComponent<TestMountEntity>();
    ASSERT_TRUE(worlds.Start());
    uint32_t id = 0;
    player = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ClientConnection(), &id);
    ASSERT_NE(player, nullptr);
    mine = worlds.client.Find<BasePlayerCharacterEntity>(id);
    {
      Engine::World::Scope scope(worlds.host.world);
      PlayerTest::Fill(*player, {horseItem.get()});
      // The 15 degrees of tilt are there to be left out: a horse that copied the whole rotation
      // would lean, one that takes only the heading would not.
      player->GetTransform().SetPositionAndRotation({3, 0, -2}, Engine::Quaternion::Euler(15, 90, 0));
    }
    // The client can only use the item once its own copy of the inventory has it, so the setup
    // waits for that.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return mine->NonEquipItems().Count() == 1 && mine->CurrentHp() > 0; }));
  }

  // The owning client whistles for its horse.
  void Whistle() {
    Engine::World::Scope scope(worlds.client.world);
    // True means only that the request was sent. The server may still ignore it, as it does for a
    // second mount that comes too soon.
    EXPECT_TRUE(mine->CallServerUseItem(0));
  }
  std::vector<TestMountEntity*> Mounts() const {
    std::vector<TestMountEntity*> mounts;
    // Players are among the spawned objects too; Find gives null for those, which keeps them out
    // of the list.
    for (const auto& [id, identity] : worlds.host.manager->Spawned())
      if (auto* mount = worlds.host.Find<TestMountEntity>(id)) mounts.push_back(mount);
    return mounts;
  }
  TestMountEntity* Ridden(const BasePlayerCharacterEntity& character) const {
    Varkendel::IVehicleEntity* vehicle = character.PassengingVehicleEntity();
    // Null stands for a player on foot, and also for one in a vehicle of some other type.
    return vehicle ? dynamic_cast<TestMountEntity*>(vehicle->Entity()) : nullptr;
  }
};

TEST_F(PlayerMountTest, AMountItemSpawnsItsVehicleOwnedByThePlayerWhoDrivesIt) {
  Whistle();
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Ridden(*player) != nullptr; }));
  TestMountEntity* horse = Ridden(*player);
  // The list must hold just the ridden horse, so a second one spawned by the same use would fail
  // here.
  ASSERT_EQ(Mounts(), std::vector<TestMountEntity*>{horse});
  EXPECT_EQ(horse->OwnerConnectionId(), worlds.ClientConnection());
  EXPECT_EQ(player->GetPassengingVehicle().seatIndex, 0);
  EXPECT_EQ(horse->GetPassenger(0), player);
  EXPECT_LT((horse->GetTransform().Position() - Engine::Vector3{3, 0, -2}).magnitude(), 1e-4f);
  const Engine::Vector3 turn = horse->GetTransform().EulerAngles();
  EXPECT_NEAR(turn.x, 0, 1e-3f) << "turned about the vertical axis only";
  EXPECT_NEAR(turn.y, 90, 1e-3f);
  EXPECT_NEAR(turn.z, 0, 1e-3f);
  // The copy of the template carries its seats and their exit spots.
  ASSERT_EQ(horse->Seats().size(), 2u);
  ASSERT_NE(horse->Seats()[0].exitTransform.Get(), nullptr);
  // The exit spot must hang below this very horse. A reference still pointing into the template
  // would have another parent.
  EXPECT_EQ(&horse->Seats()[0].exitTransform.Get()->Parent()->GetGameObject(), &horse->GetGameObject());

  const uint32_t horseId = horse->ObjectId();
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Ridden(*mine) != nullptr; }));
  EXPECT_EQ(Ridden(*mine)->ObjectId(), horseId) << "the owner sees itself on the same horse";
}

TEST_F(PlayerMountTest, AMountWithinTheDelayIsIgnoredAndALaterOneLeavesTheRiddenVehicleForANewOneWhereItStands) {
  Whistle();
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Ridden(*player) != nullptr; }));
  TestMountEntity* first = Ridden(*player);
  // Long enough for the item to be usable again but still within the mount delay, so that delay
  // alone can hold back the second horse.
  worlds.clock.StepSeconds(BasePlayerCharacterEntity::ACTION_DELAY + 0.1f);
  Whistle();
  worlds.clock.StepFrames(10);
  EXPECT_EQ(Mounts().size(), 1u) << "within MOUNT_DELAY of the first";
  EXPECT_EQ(Ridden(*player), first);

  {
    Engine::World::Scope scope(worlds.host.world);
    // Away from where the player first stood, so the second horse's place tells whether it was
    // taken from the ridden vehicle now or from the old spot.
    first->GetTransform().SetPosition({10, 0, 4});  // ridden away
  }
  worlds.clock.StepSeconds(Varkendel::CharacterEntity::MOUNT_DELAY);
  Whistle();
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Ridden(*player) && Ridden(*player) != first; }));
  TestMountEntity* second = Ridden(*player);
  // Leaving a horse does not remove it: the first one stays spawned with an empty seat.
  EXPECT_EQ(Mounts().size(), 2u);
  EXPECT_EQ(first->GetPassenger(0), nullptr) << "the first horse is left";
  EXPECT_EQ(second->GetPassenger(0), player);
  EXPECT_LT((second->GetTransform().Position() - Engine::Vector3{10, 0, 4}).magnitude(), 1e-4f);
}

TEST_F(PlayerMountTest, WithoutAVehicleNothingSpawnsAndAClientCannotMount) {
  horseItem->mountEntity = nullptr;
  Whistle();
  worlds.clock.StepFrames(10);
  EXPECT_TRUE(Mounts().empty());
  EXPECT_EQ(Ridden(*player), nullptr);

  // A horse that exists only in the client's world and was never spawned. Mounting it there must
  // change nothing on either side.
  auto* horse = horseTemplate.BuildPrototype(worlds.client.world)->GetComponent<TestMountEntity>();
  {
    Engine::World::Scope scope(worlds.client.world);
    mine->Mount(horse);  // only the server mounts
  }
  worlds.clock.StepFrames(10);
  EXPECT_TRUE(Mounts().empty());
  EXPECT_EQ(Ridden(*mine), nullptr);
}

}  // namespace
