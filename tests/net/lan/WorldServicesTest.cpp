// The server's buildings, storage limits and rights, saved positions and the respawn.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TextHash.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;
using TestSupport::TestBuildingEntity;
using TestSupport::TestSessionCharacter;
using TestSupport::TestStorageEntity;
using Varkendel::BuildingSaveData;
using Varkendel::StorageId;
using Varkendel::StorageType;

// Runs on a single-player host that stays the current world for the whole test, so the bodies call
// the manager without opening a scope themselves.
class WorldServicesTest : public ::testing::Test {
 protected:
  SessionWorlds worlds;
  SessionPeer& host = worlds.host;
  // Declared after worlds, so it is entered once the host's world exists and left before that
  // world is destroyed.
  Engine::World::Scope scope{host.world};

  void SetUp() override {
    worlds.StartHost(GameStartType::SinglePlayer, host.Record("hero-1", "Hero"));
    // Steps the clock until the spawner has made a vehicle. The tests use Hero() without a null
    // check, so they must not start before the spawn is through.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.spawner->vehicles > 0; }));
  }
  // The creator defaults to the id the host was started with, so a building is the hero's own
  // unless a test names someone else.
  static BuildingSaveData Record(const std::string& id, const char* asset, const std::string& creator = "hero-1") {
    BuildingSaveData record;
    record.id = id;
    record.entityId = static_cast<int32_t>(Engine::TextHash32(asset));
    record.currentHp = 50;
    record.rotation = Engine::Quaternion::identity;
    record.creatorId = creator;
    return record;
  }
  // Looks the character up through the host's own client connection on each call.
  TestSessionCharacter& Hero() { return *host.CharacterOf(host.manager->ClientConnectionId()); }
  // Counts the objects in the world, not the manager's registered ids, so a building made but left
  // unregistered would show up.
  size_t LiveBuildings() { return host.world.FindObjectsOfType<TestBuildingEntity>().size(); }
};

TEST_F(WorldServicesTest, BuildingsAreCreatedOncePerIdAndDestroyedByIdOnly) {
  // A template hash that nothing is registered for gives null instead of a building.
  EXPECT_EQ(host.manager->CreateBuildingEntity(Record("x", "NoSuchTemplate"), true), nullptr);
  auto* first = dynamic_cast<TestBuildingEntity*>(
      host.manager->CreateBuildingEntity(Record("b1", SessionPeer::kBuildingAsset), false));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->constructCalls, 1);
  EXPECT_NE(first->ObjectId(), 0u);
  // A second building under a registered id would be left out of every save: it is not made.
  EXPECT_EQ(host.manager->CreateBuildingEntity(Record("b1", SessionPeer::kStorageAsset), true), nullptr);
  // The repeated id was refused although it asked for another template, and no stray object was
  // left in the world.
  EXPECT_EQ(LiveBuildings(), 1u);
  Varkendel::IBuildingEntity* held = nullptr;
  ASSERT_TRUE(host.manager->TryGetBuildingEntity("b1", held));
  // The id still leads to the first building: the refused one did not take its place.
  EXPECT_EQ(held, first);

  host.manager->DestroyBuildingEntity("unknown");
  EXPECT_EQ(first->destroyCalls, 0);
  host.manager->DestroyBuildingEntity("b1");
  EXPECT_EQ(first->destroyCalls, 1);
  // The id is free as soon as the call returns, with no clock step in between.
  EXPECT_FALSE(host.manager->TryGetBuildingEntity("b1", held));
}

// A kind's own saved state (a campfire's burning) comes back with the building.
TEST_F(WorldServicesTest, ARestoredBuildingGetsItsExtraSaveText) {
  BuildingSaveData record = Record("fire", SessionPeer::kBuildingAsset);
  record.extraData = "255:12.5";
  auto* fire = dynamic_cast<TestBuildingEntity*>(host.manager->CreateBuildingEntity(record, true));
  ASSERT_NE(fire, nullptr);
  // The text has to reach the entity exactly as it was saved; what it means is for the building's
  // kind to decide.
  EXPECT_EQ(fire->extraData, "255:12.5");
}

TEST_F(WorldServicesTest, StorageLimitsAndRightsFollowTheStorageKind) {
  // The second number of each pair is the slot limit, so player storages report 20 slots and guild
  // storages 40.
  host.gameInstance->playerStorage = {30, 20};
  host.gameInstance->guildStorage = {60, 40};
  auto* mine = dynamic_cast<TestStorageEntity*>(
      host.manager->CreateBuildingEntity(Record("chest", SessionPeer::kStorageAsset), true));
  ASSERT_NE(mine, nullptr);
  // Sets this chest's own limit to 5. The other storage buildings keep what they were created
  // with, which is why "well" reports 0 slots.
  mine->storage = {10, 5};
  auto* shared = dynamic_cast<TestStorageEntity*>(
      host.manager->CreateBuildingEntity(Record("well", SessionPeer::kStorageAsset, "someone"), true));
  shared->canUseByEveryone = true;
  host.manager->CreateBuildingEntity(Record("locked", SessionPeer::kStorageAsset, "someone"), true);
  host.manager->CreateBuildingEntity(Record("hut", SessionPeer::kBuildingAsset), true);
  // The third argument is the leader: the hero leads guild 12 and has no part in guild 13.
  host.manager->State().guilds.emplace(12, Varkendel::GuildData(12, "Guild", "hero-1"));
  host.manager->State().guilds.emplace(13, Varkendel::GuildData(13, "Other", "someone"));
  Hero().record.SetGuildId(12);

  // Slots and access are separate answers: a storage can report its size to a character who may
  // not open it.
  struct Case {
    StorageId storage;
    int16_t slots;
    bool access;
  };
  // Guild "120" reports the 40 slots of its kind but is refused, as ids are compared whole and not
  // by their beginning. Buildings are looked up one by one, so an id without a storage behind it
  // reports 0. A kind outside the named ones gets no slots and no access, even with the hero's own
  // id.
  const Case cases[] = {
      {{StorageType::Building, "chest"}, 5, true},    // built by the character
      {{StorageType::Building, "well"}, 0, true},     // usable by everyone
      {{StorageType::Building, "locked"}, 0, false},  // someone else's
      {{StorageType::Building, "hut"}, 0, false},     // no storage
      {{StorageType::Building, "gone"}, 0, false},
      {{StorageType::Guild, "12"}, 40, true},
      {{StorageType::Guild, "120"}, 40, false},
      {{StorageType::Player, "hero-1"}, 20, true},  // the user id the spawn gave
      {{StorageType::Player, "someone"}, 20, false},
      {{StorageType::None, ""}, 0, false},
      {{static_cast<StorageType>(9), "hero-1"}, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host.manager->GetStorage(c.storage).slotLimit, c.slots) << c.storage.GetId();
    EXPECT_EQ(host.manager->CanAccessStorage(Hero(), c.storage), c.access) << c.storage.GetId();
  }
  // A guild id that names a guild the character is no member of (a save of another game).
  Hero().record.SetGuildId(13);
  // Guild 13 exists and matches the record, so what is missing here is the membership alone.
  EXPECT_FALSE(host.manager->CanAccessStorage(Hero(), {StorageType::Guild, "13"}));
  Hero().record.SetGuildId(12);
  // The record names guild 12 again before the guild is erased, so the refusal comes from the
  // missing guild and not from a differing id.
  host.manager->State().guilds.erase(12);
  EXPECT_FALSE(host.manager->CanAccessStorage(Hero(), {StorageType::Guild, "12"}));
  // An empty user id equals an empty storage id; that match must not grant access.
  Hero().userId.clear();
  EXPECT_FALSE(host.manager->CanAccessStorage(Hero(), {StorageType::Player, ""}));
  host.manager->DestroyBuildingEntity("chest");
  // The limit was 5 while the chest stood. With the building gone, its id gives neither slots nor
  // the builder's right.
  EXPECT_EQ(host.manager->GetStorage({StorageType::Building, "chest"}).slotLimit, 0);
  EXPECT_FALSE(host.manager->CanAccessStorage(Hero(), {StorageType::Building, "chest"}));
}

TEST_F(WorldServicesTest, TheSavedPositionFollowsTheSaveMode) {
  // The live position and the respawn point differ in both map and coordinates, so each check
  // shows which of the two was used.
  Hero().GetTransform().SetPosition({9, 0, 9});
  Hero().record.SetRespawnMapName("Highlands");
  Hero().record.SetRespawnPosition({1, 2, 3});
  EXPECT_EQ(host.manager->GetCurrentMapId(Hero()), "Meadow");
  EXPECT_EQ(host.manager->GetCurrentPosition(Hero()), (Engine::Vector3{9, 0, 9}));
  // Map and position have to switch together: a respawn position paired with the current map would
  // put the character at a spot meant for another map.
  host.gameInstance->currentPositionSaveMode = CurrentPositionSaveMode::UseRespawnPosition;
  EXPECT_EQ(host.manager->GetCurrentMapId(Hero()), "Highlands");
  EXPECT_EQ(host.manager->GetCurrentPosition(Hero()), (Engine::Vector3{1, 2, 3}));
}

TEST_F(WorldServicesTest, ARespawnMovesThisProcesssPlayerAndCarOnlyForThatPlayer) {
  Hero().record.SetRespawnMapName("Meadow");
  host.manager->RespawnCharacter(Hero());
  // The player manager and the character are each moved once by the one call.
  ASSERT_EQ(host.playerManager->teleports.size(), 1u);
  ASSERT_EQ(Hero().teleports.size(), 1u);
  EXPECT_EQ(Hero().teleports[0], (Engine::Vector3{2, 0, 3}));

  // A character of nobody here (an NPC-owned body, a remote player) respawns alone.
  Engine::GameObject* other = TestSupport::FakePlayerSpawner::MakeCharacterObject(host.world);
  auto* stranger = other->GetComponent<TestSessionCharacter>();
  // The second character is spawned on the server but belongs to no player here, so there is no
  // player or car to move along with it.
  ASSERT_TRUE(host.manager->Spawn(*other));
  host.manager->RespawnCharacter(*stranger);
  // The count still stands at 1 from the hero's respawn, while the stranger itself was moved.
  EXPECT_EQ(host.playerManager->teleports.size(), 1u);
  EXPECT_EQ(stranger->teleports.size(), 1u);

  // Without a spawn point the respawn leaves the hero in place: the count stays at 1 instead of
  // going to 2.
  host.playerManager->characterSpawnPoint.reset();
  host.manager->RespawnCharacter(Hero());
  EXPECT_EQ(Hero().teleports.size(), 1u);  // no point to warp to
}

}  // namespace
